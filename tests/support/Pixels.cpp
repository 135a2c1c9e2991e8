/*
 * Converts between design units and screenshot pixels, using the scale of the widths for both
 * axes.
 */
#include "support/Pixels.h"

#include "engine/scene/Director.h"

#include <optional>

namespace torvane {
namespace {

float unitsPerPixel(const Image& screenshot) {
    return visibleSize().width / static_cast<float>(screenshot.width);
}

/// Rows count from the bottom.
Color pixelAt(const Image& screenshot, int column, int row) {
    // The data holds four values a pixel, top row first. At 256 by 192, row 0 and column 3 start
    // at 4 * (191 * 256 + 3) = 195596.
    const auto* pixel = &screenshot.pixels.at(4 * ((screenshot.height - 1 - row) * screenshot.width + column));
    return {pixel[0], pixel[1], pixel[2]};
}

} // namespace

Color colorAt(const Image& screenshot, Vec2 point) {
    const Vec2 place = point / unitsPerPixel(screenshot);
    return pixelAt(screenshot, static_cast<int>(place.x), static_cast<int>(place.y));
}

Rect inkBounds(const Image& screenshot) {
    const float unit = unitsPerPixel(screenshot);
    // Stays empty until the first pixel that is not black, so that the origin is not drawn into
    // the bounds.
    std::optional<Rect> bounds;
    for (int row = 0; row < screenshot.height; ++row) {
        for (int column = 0; column < screenshot.width; ++column) {
            const Rect cell{static_cast<float>(column) * unit, static_cast<float>(row) * unit, unit, unit};
            if (pixelAt(screenshot, column, row) != colors::black)
                bounds = bounds.value_or(cell).unitedWith(cell);
        }
    }
    return bounds.value_or(Rect{});
}

} // namespace torvane
