#pragma once

#include "core/GameTypes.h"

#include <array>

namespace torvane {

/// The board of one level of the memory game.
struct MemoryLevel {
    int columns;
    int rows;
    /// How many tiles may be turned.
    int tries;
};

/// Every tile turned costs a try, so 30 pairs take even a perfect memory 96 tries on average, and never fewer than 86
/// in 20,000 games: the last level has 168, 2.8 a tile, about what levels 2 to 4 give.
inline constexpr std::array<MemoryLevel, memoryLevelCount> memoryLevels{{
    {3, 2, 16},
    {4, 2, 24},
    {6, 3, 52},
    {6, 4, 68},
    {7, 4, 80},
    {12, 5, 168},
}};

} // namespace torvane
