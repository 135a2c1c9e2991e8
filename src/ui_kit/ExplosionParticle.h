#pragma once

#include "engine/particles/ParticleSystem.h"

namespace torvane {

/// The tumbling debris of a dying enemy: one burst of `min` to `max` particles, which removes itself.
class ExplosionParticle : public ParticleSystem {
public:
    static ExplosionParticle* create(int min, int max, float size, ColorF startColor, std::string_view texture,
                                     float speed, float angle, float angleVariance);
    void init(int min, int max, float size, ColorF startColor, std::string_view texture, float speed, float angle,
              float angleVariance);
};

} // namespace torvane
