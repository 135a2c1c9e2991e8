/*
 * Lays the playing effects over the 16-bit sound already in the output buffer. Each effect pairs
 * shared samples with a cursor and a copy of its voice; start(), adjust() and stop() change them
 * under the same mutex that mixInto() holds while it reads them and moves the cursors. An effect
 * that has played out stays in the map, silent, until the next start() sweeps it away.
 */
#include "engine/audio/EffectMixer.h"

#include <algorithm>
#include <cmath>

namespace torvane {

namespace {

constexpr float fullScale = 32767;
constexpr float softLimit = 0.8f * fullScale;

/// Rounds off the peaks of a loud battle, which plain clipping would turn into crackle.
std::int16_t limit(float sample) {
    constexpr float headroom = fullScale - softLimit;
    // Up to 26213.6 a sample passes unchanged. Above, tanh stays within 1, so the result stays
    // within 32767 and the cast cannot overflow: 32767 itself becomes 26213.6 + 6553.4 * 0.76,
    // about 31204.
    const float excess = std::abs(sample) - softLimit;
    if (excess > 0)
        sample = std::copysign(softLimit + headroom * std::tanh(excess / headroom), sample);
    return static_cast<std::int16_t>(sample);
}

} // namespace

void EffectMixer::start(int id, std::shared_ptr<const SampleCache::Samples> samples, const Voice& voice) {
    // Seconds to frames: 0.5 s is frame 22050.
    const auto cursor = static_cast<std::size_t>(voice.time * SampleCache::sampleRate);
    const std::scoped_lock lock(mutex);
    // Freed here rather than while mixing, where a wait for the allocator would be heard.
    std::erase_if(effects, [](const auto& entry) { return entry.second.isOver(); });
    effects[id] = {std::move(samples), cursor, voice};
}

void EffectMixer::adjust(int id, const Voice& voice) {
    const std::scoped_lock lock(mutex);
    // The cursor stays where it is; the time in the voice is not looked at.
    if (const auto effect = effects.find(id); effect != effects.end())
        effect->second.voice = voice;
}

void EffectMixer::stop(int id) {
    const std::scoped_lock lock(mutex);
    effects.erase(id);
}

void EffectMixer::mixInto(std::span<std::int16_t> output) {
    const std::scoped_lock lock(mutex);
    // Summed as floats, so that loud effects together do not wrap round.
    sum.assign(output.begin(), output.end());
    for (auto& [id, effect] : effects) {
        if (effect.voice.paused)
            continue;
        const SampleCache::Samples& samples = *effect.samples;
        for (std::size_t i = 0; i + SampleCache::channels <= sum.size() && !effect.isOver();) {
            const std::int16_t* frame = &samples.values[effect.cursor * samples.channels];
            // The remainder gives a mono effect's channel 0 to both sides.
            for (int channel = 0; channel < SampleCache::channels; ++channel)
                sum[i++] += frame[channel % samples.channels] * effect.voice.volume;
            // Wrapping inside the loop lets a short effect repeat within one buffer.
            if (++effect.cursor == samples.frames() && effect.voice.loop)
                effect.cursor = 0;
        }
    }
    std::ranges::transform(sum, output.begin(), limit);
}

} // namespace torvane
