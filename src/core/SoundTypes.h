#pragma once

#include <string>

namespace torvane {

enum soundTypes { e_sfx, e_music, e_otherSound };

/// What a play request answers when nothing plays.
inline constexpr int noAudioId = -1;
/// What it answers when the sound waits for its type to be unpaused.
inline constexpr int waitingAudioId = -2;

/// The settings shared by all sounds of one type.
struct soundTypeStruct {
    soundTypes type;
    /// The player's volume, 0 to 1.
    float volume;
    /// The type's fixed place in the mix.
    float baseVolume;
    /// Sounds run on, in silence.
    bool mute;
    /// Sounds are paused, and new ones wait.
    bool pause;
    /// Sounds are stopped, and new ones refused.
    bool stop;
    std::string extension;
};

} // namespace torvane
