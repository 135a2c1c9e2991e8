/*
 * Puffs white smoke in all directions, each particle swelling from almost nothing to 50 while it
 * fades to transparent.
 */
#include "ui_kit/PoofParticle.h"

namespace torvane {

// Unlike the other bursts, the count is exact rather than random. Duration times rate should cover
// it: 0.1 seconds at 200 has room for 20. Start and end spin vary separately, so particles turn by
// different amounts and either way.
void PoofParticle::init(int total, float duration, float rate, float life, Varied speed) {
    ParticleSystem::init("smoke_white.png", {.total = total,
                                             .duration = duration,
                                             .rate = rate,
                                             .life = life,
                                             .angle = {0, 360},
                                             .speed = speed,
                                             .positionVariance = {5, 5},
                                             .startSize = {0, 5},
                                             .endSize = 50,
                                             .startColor = opaqueWhite,
                                             .endColor = {1, 1, 1, 0},
                                             .startSpin = {0, 180},
                                             .endSpin = {0, 180},
                                             .space = ParticleSpace::relative,
                                             .autoRemove = true});
}

} // namespace torvane
