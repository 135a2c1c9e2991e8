#pragma once

#include "engine/input/Events.h"

namespace torvane::events {

/// The player has put an update off.
inline constexpr Event<> goToIntroScene{"goToIntroScene"};

// Each act of the intro starts the next: the roll call, the search and the alarm.

inline constexpr Event<> startTikAnimation{"startTikAnimation"};
inline constexpr Event<> startSearchAnimation{"startSearchAnimation"};
inline constexpr Event<> startFreakAnimation{"startFreakAnimation"};

} // namespace torvane::events
