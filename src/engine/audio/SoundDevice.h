#pragma once

#include "engine/audio/EffectMixer.h"
#include "engine/audio/SampleCache.h"
#include "engine/audio/Voice.h"

#include <memory>

namespace torvane {

/// Makes voices audible. It only follows orders: when a sound has ended is decided by the clock of the game.
/// Music is streamed, one piece at a time; a new piece silences the one before.
class SoundDevice {
public:
    /// Null, after a warning, when there is no device.
    static std::unique_ptr<SoundDevice> open();

    SoundDevice();
    ~SoundDevice();

    /// Plays from the voice's time, in place of what had this id.
    void start(int id, const Voice& voice);
    /// Takes over volume, loop and pause.
    void adjust(int id, const Voice& voice);
    void stop(int id);

    void preload(const std::string& path);
    void forget(const std::string& path) { samples.forget(path); }
    void forgetAll() { samples.clear(); }

private:
    struct Music;

    SampleCache samples;
    EffectMixer effects;
    std::unique_ptr<Music> music;
};

} // namespace torvane
