#pragma once

#include "core/SoundTypes.h"

#include <string>

namespace torvane {

class AudioGroup;

/// One entry of the sound catalogue: what every sound started under its name begins as.
struct GameSoundDefault {
    /// Also the file's name, without the type's extension.
    std::string name;
    std::string initialName;
    /// A factor of one playing sound alone, for fades.
    float exclusiveVolume = 1;
    float volume = 1;
    bool loop = false;
    soundTypeStruct* soundType = nullptr;
    /// Null for none.
    AudioGroup* audioGroup = nullptr;

    std::string fileName() const { return name + soundType->extension; }
};

} // namespace torvane
