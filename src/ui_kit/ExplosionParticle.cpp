/*
 * Hurls spinning pieces that grow while they fall. The caller chooses size, speed and direction,
 * and init derives the spreads from them, so one set of proportions serves small and large bursts.
 */
#include "ui_kit/ExplosionParticle.h"

#include "engine/base/Random.h"

namespace torvane {

ExplosionParticle* ExplosionParticle::create(int min, int max, float size, ColorF startColor, std::string_view texture,
                                             float speed, float angle, float angleVariance) {
    return make<ExplosionParticle>(min, max, size, startColor, texture, speed, angle, angleVariance);
}

// A size of 20 gives pieces of 10 to 30 that end at 30 to 50, and a speed of 400 gives 360 to 440.
// Emission at 500 for 0.1 seconds has room for about 50 pieces, so a higher max adds none. The
// long life lets gravity carry them far down.
void ExplosionParticle::init(int min, int max, float size, ColorF startColor, std::string_view texture, float speed,
                             float angle, float angleVariance) {
    ParticleSystem::init(texture, {.total = randomInt(min, max),
                                   .duration = 0.1f,
                                   .rate = 500,
                                   .life = 7,
                                   .angle = {angle, angleVariance},
                                   .speed = {speed, 0.1f * speed},
                                   .gravity = {0, -800},
                                   .positionVariance = {20, 20},
                                   .startSize = {size, 0.5f * size},
                                   .endSize = {2 * size, 0.5f * size},
                                   .startColor = startColor,
                                   .endColor = startColor,
                                   .startSpin = {0, 360},
                                   .endSpin = {0, 3600},
                                   .space = ParticleSpace::relative,
                                   .autoRemove = true});
}

} // namespace torvane
