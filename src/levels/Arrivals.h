#pragma once

#include "levels/TimelineStep.h"

#include <vector>

namespace torvane {

class SpawnTimeline;

/// One enemy of a timeline, with the moment at which it enters.
struct Arrival {
    float seconds;
    SpawnOrder order; ///< All parts of a snake carry the position of its head.
    bool isVisible;   ///< False for the unseen leaders of snakes and swarms, which cannot be killed.
};

/// Everything that a timeline spawns, in the order of its steps, for counting a level without playing it.
/// A long train can run on past the end of the timeline. `Boss1` is no spawn and is not listed.
std::vector<Arrival> listArrivals(const SpawnTimeline& timeline);

} // namespace torvane
