/*
 * Turns calls such as play and queue into lists of entries per track, and moves those lists on
 * with time. A new entry joins the playing list at once, or waits in the queue until the entry
 * before it reaches a set played time. A step advances the tracks and gathers notices, then poses
 * the bones, and calls the listeners last. By then no track is being walked, so a listener may
 * start, clear or add tracks.
 */
#include "engine/skeleton/Animator.h"

#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace torvane {

namespace {

/// Keys nothing, so whatever it is mixed in over fades away.
const SkeletonAnimation nothing;

} // namespace

Playback& Animator::play(int track, std::string_view animation, PlayMode mode) {
    return replace(track, {getSkeleton().getData().getAnimation(animation), mode});
}

Playback& Animator::queue(int track, std::string_view animation, PlayMode mode, float delay) {
    return append(track, {getSkeleton().getData().getAnimation(animation), mode}, delay);
}

void Animator::fadeOutTrack(int track, float duration) {
    replace(track, makeFadeOut(duration));
}

void Animator::queueFadeOut(int track, float duration, float delay) {
    append(track, makeFadeOut(duration), delay);
}

// Nothing is put back to rest: the dropped entries are no longer posed, so their bones keep the
// last values until something else sets them.
void Animator::clearTrack(int track) {
    if (track >= 0 && track < getTrackCount())
        tracks[track] = {};
}

void Animator::clearTracks() {
    for (Track& track : tracks)
        track = {};
}

Playback* Animator::getPlayback(int track) {
    return isOccupied(track) ? &tracks[track].playing.back().playback : nullptr;
}

bool Animator::isPlaying(int track, std::string_view animation) const {
    return isOccupied(track) && tracks[track].playing.back().playback.getName() == animation;
}

float Animator::getAnimationDuration(std::string_view animation) const {
    return getSkeleton().getData().getAnimation(animation).duration;
}

void Animator::setMix(std::string_view from, std::string_view to, float duration) {
    const SkeletonData& data = getSkeleton().getData();
    mixes[{&data.getAnimation(from), &data.getAnimation(to)}] = duration;
}

void Animator::advance(float dt) {
    for (int index = 0; index < getTrackCount(); ++index)
        advanceTrack(index, dt);
    applyAnimations();
    deliverNotices();
}

void Animator::applyAnimations() {
    // Some callers open a fresh track for each play of one animation. Only the topmost of those can show.
    std::vector<const Track*> shown;
    std::vector<const SkeletonAnimation*> covered;
    for (auto track = tracks.rbegin(); track != tracks.rend(); ++track) {
        if (track->playing.empty())
            continue;
        const Playback& current = track->playing.back().playback;
        if (track->playing.size() == 1 && current.isFinished()) {
            if (std::ranges::find(covered, current.animation) != covered.end())
                continue;
            covered.push_back(current.animation);
        }
        shown.push_back(&*track);
    }

    // Blending starts from a bone's present value, so without this reset a half-weight pose would
    // creep closer to its keys frame by frame. The resets come before the first pose, or a higher
    // track's reset would wipe what a lower one has just set.
    for (const Track* track : shown)
        for (const Entry& entry : track->playing)
            if (entry.playback.delay <= 0)
                getSkeleton().rest(*entry.playback.animation);
    for (auto track = shown.rbegin(); track != shown.rend(); ++track)
        applyTrack(**track);
}

bool Animator::isOccupied(int index) const {
    return index >= 0 && index < getTrackCount() && !tracks[index].playing.empty();
}

Animator::Track& Animator::openTrack(int index) {
    if (index < 0)
        throw std::out_of_range("A skeleton has no negative tracks");
    // Opening track 4 when there are two adds 2, 3 and 4, and leaves 2 and 3 empty.
    if (index >= getTrackCount())
        tracks.resize(index + 1);
    return tracks[index];
}

Playback Animator::makeFadeOut(float duration) {
    Playback fadeOut(nothing, PlayMode::once);
    fadeOut.mixDuration = duration;
    fadeOut.cyclesReported = 1; // Nobody hears of its end.
    return fadeOut;
}

// Without a registered mix the duration stays as it was: 0 for an ordinary animation, which makes
// the change instant, and the requested time for a fade-out.
void Animator::lookUpMix(const Playback& previous, Playback& next) const {
    if (const auto mix = mixes.find({previous.animation, next.animation}); mix != mixes.end())
        next.mixDuration = mix->second;
}

Playback& Animator::replace(int index, Playback playback) {
    Track& track = openTrack(index);
    if (!track.playing.empty())
        lookUpMix(track.playing.back().playback, playback);
    // Interrupted entries may fade on under the new one, but report no more events or laps.
    for (Entry& replaced : track.playing)
        replaced.reportsUntil.reset();
    track.queued.clear();
    return track.playing.emplace_back(Entry{playback}).playback;
}

Playback& Animator::append(int index, Playback playback, float delay) {
    Track& track = openTrack(index);
    if (track.playing.empty())
        return replace(index, playback).setDelay(delay);

    const Playback& previous = (track.queued.empty() ? track.playing : track.queued).back().playback;
    const bool afterFadeOut = previous.animation == &nothing;
    // The empty animation of a fade-out has duration 0, so its end is taken from the length of the
    // fade.
    const double previousEnd = afterFadeOut ? previous.mixDuration : previous.cycleEnd();
    // The time is tested as well because a fade-out counts as finished from its first moment.
    if (delay <= 0 && track.queued.empty() && previous.isFinished() && previous.time >= previousEnd)
        return replace(index, playback);

    lookUpMix(previous, playback);
    Entry& entry = track.queued.emplace_back(Entry{playback});
    if (delay > 0) {
        entry.startsAt = delay;
    } else {
        // The fade-in is timed to end with the cycle: after a one-shot of 1 s with a mix of 0.2 s,
        // the new entry starts at 0.8, and the old one may report up to 1.0. A mix longer than
        // that gives a negative start, which counts as already reached.
        entry.startsAt = previousEnd - playback.mixDuration;
        entry.letsFinishAt = previousEnd;
    }
    return entry.playback;
}

void Animator::advanceTrack(int index, double dt) {
    Track& track = tracks[index];
    if (track.playing.empty())
        return;
    // The step is cut at each handover, so that a chain of entries keeps its rhythm whatever the frame time.
    while (!track.queued.empty()) {
        Entry& current = track.playing.back();
        const Entry& next = track.queued.front();
        // With 0.1 s left and a step of 0.5 s, the track moves by 0.1, and the new entry then
        // joins for the remaining 0.4. A time scale of 0 makes the wait infinite, which holds the
        // queue.
        const double wait = current.playback.secondsUntil(next.startsAt);
        if (wait > dt)
            break;
        stepTrack(index, wait, next.startsAt);
        dt -= wait;
        current.reportsUntil = next.letsFinishAt;
        // Splicing moves the list node itself, so a reference that queue returned stays valid.
        track.playing.splice(track.playing.end(), track.queued, track.queued.begin());
    }
    stepTrack(index, dt, 0);

    const Playback& current = track.playing.back().playback;
    if (current.animation == &nothing && current.weight() >= 1 && track.queued.empty())
        track.playing.clear();
}

/// The current entry ends up at `leastTime` or later, however the division that found `dt` was rounded.
void Animator::stepTrack(int index, double dt, double leastTime) {
    std::list<Entry>& playing = tracks[index].playing;
    for (Entry& entry : playing)
        entry.playback.advance(dt);
    Playback& current = playing.back().playback;
    // Falling short by a rounding error would leave the end of a cycle unreported when the next
    // entry takes over there.
    current.time = std::max(current.time, leastTime);

    // An entry is gone once a later one has fully faded in.
    auto firstKept = std::prev(playing.end());
    while (firstKept != playing.begin() && firstKept->playback.weight() < 1)
        --firstKept;
    for (; playing.begin() != firstKept; playing.pop_front()) {
        Entry& gone = playing.front();
        if (gone.reportsUntil)
            gone.playback.report(*gone.reportsUntil, index, notices);
        // applyAnimations no longer rests this entry once it is gone, so what it alone keyed would
        // stay stuck in its last pose.
        getSkeleton().rest(*gone.playback.animation);
    }

    for (Entry& fading : playing)
        if (fading.reportsUntil)
            fading.playback.report(std::min(fading.playback.time, *fading.reportsUntil), index, notices);
    current.report(current.time, index, notices);
}

void Animator::applyTrack(const Track& track) {
    for (auto entry = track.playing.begin(); entry != track.playing.end(); ++entry) {
        const float time = entry->playback.poseTime();
        for (const Timeline& timeline : entry->playback.animation->timelines) {
            // A later entry blends over what it keys itself; all else has to fade by its own weight.
            float weight = entry->playback.weight();
            // Under a later entry at weight 0.25, a property which that entry does not key is
            // applied at 0.75 of this one's weight. A property that both key gets this one's full
            // weight, and the later entry then blends over it by 0.25.
            for (auto later = std::next(entry); later != track.playing.end(); ++later)
                if (!later->playback.animation->overrides(timeline))
                    weight *= 1 - later->playback.weight();
            getSkeleton().apply(timeline, time, weight);
        }
    }
}

// The list is taken whole first, so a listener may call advance again: new notices go into a fresh
// list. A notice points into the animation's events, not into a track, so it survives the clearing
// of its track.
void Animator::deliverNotices() {
    // Listeners are called through copies, as a running one may replace itself.
    for (const Playback::Notice& notice : std::exchange(notices, {})) {
        if (notice.event && eventListener)
            EventListener{eventListener}(*notice.event);
        else if (!notice.event && completeListener)
            CompleteListener{completeListener}(notice.track);
    }
}

} // namespace torvane
