#pragma once

#include "engine/scene/Timers.h"

#include <string>

namespace torvane {

class AudioManager;

/// A family of sounds with a limit on how many sound at once and on how closely they follow each other.
class AudioGroup {
public:
    AudioGroup(AudioManager& manager, std::string name, bool stopOldest, int maxCount, float minDelay);

    /// Whether one more sound may start. Making room for it may stop the group's oldest.
    bool addSound();

    const std::string name;

private:
    void setDelayRunning(bool running) { delayRunning = running; }

    AudioManager& manager;
    /// When the group is full: stop its oldest sound, or else refuse the new one.
    bool stopOldest;
    int maxCount;
    /// In game time, so slow motion stretches it.
    float minDelay;
    bool delayRunning = false;
    Timers timers;
};

} // namespace torvane
