#include "engine/render/Canvas.h"

#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace torvane {
namespace {

/// A convex shape on the stack. Each cut adds at most one corner.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::span<const TexturedPoint> corners) {
        for (const TexturedPoint& corner : corners)
            add(corner);
    }

    std::span<TexturedPoint> corners() { return {points.data(), count}; }

    /// Keeps what lies to the left of the line.
    void cut(Vec2 from, Vec2 to) {
        const auto side = [&](const TexturedPoint& point) { return (to - from).cross(point.position - from); };
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const TexturedPoint& point = points[i];
            const TexturedPoint& next = points[(i + 1) % count];
            if (side(point) > 0)
                kept.add(point);
            if ((side(point) > 0) != (side(next) > 0)) {
                const float share = side(point) / (side(point) - side(next));
                kept.add({mix(point.position, next.position, share), mix(point.pixel, next.pixel, share)});
            }
        }
        *this = kept;
    }

    static constexpr std::size_t capacity = 24;

private:
    void add(const TexturedPoint& point) {
        if (count < capacity)
            points[count++] = point;
    }

    std::array<TexturedPoint, capacity> points;
    std::size_t count = 0;
};

std::array<TexturedPoint, 4> cornersOf(const Rect& pixels, const Rect& box) {
    return {{{{box.x, box.y}, {pixels.x, pixels.maxY()}},
             {{box.maxX(), box.y}, {pixels.maxX(), pixels.maxY()}},
             {{box.maxX(), box.maxY()}, {pixels.maxX(), pixels.y}},
             {{box.x, box.maxY()}, {pixels.x, pixels.y}}}};
}

std::array<std::uint8_t, 4> premultiplied(const ColorF& color, Blend blend) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    const float alpha = std::min(color.a, 1.0f);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
            byte(blend == Blend::additive ? 0 : alpha)};
}

/// Opaque parts smaller than this share of the screen are blended with the rest: on their own they would cost more
/// draw calls than they save.
constexpr float leastOpaqueShare = 1.0f / 40;

/// A picture shown up to this much larger than its art set makes it is still drawn from that, as a level shows some:
/// close-ups are for the camera that comes close.
constexpr float closeUpSlack = 1.6f;
/// How much larger than a pixel to a pixel a close-up may be shown on a screen of the large art set: the small art set
/// is shown 1.25 times as large on a screen of 1280 x 720.
constexpr float closeUpLeeway = 1.26f;
/// In design units, for the rounding of what a close-up level holds.
constexpr float closeUpTolerance = 0.01f;

/// A rectangle of texture pixels whose positions are those pixels too, counter-clockwise from the lower left.
Polygon inPixels(const Rect& pixels) {
    const std::array<Vec2, 4> points{
        {{pixels.x, pixels.maxY()}, {pixels.maxX(), pixels.maxY()}, {pixels.maxX(), pixels.y}, {pixels.x, pixels.y}}};
    std::array<TexturedPoint, 4> corners;
    std::ranges::transform(points, corners.begin(), [](Vec2 point) { return TexturedPoint{point, point}; });
    return Polygon(corners);
}

/// Where a part of a picture, in the picture's own units, lies in the box that the picture is stretched over.
Rect placedIn(const Rect& box, Vec2 stretch, const Rect& part) {
    return {box.x + part.x * stretch.x, box.y + part.y * stretch.y, part.width * stretch.x, part.height * stretch.y};
}

/// Where a pixel of `pixels` (y down) lies once `pixels` is shown over `shown` (y up).
Vec2 placedPixel(Vec2 pixel, const Rect& pixels, const Rect& shown) {
    return {shown.x + (pixel.x - pixels.x) / pixels.width * shown.width,
            shown.y + (pixels.maxY() - pixel.y) / pixels.height * shown.height};
}

/// A shape cut in the texture pixels of `pixels`, placed over `shown` and cut to the window.
Polygon placedShape(Polygon shape, const Rect& pixels, const Rect& shown, std::span<const Vec2> window) {
    for (TexturedPoint& corner : shape.corners())
        corner.position = placedPixel(corner.pixel, pixels, shown);
    for (std::size_t i = 0; i < window.size(); ++i)
        shape.cut(window[i], window[(i + 1) % window.size()]);
    return shape;
}

} // namespace

Canvas Canvas::transformed(const Transform& local) const {
    Canvas changed = *this;
    changed.transform = transform * local;
    return changed;
}

Canvas Canvas::tinted(const ColorF& tint) const {
    Canvas changed = *this;
    changed.color = color * tint;
    return changed;
}

Canvas Canvas::blended(Blend mode) const {
    Canvas changed = *this;
    changed.blend = mode;
    return changed;
}

void Canvas::drawPicture(const SpriteFrame& picture, const Rect& box) const {
    drawPicture(picture, box, {});
}

void Canvas::drawPicture(const SpriteFrame& picture, const Rect& box, std::span<const Vec2> window) const {
    if (!picture.texture || picture.size.width <= 0 || picture.size.height <= 0)
        return;
    const Vec2 stretch{box.width / picture.size.width, box.height / picture.size.height};
    if (const CloseUp::Level* level = closeUps ? closerLevel(picture, box, stretch) : nullptr) {
        drawCloseUp(*level, box, stretch, window);
        list->drawnInstead(*picture.texture);
        return;
    }
    const Rect shown = placedIn(box, stretch, picture.trimmed);
    const Rect& pixels = picture.pixels;
    const auto place = [&](Vec2 pixel) { return placedPixel(pixel, pixels, shown); };
    const auto draw = [&](const Polygon& shape, bool opaque) {
        drawShape(*picture.texture, placedShape(shape, pixels, shown, window).corners(), opaque);
    };

    // Cut up in texture pixels, and placed afterwards.
    const Polygon outline = inPixels(pixels);
    const Rect& opaque = picture.opaque;
    const auto worthDrawingApart = [&] {
        // Most pictures have no opaque part, or are tinted or blended otherwise: they are settled before any placing.
        if (opaque.width <= 0 || opaque.height <= 0 || blend != Blend::normal || shader || color.a < 1)
            return false;
        const Vec2 corner = transform.apply(place(opaque.origin()));
        const float area = std::abs((transform.apply(place({opaque.maxX(), opaque.y})) - corner)
                                        .cross(transform.apply(place({opaque.x, opaque.maxY()})) - corner));
        const Size screen = list->getVisibleSize();
        return area >= leastOpaqueShare * screen.width * screen.height;
    };
    if (!worthDrawingApart()) {
        draw(outline, false);
        return;
    }
    const std::array<std::array<Vec2, 2>, 4> blendedSides{{{{{1, opaque.y}, {0, opaque.y}}},
                                                           {{{0, opaque.maxY()}, {1, opaque.maxY()}}},
                                                           {{{opaque.x, 0}, {opaque.x, 1}}},
                                                           {{{opaque.maxX(), 1}, {opaque.maxX(), 0}}}}};
    // The parts do not overlap. The opaque one goes first, so that the next picture's parts can join the same batches.
    draw(inPixels(opaque), true);
    for (std::size_t side = 0; side < blendedSides.size(); ++side) {
        Polygon part = outline;
        part.cut(blendedSides[side][0], blendedSides[side][1]);
        // The left and right parts lie between the upper and lower ones.
        for (std::size_t other = 0; side >= 2 && other < 2; ++other)
            part.cut(blendedSides[other][1], blendedSides[other][0]);
        draw(part, false);
    }
}

const CloseUp::Level* Canvas::closerLevel(const SpriteFrame& picture, const Rect& box, Vec2 stretch) const {
    // The art set is made for the screen at the design size: a picture is as sharp as the art set makes it while it
    // is shown no larger than that, and, on a screen that outgrows the art set, no larger than a pixel to a pixel.
    const float ownDetail = pictures::contentScale();
    const float scale =
        std::sqrt(std::abs((transform.a * transform.d - transform.b * transform.c) * stretch.x * stretch.y));
    const float wanted = scale * std::min(list->getPixelsPerUnit(), ownDetail);
    if (!(wanted > ownDetail * closeUpSlack))
        return nullptr;
    const CloseUp* closeUp = pictures::closeUp(picture.name);
    if (!closeUp || closeUp->levels.empty())
        return nullptr;
    // What of the picture is on screen, in its own units.
    const auto inverse = transform.inverse();
    if (!inverse)
        return nullptr;
    const Rect onScreen = inverse->apply(Rect{{}, list->getVisibleSize()});
    const Vec2 from{(onScreen.x - box.x) / stretch.x, (onScreen.y - box.y) / stretch.y};
    const Vec2 to{(onScreen.maxX() - box.x) / stretch.x, (onScreen.maxY() - box.y) / stretch.y};
    const Vec2 low{std::max(std::min(from.x, to.x), 0.0f), std::max(std::min(from.y, to.y), 0.0f)};
    const Vec2 high{std::min(std::max(from.x, to.x), picture.size.width),
                    std::min(std::max(from.y, to.y), picture.size.height)};
    const auto holds = [low, high](const CloseUp::Level& level) {
        return std::ranges::any_of(level.covers, [&](const Rect& part) {
            return part.x <= low.x + closeUpTolerance && part.y <= low.y + closeUpTolerance &&
                   part.maxX() >= high.x - closeUpTolerance && part.maxY() >= high.y - closeUpTolerance;
        });
    };

    // Where the screen has the large art set's pixels, a close-up may be shown a little larger than a pixel to a pixel,
    // as large as a level is on a screen of 1280 x 720: the tiles of a deep zoom across so many pixels would not fit in
    // memory otherwise.
    const float needed = ownDetail >= 1 ? wanted / closeUpLeeway : wanted;
    const auto& levels = closeUp->levels;
    const auto wantedLevel =
        std::ranges::find_if(levels, [needed](const CloseUp::Level& level) { return level.detail >= needed; });
    // The finest level, no finer than wanted, that holds all of the picture that is on screen.
    for (auto chosen = wantedLevel == levels.end() ? levels.end() - 1 : wantedLevel;; --chosen) {
        if (chosen->detail <= ownDetail)
            return nullptr;
        if (holds(*chosen))
            return &*chosen;
        if (chosen == levels.begin())
            return nullptr;
    }
}

void Canvas::drawCloseUp(const CloseUp::Level& level, const Rect& box, Vec2 stretch,
                         std::span<const Vec2> window) const {
    const Rect screen{{}, list->getVisibleSize()};
    const bool mayBeOpaque = blend == Blend::normal && !shader && color.a >= 1;
    for (const CloseUp::Tile& tile : level.tiles) {
        const Rect shown = placedIn(box, stretch, tile.area);
        // Not even asked for ahead: the tiles are small and many, and a zoom moves them out of sight.
        if (!transform.apply(shown).intersects(screen))
            continue;
        Texture& texture = pictures::texture(tile.path);
        texture.passing = true;
        Polygon shape = placedShape(inPixels(tile.pixels), tile.pixels, shown, window);
        drawShape(texture, shape.corners(), tile.opaque && mayBeOpaque);
    }
}

void Canvas::drawRegion(const Texture& texture, const Rect& pixels, const Rect& box) const {
    drawPolygon(texture, cornersOf(pixels, box));
}

void Canvas::drawPolygon(const Texture& texture, std::span<const TexturedPoint> corners) const {
    drawShape(texture, corners, false);
}

void Canvas::drawShape(const Texture& texture, std::span<const TexturedPoint> corners, bool opaque) const {
    if (!(color.a > 0))
        return;
    Polygon shape(corners);
    for (TexturedPoint& corner : shape.corners())
        corner.position = transform.apply(corner.position);
    for (std::size_t i = 0; i + 1 < clip.size(); i += 2)
        shape.cut(clip[i], clip[i + 1]);

    const auto tint = premultiplied(color, blend);
    const auto width = static_cast<float>(texture.getWidth());
    const auto height = static_cast<float>(texture.getHeight());
    std::array<Vertex, Polygon::capacity> vertices;
    std::ranges::transform(shape.corners(), vertices.begin(), [&](const TexturedPoint& corner) {
        return Vertex{corner.position, {corner.pixel.x / width, corner.pixel.y / height}, tint};
    });
    list->add(texture, shader, {vertices.data(), shape.corners().size()}, opaque);
}

void Canvas::fill(const Rect& box) const {
    drawPicture(pictures::white(), box);
}

} // namespace torvane
