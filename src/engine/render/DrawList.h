#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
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
    /// Null where the batch shows a layer.
    const Texture* texture = nullptr;
    const Shader* shader = nullptr;
    /// Every pixel it draws is opaque, so it needs no blending.
    bool opaque = false;
    std::vector<Vertex> vertices;
    Rect bounds;
    /// Where it is drawn: 0 is the screen, and each layer has the number of its place in `DrawList::getLayers`.
    std::size_t layer = 0;
    /// A layer whose picture this batch puts where the layer lies, with texture coordinates as shares of the screen.
    std::size_t shows = 0;
};

/// A part of the picture drawn apart, at a lower resolution, and then onto the screen as one picture.
struct DrawLayer {
    float resolution = 1; ///< A share of the screen's
    Rect bounds;          ///< of what it holds, in world space
};

/// One frame's picture as batches of triangles, back to front. It points into the scene, so it is valid until the
/// next tick.
class DrawList {
public:
    /// Starts a new picture of this much of the world, shown with this many pixels to a unit of it.
    void reset(Size visible, float pixelsPerUnit = 1);
    /// Adds a convex shape, unless it is off screen, when its texture is only asked for soon. It joins an earlier batch
    /// of its kind when nothing drawn since then can overlap it. An `opaque` shape promises that every pixel of it is;
    /// one that covers the screen drops what was drawn before it.
    void add(const Texture& texture, const Shader* shader, std::span<const Vertex> corners, bool opaque = false);

    /// Draws what is added until `endLayer` at `resolution` (0 to 1) of the screen's resolution, into a layer
    /// cleared to transparent, and then shows that layer where it was opened. For what is soft and fills the screen
    /// many times over, such as large smoke, which costs far less in fewer pixels and looks the same. Layers do not
    /// nest: within one, this does nothing. Straight after a layer of the same resolution, it goes on with that one.
    void beginLayer(float resolution);
    void endLayer();

    /// Asks for the texture to be ready for a draw soon: what a node may turn to, or an off-screen shape.
    void prefetch(const Texture& texture);
    /// Notes that close-ups are drawn in place of a picture of this texture. Once nothing draws from it, it is the
    /// first to go when memory is short: it is needed again only when the zoom turns back.
    void drawnInstead(const Texture& texture);
    /// Drops the screen's batches of passing textures that opaque rectangles drawn after them hide wholly, so that
    /// they are neither read nor drawn: in a close-up of planes one before the other, the tiles of those behind. Called
    /// once the picture is complete.
    void dropHidden();

    Size getVisibleSize() const { return screen.size(); }
    float getPixelsPerUnit() const { return pixelsPerUnit; }
    std::span<const Batch> getBatches() const { return {batches.data(), used}; }
    /// Layer n is at n - 1.
    std::span<const DrawLayer> getLayers() const { return layers; }
    /// What was asked for soon; it may repeat.
    std::span<const Texture* const> getPrefetched() const { return soon; }
    /// What close-ups stood in for; it may repeat.
    std::span<const Texture* const> getStoodInFor() const { return stoodInFor; }

    /// A picture has at most this many layers; past them, what would have gone into one is drawn on the screen.
    static constexpr std::size_t mostLayers = 6;

private:
    Batch& batchFor(const Texture* texture, const Shader* shader, bool opaque, const Rect& bounds);
    bool coversScreen(std::span<const Vertex> corners) const;

    Rect screen;
    float pixelsPerUnit = 1;
    std::vector<DrawLayer> layers;
    std::vector<const Texture*> soon;
    std::vector<const Texture*> stoodInFor;
    std::size_t openLayer = 0;
    int depth = 0;
    std::optional<Rect> layerBounds; // of what the open layer holds
    std::vector<Batch> batches;      // those past `used` only keep their memory for later frames
    std::size_t used = 0;
};

} // namespace torvane
