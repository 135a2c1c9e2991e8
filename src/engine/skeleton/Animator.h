#pragma once

#include "engine/skeleton/Playback.h"

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace torvane {

class Skeleton;

/// Plays animations on the numbered tracks of a skeleton. A higher track overrides lower ones in what it keys, and a
/// finished one-shot holds its last pose. What only a replaced animation keyed goes back to the rest pose.
/// The name of an animation that the skeleton lacks throws an AssetError.
class Animator {
public:
    using EventListener = std::function<void(const std::string& event)>;
    using CompleteListener = std::function<void(int track)>;

    /// Replaces what the track plays, and drops its queue.
    Playback& play(int track, std::string_view animation, PlayMode mode = PlayMode::once);
    /// Plays after the track's last entry. With no delay it follows that entry's present cycle; a delay counts from
    /// that entry's start, or from now on an empty track.
    Playback& queue(int track, std::string_view animation, PlayMode mode = PlayMode::once, float delay = 0);
    /// Blends the track away, and leaves it empty.
    void fadeOutTrack(int track, float duration);
    void queueFadeOut(int track, float duration, float delay = 0);
    /// Stops the track where it is.
    void clearTrack(int track);
    void clearTracks();

    /// One more than the highest track ever used, which makes it the index of a fresh track above all others.
    int getTrackCount() const { return static_cast<int>(tracks.size()); }
    /// Null when the track is empty.
    Playback* getPlayback(int track);
    bool isPlaying(int track, std::string_view animation) const;
    float getAnimationDuration(std::string_view animation) const;
    /// Cross-fades whenever `to` follows `from` on a track; other changes are instant.
    void setMix(std::string_view from, std::string_view to, float duration);

    /// Each listener replaces the one before. It runs when the bones have been posed, and may do anything to the tracks
    /// and the listeners.
    void setEventListener(EventListener listener) { eventListener = std::move(listener); }
    /// Hears the end of a one-shot and of each lap of a loop, after that cycle's events.
    void setCompleteListener(CompleteListener listener) { completeListener = std::move(listener); }

    /// Moves all tracks on, poses the skeleton and calls the listeners.
    void advance(float dt);
    /// Poses the skeleton now, so that the bones of an animation just started can be read.
    void applyAnimations();

protected:
    Animator() = default;
    ~Animator() = default;

    virtual Skeleton& getSkeleton() const = 0;

private:
    struct Entry {
        Playback playback;
        /// While queued: the played time of the entry before at which this one takes over.
        double startsAt = 0;
        /// While queued: the end of the cycle that the entry before may finish as it fades.
        std::optional<double> letsFinishAt{};
        /// While fading: up to which played time it still reports.
        std::optional<double> reportsUntil{};
    };

    /// Lists, so that a Playback stays where it is.
    struct Track {
        /// The last is the current entry; the others are fading out under it.
        std::list<Entry> playing;
        std::list<Entry> queued;
    };

    bool isOccupied(int index) const;
    Track& openTrack(int index);
    static Playback makeFadeOut(float duration);
    void lookUpMix(const Playback& previous, Playback& next) const;
    Playback& replace(int index, Playback playback);
    Playback& append(int index, Playback playback, float delay);

    void advanceTrack(int index, double dt);
    void stepTrack(int index, double dt, double leastTime);
    void applyTrack(const Track& track);
    void deliverNotices();

    std::vector<Track> tracks;
    std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float> mixes;
    std::vector<Playback::Notice> notices;
    EventListener eventListener;
    CompleteListener completeListener;
};

} // namespace torvane
