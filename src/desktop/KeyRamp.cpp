/*
 * Turns the steering keys' signs into a velocity that grows while they are held.
 */
#include "desktop/KeyRamp.h"

#include <algorithm>
#include <cmath>

namespace torvane {

float KeyRamp::speedAt(int tick) {
    // Tick 1 gives 2.5, tick 2 gives 2.95, and from tick 40 the cap of 20 holds.
    return std::min(fastest, slowest + speedUp * static_cast<float>(tick - 1));
}

Vec2 KeyRamp::next(Vec2 direction) {
    const Vec2 velocity{across.next(direction.x), upDown.next(direction.y)};
    if (velocity == Vec2{})
        return velocity;
    return velocity.normalized() * std::max(std::abs(velocity.x), std::abs(velocity.y));
}

float KeyRamp::Axis::next(float wanted) {
    const float held = wanted > 0 ? 1.0f : wanted < 0 ? -1.0f : 0.0f;
    // Releasing or reversing restarts the ramp.
    if (held != sign)
        ticks = 0;
    sign = held;
    return held == 0 ? 0 : held * speedAt(++ticks);
}

} // namespace torvane
