#pragma once

#include "core/GameSoundDefault.h"

namespace torvane {

class AudioManager;

/// One accepted sound, playing, paused or waiting, with its own copy of its catalogue entry.
/// Its manager frees it when it ends or is stopped, so nobody keeps a pointer to one.
class GameSound : public GameSoundDefault {
public:
    GameSound(AudioManager& manager, const GameSoundDefault& entry);

    /// Answers the new audio id, `waitingAudioId` while the type is paused, or `noAudioId`.
    int play();
    void pause();
    /// Starts a sound that waited. Does nothing while the type is paused.
    void resume();
    /// Also frees the sound.
    void stop();

    void setExclusiveVolume(float factor);
    void refreshVolume();
    /// Sets the volume as if the type's mute flag were `mute`, and stores nothing.
    void setMute(bool mute);
    void setLoop(bool shouldLoop);

    float getDuration() const;
    float getCurrentTime() const;
    void setCurrentTime(float seconds);

    int audioId = noAudioId;

private:
    void start();
    bool hasInstance() const { return audioId >= 0; }
    float engineVolume(bool mute) const;

    AudioManager& manager;
};

} // namespace torvane
