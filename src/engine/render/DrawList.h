#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace torvane {

class Shader;
class Texture;

struct Vertex {
    Vec2 position; ///< In world space.
    Vec2 texCoord;
    std::array<std::uint8_t, 4> color; ///< Premultiplied; alpha 0 adds light.
};

/// Triangles that one draw call can take.
struct Batch {
    const Texture* texture = nullptr;
    const Shader* shader = nullptr;
    /// Every pixel it draws is opaque, so it needs no blending.
    bool opaque = false;
    std::vector<Vertex> vertices;
    Rect bounds;
};

/// One frame's picture as batches of triangles, back to front. It points into the scene, so it is valid until the
/// next tick.
class DrawList {
public:
    /// Starts a new picture of this much of the world.
    void reset(Size visible);
    /// Adds a convex shape, unless it is off screen. It joins an earlier batch of its kind when nothing drawn since
    /// then can overlap it. An `opaque` shape promises that every pixel of it is.
    void add(const Texture& texture, const Shader* shader, std::span<const Vertex> corners, bool opaque = false);

    Size getVisibleSize() const { return screen.size(); }
    std::span<const Batch> getBatches() const { return {batches.data(), used}; }

private:
    Batch& batchFor(const Texture& texture, const Shader* shader, bool opaque, const Rect& bounds);

    Rect screen;
    std::vector<Batch> batches; // those past `used` only keep their memory for later frames
    std::size_t used = 0;
};

} // namespace torvane
