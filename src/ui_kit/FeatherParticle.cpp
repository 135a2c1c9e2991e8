/*
 * Throws light scraps upwards in a wide fan and pulls them back with gravity and a negative radial
 * acceleration. PausePanel starts its confetti from these settings and then overwrites several of
 * them.
 */
#include "ui_kit/FeatherParticle.h"

#include "engine/base/Random.h"

namespace torvane {

FeatherParticle* FeatherParticle::create(int min, int max, float size, ColorF startColor, std::string_view texture) {
    return make<FeatherParticle>(min, max, size, startColor, texture);
}

// A size of 50 starts at 30 to 70 and ends at 10 to 190. The confetti takes its speed from here,
// 1.5 times 500, and keeps the gravity, life and duration, so changing those alters it too.
void FeatherParticle::init(int min, int max, float size, ColorF startColor, std::string_view texture) {
    ParticleSystem::init(texture, {.total = randomInt(min, max),
                                   .duration = 0.1f,
                                   .rate = 500,
                                   .life = 7,
                                   .angle = {90, 100},
                                   .speed = {500, 50},
                                   .gravity = {0, -500},
                                   .radialAcceleration = {-500, 50},
                                   .positionVariance = {20, 20},
                                   .startSize = {size, size / 2.5f},
                                   .endSize = {2 * size, 1.8f * size},
                                   .startColor = startColor,
                                   .endColor = startColor,
                                   .startSpin = {0, 360},
                                   .space = ParticleSpace::relative,
                                   .autoRemove = true});
}

} // namespace torvane
