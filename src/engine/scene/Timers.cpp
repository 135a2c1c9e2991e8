/*
 * Keeps keyed timers that the set and the scheduler share by reference. Ending one only sets a
 * flag: the set drops its reference, and the scheduler stops firing the timer and sweeps it out
 * later.
 */
#include "engine/scene/Timers.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace torvane {

void Timers::schedule(std::string_view key, std::function<void()> callback, float interval, int repeats, float delay) {
    unschedule(key);
    const auto timer = makeRef<Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->owner = owner;
    timer->untilNext = delay > 0 ? delay : interval;
    timer->interval = interval;
    timer->repeatsLeft = repeats;
    timers.push_back(timer);
    director().scheduler().addTimer(timer);
}

void Timers::scheduleOnce(std::string_view key, std::function<void()> callback, float delay) {
    // With no repeats it fires once; a delay of 0 fires on the first advance.
    schedule(key, std::move(callback), 0, 0, delay);
}

bool Timers::isScheduled(std::string_view key) const {
    return std::ranges::any_of(timers, [key](const Timer* timer) { return !timer->ended && timer->key == key; });
}

void Timers::unschedule(std::string_view key) {
    // Timers that have run out keep their flag and are swept out in the same go.
    for (Timer* timer : timers)
        timer->ended |= timer->key == key;
    const CallbackScope scope;
    std::erase_if(timers, [](const Timer* timer) { return timer->ended; });
}

void Timers::clear() {
    for (Timer* timer : std::exchange(timers, {}))
        timer->ended = true;
}

void Timer::advance(float dt) {
    const auto isLive = [this] { return !ended && (!owner || owner->isOnStage()); };
    if (!isLive())
        return;
    // The first advance takes off no time, so a timer is not charged for a frame that was under
    // way when it was set.
    if (!std::exchange(fresh, false))
        untilNext -= dt;
    // Catches up after a long frame: with 0.1 left, an interval of 0.1 and a dt of 0.25, it fires
    // twice and has 0.05 left. A callback may end the timer or take its node off stage, hence the
    // repeated check.
    while (untilNext <= 0 && isLive()) {
        // Set before the last callback, which can thus schedule the same key anew. Negative
        // repeats never reach 0 and go on endlessly.
        ended = repeatsLeft == 0;
        if (repeatsLeft > 0)
            --repeatsLeft;
        callback();
        // Without an interval the remaining time would never rise and the loop would not end.
        if (interval <= 0)
            break;
        untilNext += interval;
    }
}

} // namespace torvane
