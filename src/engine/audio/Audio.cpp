/*
 * Keeps the record of playing sounds, each a Voice with a clock, and passes changes on to the
 * device when one is open. play() finds the file, measures it and enters a voice under a new id;
 * update() moves the clocks and takes out what has ended. The steering calls change the record
 * first and then hand the device the whole voice, so the record stays the authority. All of it
 * lives in one static State without a lock, so these calls belong on one thread.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundLength.h"
#include "engine/files/Files.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace torvane::audio {

namespace {

constexpr int defaultVoiceLimit = 32;

struct Sound {
    Voice voice;
    FinishCallback onFinish;
};

struct State {
    std::unique_ptr<SoundDevice> device;
    std::map<int, Sound> sounds;
    std::map<std::string, float> lengths;
    int nextId = 0;
    int voiceLimit = defaultVoiceLimit;
};

State& state() {
    static State instance;
    return instance;
}

// The pointer holds until this sound is erased; adding or removing others does not move it.
Sound* find(int id) {
    const auto sound = state().sounds.find(id);
    return sound == state().sounds.end() ? nullptr : &sound->second;
}

/// The ids of the sounds that pass a test, for loops that end sounds.
std::vector<int> idsWhere(auto test) {
    // The ids are copied out because stop() and finish callbacks change the map, which would break
    // a loop running over it.
    std::vector<int> ids;
    for (const auto& [id, sound] : state().sounds)
        if (test(sound.voice))
            ids.push_back(id);
    return ids;
}

template <class T>
void set(int id, T Voice::*field, T value) {
    if (Sound* sound = find(id)) {
        sound->voice.*field = value;
        if (state().device)
            state().device->adjust(id, sound->voice);
    }
}

template <class T>
T get(int id, T Voice::*field) {
    // An unknown id gives 0 or false, not the defaults of Voice: its volume reads 0, not 1.
    const Sound* sound = find(id);
    return sound ? sound->voice.*field : T{};
}

/// The full path; a file that is missing is reported.
std::string locate(std::string_view file) {
    // An empty name also gives an empty path, but is not reported.
    std::string path = files::fullPath(file);
    if (path.empty() && !file.empty())
        files::reportMissing(file);
    return path;
}

// Measured once per path until uncached. If soundLength() throws, nothing is stored.
float lengthOf(const std::string& path) {
    if (!state().lengths.contains(path))
        state().lengths.emplace(path, soundLength(files::readText(path), path));
    return state().lengths.at(path);
}

// NaN fails the comparison and becomes 0 as well.
float clampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

bool openDevice() {
    if (!state().device)
        state().device = SoundDevice::open();
    return state().device != nullptr;
}

// Sounds are stopped while the device is still there to hear of it. nextId is left alone, so ids
// stay unique after a reopening.
void shutDown() {
    uncacheAll();
    state().device.reset();
    state().voiceLimit = defaultVoiceLimit;
}

void update(float realDt) {
    for (auto& [id, sound] : state().sounds) {
        Voice& voice = sound.voice;
        if (!voice.paused)
            voice.time += realDt;
        // The overshoot is kept, so loops do not drift: 2.1 s into a 2 s sound becomes 0.1. A
        // looping voice thus stays below its duration and is not collected below.
        if (voice.loop)
            voice.time = std::fmod(voice.time, voice.duration);
    }
    // The device is not told: it lags a buffer behind and plays the tail out by itself.
    for (int id : idsWhere([](const Voice& voice) { return !voice.paused && voice.time >= voice.duration; })) {
        // Taken out before its callback runs, so the callback finds the id inactive and its voice
        // free for a new play(). An earlier callback may have stopped this sound already; then the
        // node is empty and is skipped.
        const auto ended = state().sounds.extract(id);
        if (ended && ended.mapped().onFinish)
            ended.mapped().onFinish(id, ended.mapped().voice.path);
    }
}

int play(std::string_view file, bool loop, float volume) {
    const std::string path = locate(file);
    if (path.empty() || std::ssize(state().sounds) >= state().voiceLimit)
        return noSound;
    // Measured before an id is taken, so a broken file that throws leaves no trace in the state.
    const Voice voice{.path = path, .duration = lengthOf(path), .volume = clampVolume(volume), .loop = loop};
    const int id = state().nextId++;
    state().sounds[id].voice = voice;
    if (state().device)
        state().device->start(id, voice);
    return id;
}

void setFinishCallback(int id, FinishCallback callback) {
    if (Sound* sound = find(id))
        sound->onFinish = std::move(callback);
}

// The callback is dropped with the entry, uncalled. The device hears only of ids that were active.
void stop(int id) {
    if (state().sounds.erase(id) > 0 && state().device)
        state().device->stop(id);
}

void pause(int id) {
    set(id, &Voice::paused, true);
}

void resume(int id) {
    set(id, &Voice::paused, false);
}

void stopAll() {
    // Starts from the first entry each time, since stop() erases the one it was given.
    while (!state().sounds.empty())
        stop(state().sounds.begin()->first);
}

void pauseAll() {
    // Looping over the map itself is fine here: pausing changes entries but adds and removes none.
    for (const auto& [id, sound] : state().sounds)
        pause(id);
}

void resumeAll() {
    for (const auto& [id, sound] : state().sounds)
        resume(id);
}

bool isActive(int id) {
    return find(id) != nullptr;
}

void setVolume(int id, float volume) {
    set(id, &Voice::volume, clampVolume(volume));
}

float getVolume(int id) {
    return get(id, &Voice::volume);
}

void setLoop(int id, bool loop) {
    set(id, &Voice::loop, loop);
}

bool isLoop(int id) {
    return get(id, &Voice::loop);
}

void setCurrentTime(int id, float time) {
    if (Sound* sound = find(id)) {
        // Set to its full duration, a sound that is neither paused nor looping finishes at the
        // next update(). The device gets start() because adjust() does not move the position.
        sound->voice.time = std::clamp(time, 0.0f, sound->voice.duration);
        if (state().device)
            state().device->start(id, sound->voice);
    }
}

float getCurrentTime(int id) {
    return static_cast<float>(get(id, &Voice::time));
}

float getDuration(int id) {
    return get(id, &Voice::duration);
}

// A lower limit stops nothing; play() refuses until enough sounds have ended.
void setVoiceLimit(int limit) {
    state().voiceLimit = limit;
}

int getVoiceLimit() {
    return state().voiceLimit;
}

bool preload(std::string_view file) {
    const std::string path = locate(file);
    if (!path.empty() && state().device)
        state().device->preload(path);
    return !path.empty();
}

void uncache(std::string_view file) {
    const std::string path = files::fullPath(file);
    // Stopped before the samples are forgotten. The path comes from fullPath(), so a missing file
    // goes unreported.
    for (int id : idsWhere([&](const Voice& voice) { return voice.path == path; }))
        stop(id);
    state().lengths.erase(path);
    if (state().device)
        state().device->forget(path);
}

void uncacheAll() {
    stopAll();
    state().lengths.clear();
    if (state().device)
        state().device->forgetAll();
}

} // namespace torvane::audio
