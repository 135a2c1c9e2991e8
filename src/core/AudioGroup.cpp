/*
 * Decides whether a group may start another sound, from the manager's active sounds and a delay
 * that runs from the last accepted request.
 */
#include "core/AudioGroup.h"

#include "core/AudioManager.h"

#include <algorithm>

namespace torvane {

namespace {

/// A delay of less than a frame is none.
constexpr float shortestDelay = 1.0f / 60;

} // namespace

AudioGroup::AudioGroup(AudioManager& manager, std::string name, bool stopOldest, int maxCount, float minDelay)
    : name(std::move(name)), manager(manager), stopOldest(stopOldest), maxCount(maxCount), minDelay(minDelay) {}

bool AudioGroup::addSound() {
    if (maxCount < 1 || delayRunning)
        return false;

    const auto& active = manager.getActiveSounds();
    // Active sounds stand oldest first, so the first match is the oldest. With `maxCount` 2, a
    // third sound stops the first or is refused.
    if (std::ranges::count(active, this, &GameSound::audioGroup) >= maxCount) {
        if (!stopOldest)
            return false;
        (*std::ranges::find(active, this, &GameSound::audioGroup))->stop();
    }

    if (minDelay >= shortestDelay) {
        setDelayRunning(true);
        timers.scheduleOnce(
            "delay", [this] { setDelayRunning(false); }, minDelay);
    }
    return true;
}

} // namespace torvane
