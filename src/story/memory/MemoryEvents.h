#pragma once

#include "engine/input/Events.h"

namespace torvane::events {

inline constexpr Event<> disableAllMemoryButtons{"disableAllMemoryButtons"};
/// Only the buttons of tiles that may be turned just now obey.
inline constexpr Event<> enableAllMemoryButtons{"enableAllMemoryButtons"};
/// A tile lies face down again, so its button must not stay the selected one.
inline constexpr Event<> emptySelectedMemoryButton{"emptySelectedMemoryButton"};

} // namespace torvane::events
