/*
 * Keeps the catalogue of types, groups and sounds, and owns the sounds that are active. A request
 * to play finds its catalogue entry, passes the overall cap and the group's check, and becomes a
 * `GameSound` that is listed once `play` gives it an id. Switches and volumes of a type are stored
 * in its shared struct, then applied to that type's active sounds. Calls for one sound look it up
 * by id.
 */
#include "core/AudioManager.h"

#include "core/AudioEngineEncap.h"
#include "core/AudioGroup.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <stdexcept>

namespace torvane {

namespace {

/// Music is streamed as it plays, not loaded beforehand.
constexpr std::string_view streamedExtension = ".mp3";

} // namespace

// Ready means that the engine reports a voice limit above zero. Otherwise the log tells of it, and
// the manager is still constructed.
AudioManager::AudioManager() : engineReady(AudioEngineEncap::lazyInit()) {
    if (engineReady)
        logDebug("AUDIO MANAGER IS UP AND RUNNGING");
    else
        logError("PROBLEM WITH AUDIO ENGINE!!");
}

// The engine falls silent and shuts down while the sounds still exist. The members go afterwards
// in reverse order, so `activeSounds` is freed before the types and groups.
AudioManager::~AudioManager() {
    AudioEngineEncap::stopAll();
    AudioEngineEncap::end();
}

void AudioManager::createSoundType(soundTypes type, float baseVolume, bool mute, bool pause, bool stop,
                                   std::string extension) {
    // Each struct has its own allocation, so the pointers kept in catalogue entries stay good
    // while the vector grows. Searches run from the front: a second struct for the same type would
    // never be found.
    typeStructs.push_back(std::make_unique<soundTypeStruct>(
        soundTypeStruct{type, 1.0f, baseVolume, mute, pause, stop, std::move(extension)}));
}

void AudioManager::createAudioGroup(const std::string& name, bool stopOldest, int maxCount, float minDelay) {
    // Searches run from the front, so the newest group of a name is the one found.
    audioGroups.insert(audioGroups.begin(), std::make_unique<AudioGroup>(*this, name, stopOldest, maxCount, minDelay));
}

GameSoundDefault* AudioManager::createGameSoundDefault(const std::string& name, float volume, bool loop,
                                                       soundTypes type, std::string_view groupName) {
    // A group name that matches none leaves the sound without a group, and so without a group's
    // limits.
    const auto group = std::ranges::find(audioGroups, groupName, &AudioGroup::name);
    // A map does not move its entries, so the returned pointer stays good as more are added.
    // Creating a name again overwrites the entry in place, and holders of the earlier pointer see
    // the new values.
    GameSoundDefault& entry = soundDefaults[name];
    entry = {.name = name,
             .initialName = name,
             .volume = volume,
             .loop = loop,
             .soundType = getSoundTypeStruct(type),
             .audioGroup = group != audioGroups.end() ? group->get() : nullptr};
    // The type must have been created by now, because its extension is read here.
    if (entry.soundType->extension != streamedExtension)
        preloadWithDefault(&entry);
    return &entry;
}

void AudioManager::preloadWithDefault(const GameSoundDefault* entry) {
    AudioEngineEncap::preload(entry->fileName());
}

int AudioManager::playSoundWithDefaultName(std::string_view name) {
    const auto entry = soundDefaults.find(name);
    if (entry == soundDefaults.end())
        throw std::out_of_range("the sound catalogue has no \"" + std::string(name) + "\"");
    return playSoundWithDefault(&entry->second);
}

int AudioManager::playSoundWithDefault(const GameSoundDefault* entry) {
    // The cap is tested first because `addSound` has effects: it may stop a sound and start the
    // group's delay. With 32 sounds active the request ends before the group is asked, even if
    // that group would have made room.
    if (activeSounds.size() >= maxActiveSounds || (entry->audioGroup && !entry->audioGroup->addSound()))
        return noAudioId;

    auto sound = std::make_unique<GameSound>(*this, *entry);
    const int audioId = sound->play();
    // A sound that gets no id is freed on return. Its group has already accepted it by then, so a
    // delay started there keeps running.
    if (audioId != noAudioId)
        pushBackSoundToVector(std::move(sound));
    return audioId;
}

// The result is a list of its own, so callers can stop the sounds in it while `activeSounds`
// changes.
std::vector<GameSound*> AudioManager::getGameSound(soundTypes type) const {
    std::vector<GameSound*> found;
    for (const auto& sound : activeSounds)
        if (sound->soundType->type == type)
            found.push_back(sound.get());
    return found;
}

GameSound* AudioManager::getGameSound(int audioId) const {
    const auto found = std::ranges::find(activeSounds, audioId, &GameSound::audioId);
    return found != activeSounds.end() ? found->get() : nullptr;
}

soundTypeStruct* AudioManager::getSoundTypeStruct(soundTypes type) const {
    const auto found = std::ranges::find(typeStructs, type, &soundTypeStruct::type);
    return found != typeStructs.end() ? found->get() : nullptr;
}

// The type must exist, as in the three setters that follow. Clearing the switch brings back none
// of the sounds it stopped.
void AudioManager::setStop(soundTypes type, bool stop) {
    getSoundTypeStruct(type)->stop = stop;
    if (stop)
        stopAll(type);
}

void AudioManager::setPause(soundTypes type, bool pause) {
    // The switch changes before the sounds do, because `resume` leaves a sound paused while its
    // type is.
    getSoundTypeStruct(type)->pause = pause;
    std::ranges::for_each(getGameSound(type), pause ? &GameSound::pause : &GameSound::resume);
}

void AudioManager::setMute(soundTypes type, bool mute) {
    // `refreshVolume` is given no value, so the new setting has to be stored before it runs.
    getSoundTypeStruct(type)->mute = mute;
    std::ranges::for_each(getGameSound(type), &GameSound::refreshVolume);
}

void AudioManager::setTypeVolume(soundTypes type, float volume) {
    getSoundTypeStruct(type)->volume = volume;
    std::ranges::for_each(getGameSound(type), &GameSound::refreshVolume);
}

void AudioManager::stopAll(soundTypes type) {
    std::ranges::for_each(getGameSound(type), &GameSound::stop);
}

void AudioManager::stopAll() {
    // Each `stop` must take its sound off the list, or this loop would not end.
    while (!activeSounds.empty())
        activeSounds.back()->stop();
}

// No type's switch changes here, so the pause reaches just the sounds that are active now.
void AudioManager::pauseAll() {
    std::ranges::for_each(activeSounds, &GameSound::pause);
}

void AudioManager::resumeAll() {
    std::ranges::for_each(activeSounds, &GameSound::resume);
}

void AudioManager::setExclusiveVolumeAll(float factor) {
    for (const auto& sound : activeSounds)
        sound->setExclusiveVolume(factor);
}

void AudioManager::stop(int audioId) {
    if (GameSound* sound = getGameSound(audioId))
        sound->stop();
}

void AudioManager::pause(int audioId) {
    if (GameSound* sound = getGameSound(audioId))
        sound->pause();
}

void AudioManager::resume(int audioId) {
    if (GameSound* sound = getGameSound(audioId))
        sound->resume();
}

void AudioManager::setExclusiveVolume(int audioId, float factor) {
    if (GameSound* sound = getGameSound(audioId))
        sound->setExclusiveVolume(factor);
}

float AudioManager::getExclusiveVolume(int audioId) const {
    const GameSound* sound = getGameSound(audioId);
    return sound ? sound->exclusiveVolume : 0;
}

void AudioManager::setLoop(int audioId, bool loop) {
    if (GameSound* sound = getGameSound(audioId))
        sound->setLoop(loop);
}

bool AudioManager::isLoop(int audioId) const {
    const GameSound* sound = getGameSound(audioId);
    return sound && sound->loop;
}

float AudioManager::getDuration(int audioId) const {
    const GameSound* sound = getGameSound(audioId);
    return sound ? sound->getDuration() : 0;
}

float AudioManager::getCurrentTime(int audioId) const {
    const GameSound* sound = getGameSound(audioId);
    return sound ? sound->getCurrentTime() : 0;
}

void AudioManager::setCurrentTime(int audioId, float seconds) {
    if (GameSound* sound = getGameSound(audioId))
        sound->setCurrentTime(seconds);
}

// This leaves `maxActiveSounds` alone: with an engine limit of 64 the manager still refuses a 33rd
// sound.
void AudioManager::setMaxAudioInstance(int count) {
    AudioEngineEncap::setMaxAudioInstance(count);
}

void AudioManager::uncache(const std::string& fileName) {
    AudioEngineEncap::uncache(fileName);
}

void AudioManager::uncacheAll() {
    AudioEngineEncap::uncacheAll();
}

void AudioManager::pushBackSoundToVector(std::unique_ptr<GameSound> sound) {
    activeSounds.push_back(std::move(sound));
}

// The order of the remaining sounds is kept, which `AudioGroup` needs to find its oldest. The
// pointer must not be used afterwards; one that is not listed changes nothing.
void AudioManager::removeSoundFromVector(const GameSound* sound) {
    std::erase_if(activeSounds, [sound](const auto& listed) { return listed.get() == sound; });
}

} // namespace torvane
