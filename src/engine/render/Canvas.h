#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Pictures.h"

#include <span>
#include <utility>

namespace torvane {

class DrawList;
class Shader;
class Texture;

enum class Blend { normal, additive };

/// A corner of a textured shape: a place, and the texture pixel (y down) shown there.
struct TexturedPoint {
    Vec2 position;
    Vec2 pixel;
};

/// What a node draws on. It knows the node's world transform, cascaded colour, look and clip, so the node draws in its
/// own space. It is a small value: `transformed`, `tinted` and `blended` give changed copies.
struct Canvas {
    DrawList* list = nullptr;
    Transform transform;
    ColorF color = opaqueWhite;
    Blend blend = Blend::normal;
    const Shader* shader = nullptr;
    std::span<const Vec2> clip; ///< Pairs of world points; what lies to the right of a pair's line is cut off.

    Canvas transformed(const Transform& local) const;
    Canvas tinted(const ColorF& tint) const;
    Canvas blended(Blend mode) const;

    /// Draws the picture with its untrimmed box stretched over `box`.
    void drawPicture(const SpriteFrame& picture, const Rect& box) const;
    /// The same, showing only what lies inside the convex, counter-clockwise `window`.
    void drawPicture(const SpriteFrame& picture, const Rect& box, std::span<const Vec2> window) const;
    /// Stretches the texture's `pixels` (y down) over `box`.
    void drawRegion(const Texture& texture, const Rect& pixels, const Rect& box) const;
    /// Draws a convex shape of at most 16 corners.
    void drawPolygon(const Texture& texture, std::span<const TexturedPoint> corners) const;
    /// Fills `box` with the canvas colour.
    void fill(const Rect& box) const;

private:
    /// The level of the picture's close-up that shows it at least as sharply as the art set shows it at its own size,
    /// or null when the art set is sharp enough; and the next level, when a zoom may soon need it.
    std::pair<const CloseUp::Level*, const CloseUp::Level*> closerLevels(const SpriteFrame& picture,
                                                                         Vec2 stretch) const;
    /// Draws the tiles on screen, or only asks for them to be ready soon.
    void drawCloseUp(const CloseUp::Level& level, const Rect& box, Vec2 stretch, std::span<const Vec2> window,
                     bool onlyAskFor) const;
    void drawShape(const Texture& texture, std::span<const TexturedPoint> corners, bool opaque) const;
};

} // namespace torvane
