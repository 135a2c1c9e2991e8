/*
 * Carries the Rect and Transform members that are too long for the header, each giving back a new
 * value.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace torvane {

Rect Rect::unitedWith(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

Transform Transform::rotation(float radians) {
    const Vec2 turn = Vec2::fromAngle(radians);
    return {turn.x, turn.y, -turn.y, turn.x, 0, 0};
}

Rect Transform::apply(const Rect& rect) const {
    // The absolute values make the extents hold for a turn either way. A 4 by 2 rectangle under a
    // quarter turn (a 0, b 1, c -1, d 0) gets bounds of 2 by 4, set around the mapped center.
    const Size bounds{std::abs(a * rect.width) + std::abs(c * rect.height),
                      std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {apply(rect.center()) - bounds.center(), bounds};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = a * d - b * c;
    // Also turns away subnormal, infinite and NaN determinants, which would spoil the divisions
    // below.
    if (!std::isnormal(determinant))
        return std::nullopt;
    return Transform{d / determinant,
                     -b / determinant,
                     -c / determinant,
                     a / determinant,
                     (c * ty - d * tx) / determinant,
                     (b * tx - a * ty) / determinant};
}

} // namespace torvane
