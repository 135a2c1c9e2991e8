#pragma once

// The overall indices of the levels that play by rules of their own.

namespace torvane {

inline constexpr int birdSwitchLesson = 3;
inline constexpr int powerUpLesson = 5;
inline constexpr int sniperLesson = 9;
inline constexpr int seaBossLevel = 79;
inline constexpr int bossRushLevel = 80;

} // namespace torvane
