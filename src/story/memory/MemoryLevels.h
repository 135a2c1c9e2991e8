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

/// The map lists all but the last, which is wider than a 16:9 screen.
inline constexpr std::array<MemoryLevel, memoryLevelCount> memoryLevels{{
    {3, 2, 16},
    {4, 2, 24},
    {6, 3, 52},
    {6, 4, 68},
    {7, 4, 80},
    {12, 5, 80},
}};

} // namespace torvane
