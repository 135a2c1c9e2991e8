#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace torvane {

struct SkeletonAnimation;

enum class PlayMode { once, loop };

/// One run of an animation on a track of a skeleton. Adjust it right after starting it, and do not keep the reference:
///
///     skeleton->play(0, "shoot").setTimeScale(2);
class Playback {
public:
    Playback(const SkeletonAnimation& animation, PlayMode mode) : animation(&animation), mode(mode) {}

    /// Empty for the fade-out of a track.
    const std::string& getName() const;
    /// Of one cycle, in seconds at normal speed.
    float getDuration() const;
    bool isLooping() const;
    bool isFinished() const;

    /// Seconds played since the start; it counts on over laps and past the end.
    float getTime() const { return static_cast<float>(time); }
    /// Skips the events before that time.
    Playback& setTime(float seconds);
    /// Holds back the start.
    Playback& setDelay(float seconds);
    float getTimeScale() const { return timeScale; }
    Playback& setTimeScale(float scale);

private:
    friend class Animator;

    /// An event, or without one the end of a cycle.
    struct Notice {
        int track;
        const std::string* event;
    };

    /// Where the present cycle ends, in played time.
    double cycleEnd() const;
    /// How long it takes from now to reach a played time.
    double secondsUntil(double playedTime) const;
    float poseTime() const;
    /// How far it has faded in, from 0 to 1.
    float weight() const;
    void advance(double dt);
    /// Adds a notice for each event and end of a cycle that has not been reported yet, up to a played time.
    void report(double until, int track, std::vector<Notice>& notices);

    const SkeletonAnimation* animation;
    PlayMode mode;
    double time = 0;
    double delay = 0;
    float timeScale = 1;
    double mixDuration = 0;
    double mixTime = 0;
    double cyclesReported = 0;
    std::size_t eventsReported = 0;
};

} // namespace torvane
