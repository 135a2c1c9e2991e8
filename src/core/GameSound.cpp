/*
 * Ties one catalogue sound to its instance in the audio engine. The type's stop and pause flags
 * decide whether `play` refuses, waits or starts, and `resume` starts what waited. Volume and loop
 * changes reach the engine only while there is an instance; otherwise the fields keep them for
 * `start`.
 */
#include "core/GameSound.h"

#include "core/AudioEngineEncap.h"
#include "core/AudioManager.h"

namespace torvane {

GameSound::GameSound(AudioManager& manager, const GameSoundDefault& entry)
    : GameSoundDefault(entry), manager(manager) {}

int GameSound::play() {
    if (soundType->stop)
        return noAudioId;
    if (soundType->pause)
        audioId = waitingAudioId;
    else
        start();
    return audioId;
}

void GameSound::start() {
    audioId = AudioEngineEncap::play2d(fileName(), loop, engineVolume(soundType->mute));
    // Without an instance nothing would ever finish, so the callback that removes this sound is
    // set only for a real one.
    if (hasInstance())
        AudioEngineEncap::setFinishCallback(audioId,
                                            [this](int, const std::string&) { manager.removeSoundFromVector(this); });
}

void GameSound::pause() {
    AudioEngineEncap::pause(audioId);
}

void GameSound::resume() {
    if (soundType->pause)
        return;
    if (audioId == waitingAudioId)
        start();
    else
        AudioEngineEncap::resume(audioId);
}

void GameSound::stop() {
    if (hasInstance())
        AudioEngineEncap::stop(audioId);
    // This frees the object, so it must come last: no member may be touched afterwards.
    manager.removeSoundFromVector(this);
}

void GameSound::setExclusiveVolume(float factor) {
    exclusiveVolume = factor;
    refreshVolume();
}

void GameSound::refreshVolume() {
    setMute(soundType->mute);
}

void GameSound::setMute(bool mute) {
    if (hasInstance())
        AudioEngineEncap::setVolume(audioId, engineVolume(mute));
}

void GameSound::setLoop(bool shouldLoop) {
    loop = shouldLoop;
    if (hasInstance())
        AudioEngineEncap::setLoop(audioId, loop);
}

float GameSound::getDuration() const {
    return AudioEngineEncap::getDuration(audioId);
}

float GameSound::getCurrentTime() const {
    return AudioEngineEncap::getCurrentTime(audioId);
}

void GameSound::setCurrentTime(float seconds) {
    AudioEngineEncap::setCurrentTime(audioId, seconds);
}

// The factors multiply: 0.5, 0.5, 1 and 0.8 give 0.2. Muting changes none of them.
float GameSound::engineVolume(bool mute) const {
    return mute ? 0 : volume * exclusiveVolume * soundType->baseVolume * soundType->volume;
}

} // namespace torvane
