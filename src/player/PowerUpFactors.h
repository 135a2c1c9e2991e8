#pragma once

#include "core/Game.h"

// What the power-ups do to numbers.

namespace torvane {

/// In seconds of game time.
constexpr float durationOf(PowerUpCode code) {
    switch (code) {
    case PowerUpCode::e_doubleCoin:
        return 20;
    case PowerUpCode::e_magnet:
        return 25;
    case PowerUpCode::e_superTookan:
    case PowerUpCode::e_invulnerable:
        return 10;
    case PowerUpCode::e_slowMotion:
        return 5;
    }
    return 0;
}

/// The world's pace: halved by the slow-motion power-up. Whatever is on the player's side divides its speeds by this
/// and multiplies its durations, and so keeps its own pace.
inline float timeFactor() {
    return game().isSlowMotionActive ? 0.5f : 1.0f;
}

inline constexpr float superTookanScale = 1.25f;

/// The size of the birds and their shots.
inline float superScale() {
    return game().isSuperTookanActive ? superTookanScale : 1.0f;
}

} // namespace torvane
