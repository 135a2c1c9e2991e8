#pragma once

#include "engine/particles/ParticleSystem.h"

namespace torvane {

/// Feathers or scraps thrown up to drift down: one burst of `min` to `max` particles, which removes itself.
class FeatherParticle : public ParticleSystem {
public:
    static FeatherParticle* create(int min, int max, float size, ColorF startColor, std::string_view texture);
    void init(int min, int max, float size, ColorF startColor, std::string_view texture);
};

} // namespace torvane
