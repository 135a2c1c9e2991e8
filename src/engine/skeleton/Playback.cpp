/*
 * Keeps the clock of one run: the time played, the delay left, the fade-in and how much has been
 * reported. advance moves the clock and report then catches up with it, so a playback counts as
 * finished once its end has been reported, not when its time gets there.
 */
#include "engine/skeleton/Playback.h"

#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace torvane {

namespace {

/// Anything shorter is a still pose, whose laps nobody could count.
constexpr float shortestLoop = 0.001f;

} // namespace

const std::string& Playback::getName() const {
    return animation->name;
}

float Playback::getDuration() const {
    return animation->duration;
}

bool Playback::isLooping() const {
    return mode == PlayMode::loop && animation->duration >= shortestLoop;
}

bool Playback::isFinished() const {
    return !isLooping() && cyclesReported > 0;
}

// On a 2 s loop, 5 s gives two laps done and a pose time of 1 s, so events before 1 s are skipped
// and one at exactly 1 s is still to come. The events must be in order of time.
Playback& Playback::setTime(float seconds) {
    time = std::max(seconds, 0.0f);
    cyclesReported = isLooping() ? std::floor(time / animation->duration) : 0;
    const auto& events = animation->events;
    eventsReported = std::ranges::lower_bound(events, poseTime(), {}, &SkeletonAnimation::Event::time) - events.begin();
    return *this;
}

Playback& Playback::setDelay(float seconds) {
    delay = std::max(seconds, 0.0f);
    return *this;
}

Playback& Playback::setTimeScale(float scale) {
    timeScale = std::max(scale, 0.0f);
    return *this;
}

double Playback::cycleEnd() const {
    return (isLooping() ? cyclesReported + 1 : 1) * animation->duration;
}

double Playback::secondsUntil(double playedTime) const {
    if (playedTime <= time)
        return delay;
    return timeScale > 0 ? delay + (playedTime - time) / timeScale : std::numeric_limits<double>::infinity();
}

float Playback::poseTime() const {
    const double duration = animation->duration;
    return static_cast<float>(isLooping() ? std::fmod(time, duration) : std::min(time, duration));
}

float Playback::weight() const {
    if (delay > 0)
        return 0;
    // A mix of 0 s gives full weight at once, without dividing by zero.
    return mixTime >= mixDuration ? 1 : static_cast<float>(mixTime / mixDuration);
}

// The delay uses up the step first: with 0.3 s to wait, a step of 0.5 s leaves 0.2 s. The fade-in
// ignores the time scale.
void Playback::advance(double dt) {
    const double waited = std::min(delay, dt);
    delay -= waited;
    mixTime += dt - waited;
    time += (dt - waited) * timeScale;
}

// One call can cross several laps: a 1 s loop taken from 0 to 2.5 s reports two ends, each after
// its lap's events, then the third lap's events before 0.5 s.
void Playback::report(double until, int track, std::vector<Notice>& notices) {
    const auto& events = animation->events;
    while (delay <= 0 && !isFinished()) {
        const double start = cyclesReported * animation->duration;
        const bool cycleIsOver = until >= cycleEnd();
        // An event must be passed, not merely reached: one at time 0 belongs to a cycle that has really begun.
        while (eventsReported < events.size() && (cycleIsOver || start + events[eventsReported].time < until))
            notices.push_back({track, &events[eventsReported++].name});
        if (!cycleIsOver)
            return;
        notices.push_back({track, nullptr});
        cyclesReported += 1;
        eventsReported = 0;
    }
}

} // namespace torvane
