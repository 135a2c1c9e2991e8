/*
 * Sets up a short cone of sparks through the engine's particle system: create passes its arguments
 * on to init, which picks the particle count at random and fixes the rest of the look.
 */
#include "ui_kit/BulletParticle.h"

#include "engine/base/Random.h"

namespace torvane {

BulletParticle* BulletParticle::create(int min, int max, ColorF startColor, std::string_view texture) {
    return make<BulletParticle>(min, max, startColor, texture);
}

// Pairs are a value and its variance, so the angle {180, 50} spans 130 to 230 degrees. A rate of
// 2000 over 0.2 seconds leaves room for 400 particles, which a larger max would not raise.
void BulletParticle::init(int min, int max, ColorF startColor, std::string_view texture) {
    ParticleSystem::init(texture, {.total = randomInt(min, max),
                                   .duration = 0.2f,
                                   .rate = 2000,
                                   .life = 0.2f,
                                   .angle = {180, 50},
                                   .speed = {200, 100},
                                   .gravity = {0, -50},
                                   .startSize = {5, 2},
                                   .endSize = ParticleSettings::sameAsStart,
                                   .startColor = startColor,
                                   .endColor = {1, 0.9f, 0.5f, 0.4f},
                                   .rotateToDirection = true,
                                   .space = ParticleSpace::relative,
                                   .autoRemove = true});
}

} // namespace torvane
