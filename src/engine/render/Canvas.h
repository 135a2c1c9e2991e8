#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Pictures.h"

#include <span>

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
    bool closeUps = false;      ///< Pictures may be drawn from their close-ups.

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
    /// The finest level of the picture's close-up, no finer than needed to show it as sharply as its art set shows it
    /// at its own size, that holds all of it that is on screen; or null when the art set is sharp enough.
    const CloseUp::Level* closerLevel(const SpriteFrame& picture, const Rect& box, Vec2 stretch) const;
    /// Draws the tiles that are on screen.
    void drawCloseUp(const CloseUp::Level& level, const Rect& box, Vec2 stretch, std::span<const Vec2> window) const;
    void drawShape(const Texture& texture, std::span<const TexturedPoint> corners, bool opaque) const;
};

} // namespace torvane
