#pragma once

#include "engine/audio/SampleCache.h"
#include "engine/audio/Voice.h"

#include <span>

namespace torvane {

/// Adds the playing effects to the sound on its way to the device. The game thread steers; the device's thread mixes.
class EffectMixer {
public:
    /// Plays from the voice's time, in place of what had this id.
    void start(int id, std::shared_ptr<const SampleCache::Samples> samples, const Voice& voice);
    /// Takes over volume, loop and pause.
    void adjust(int id, const Voice& voice);
    void stop(int id);

    void mixInto(std::span<std::int16_t> output);

private:
    struct Effect {
        std::shared_ptr<const SampleCache::Samples> samples;
        std::size_t cursor = 0; ///< in frames
        Voice voice;

        bool isOver() const { return cursor >= samples->frames(); }
    };

    std::mutex mutex;
    std::map<int, Effect> effects;
    std::vector<float> sum;
};

} // namespace torvane
