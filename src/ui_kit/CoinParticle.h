#pragma once

#include "engine/particles/ParticleSystem.h"

namespace torvane {

/// The sparkle of a pickup or a reward: one burst of `min` to `max` particles, which removes itself.
class CoinParticle : public ParticleSystem {
public:
    static CoinParticle* create(int min, int max, bool followsTime, ColorF startColor, std::string_view texture);
    void init(int min, int max, bool followsTime, ColorF startColor, std::string_view texture);

    void update(float dt) override;

    /// When false it keeps real speed in slow motion.
    bool followsTimeScale = true;
};

} // namespace torvane
