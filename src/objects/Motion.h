#pragma once

#include "engine/actions/Actions.h"

// The measures in which actors move.

namespace torvane {

/// A "speed" of 1 in a definition, in pixels a second.
inline constexpr float speedUnit = 120;

/// How long an action runs that should last as long as its node. No level takes as long.
inline constexpr float longerThanALevel = 1000;

/// Where whatever has lost interest in its target heads, to be removed on the way.
inline constexpr Vec2 farLeft{-20000, 576};

/// Enemy art faces left, and rotation is clockwise. This turns a heading, in counter-clockwise degrees from the x axis,
/// into the rotation that faces it, and such a rotation back into its heading.
constexpr float mirrorHeading(float degrees) {
    return 180 - degrees;
}

/// Calls back in every frame with the game time that has passed.
inline IntervalPtr everyFrame(std::function<void(float dt)> step) {
    return tween(longerThanALevel, 0, 1, [step = std::move(step)](float, float dt) { step(dt); });
}

} // namespace torvane
