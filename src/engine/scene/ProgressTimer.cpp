/*
 * Draws the sprite's picture in up to four triangular windows around its centre, which together
 * uncover the shown share of a full turn.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <array>

namespace torvane {

void ProgressTimer::draw(const Canvas& canvas) const {
    if (!getFrame())
        return;
    const Rect box{{}, getContentSize()};
    // Share 0 points up and 0.25 right. The distance lies so far out that the triangles' outer
    // edges never cut the box.
    const auto rim = [&box](float share) {
        return box.center() + Vec2::fromAngle(pi / 2 - share * 2 * pi) * (box.width + box.height);
    };
    // A quarter at a time, as a window must be convex.
    const float shown = getPercent() / 100;
    // At 60 percent the limit is 2.4, so three quarters are drawn, the last from 0.5 to 0.6.
    for (int quarter = 0; static_cast<float>(quarter) < shown * 4; ++quarter) {
        const float from = static_cast<float>(quarter) / 4;
        canvas.drawPicture(*getFrame(), box, std::array{box.center(), rim(std::min(from + 0.25f, shown)), rim(from)});
    }
}

} // namespace torvane
