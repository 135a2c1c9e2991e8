#pragma once

#include "engine/input/Events.h"

#include <string_view>

namespace torvane::events {

/// The level's timeline begins to play. The sniper tutorial starts it anew for each stage; the boss rush does not.
inline constexpr Event<> timelineStarted{"timelineStarted"};
/// Carries the object name of an enemy that the timeline has sent in. Invisible leaders are not announced.
inline constexpr Event<std::string_view> enemySpawned{"enemySpawned"};

} // namespace torvane::events
