#pragma once

#include "engine/particles/ParticleSystem.h"

namespace torvane {

/// The ball of white smoke in which something appears or changes. It removes itself.
class PoofParticle : public ParticleSystem {
public:
    static PoofParticle* create(int total, float duration, float rate, float life, Varied speed) {
        return make<PoofParticle>(total, duration, rate, life, speed);
    }
    void init(int total, float duration, float rate, float life, Varied speed);
};

} // namespace torvane
