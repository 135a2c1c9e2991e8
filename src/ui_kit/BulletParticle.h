#pragma once

#include "engine/particles/ParticleSystem.h"

namespace torvane {

/// The sparks of a shot or an impact: one burst of `min` to `max` particles, which removes itself.
class BulletParticle : public ParticleSystem {
public:
    static BulletParticle* create(int min, int max, ColorF startColor, std::string_view texture);
    void init(int min, int max, ColorF startColor, std::string_view texture);
};

} // namespace torvane
