#pragma once

#include "core/GameSound.h"
#include "core/SoundTypes.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// Plays the sounds of the catalogue by name, and decides which may start: by how many are sounding, by the limits
/// of their group and by the switches of their type.
class AudioManager {
public:
    static constexpr std::size_t maxActiveSounds = 32;

    AudioManager();
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // The catalogue. Types and groups come before the sounds that name them.
    void createSoundType(soundTypes type, float baseVolume, bool mute, bool pause, bool stop, std::string extension);
    void createAudioGroup(const std::string& name, bool stopOldest, int maxCount, float minDelay);
    GameSoundDefault* createGameSoundDefault(const std::string& name, float volume, bool loop, soundTypes type,
                                             std::string_view groupName);
    void preloadWithDefault(const GameSoundDefault* entry);
    const std::map<std::string, GameSoundDefault, std::less<>>& getSoundDefaults() const { return soundDefaults; }

    /// Answers the sound's audio id, `waitingAudioId` while its type is paused, or `noAudioId` when it is refused.
    /// A name that the catalogue lacks throws `std::out_of_range`.
    int playSoundWithDefaultName(std::string_view name);
    int playSoundWithDefault(const GameSoundDefault* entry);

    /// The sounds that play, are paused or wait, oldest first.
    const std::vector<std::unique_ptr<GameSound>>& getActiveSounds() const { return activeSounds; }
    std::vector<GameSound*> getGameSound(soundTypes type) const;
    GameSound* getGameSound(int audioId) const;

    // One type.
    soundTypeStruct* getSoundTypeStruct(soundTypes type) const;
    void setStop(soundTypes type, bool stop);
    void setPause(soundTypes type, bool pause);
    void setMute(soundTypes type, bool mute);
    void setTypeVolume(soundTypes type, float volume);
    void stopAll(soundTypes type);

    // All sounds.
    void stopAll();
    void pauseAll();
    /// Sounds of a paused type stay paused.
    void resumeAll();
    void setExclusiveVolumeAll(float factor);

    // One sound. An id that names none is ignored, and reads as zero or false.
    void stop(int audioId);
    void pause(int audioId);
    void resume(int audioId);
    void setExclusiveVolume(int audioId, float factor);
    float getExclusiveVolume(int audioId) const;
    void setLoop(int audioId, bool loop);
    bool isLoop(int audioId) const;
    float getDuration(int audioId) const;
    float getCurrentTime(int audioId) const;
    void setCurrentTime(int audioId, float seconds);

    // The audio engine's own limit and cache.
    void setMaxAudioInstance(int count);
    void uncache(const std::string& fileName);
    void uncacheAll();

    void pushBackSoundToVector(std::unique_ptr<GameSound> sound);
    /// Frees the sound.
    void removeSoundFromVector(const GameSound* sound);

private:
    bool engineReady = false;
    std::map<std::string, GameSoundDefault, std::less<>> soundDefaults;
    /// A group whose name is taken over stays alive for the entries that have it.
    std::vector<std::unique_ptr<AudioGroup>> audioGroups;
    std::vector<std::unique_ptr<soundTypeStruct>> typeStructs;
    std::vector<std::unique_ptr<GameSound>> activeSounds;
};

} // namespace torvane
