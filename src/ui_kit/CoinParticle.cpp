/*
 * Throws a ring of sparkles outwards that shrink as they go, and lets them run either on game time
 * or on real time. The choice is stored in init and read again at each update.
 */
#include "ui_kit/CoinParticle.h"

#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace torvane {

CoinParticle* CoinParticle::create(int min, int max, bool followsTime, ColorF startColor, std::string_view texture) {
    return make<CoinParticle>(min, max, followsTime, startColor, texture);
}

void CoinParticle::init(int min, int max, bool followsTime, ColorF startColor, std::string_view texture) {
    followsTimeScale = followsTime;
    // With no gravity and equal start and end colours, only the size changes: from 10 to 20 at
    // birth down to 0 to 10.
    ParticleSystem::init(texture, {.total = randomInt(min, max),
                                   .duration = 0.5f,
                                   .rate = 10000,
                                   .life = 0.5f,
                                   .angle = {0, 360},
                                   .speed = {600, 200},
                                   .positionVariance = {20, 20},
                                   .startSize = {15, 5},
                                   .endSize = {5, 5},
                                   .startColor = startColor,
                                   .endColor = startColor,
                                   .startSpin = {0, 360},
                                   .space = ParticleSpace::relative,
                                   .autoRemove = true});
}

void CoinParticle::update(float dt) {
    // Dividing undoes the slowdown: at scale 0.25 a step of 0.004 becomes 0.016 again. The scale
    // must not be zero.
    ParticleSystem::update(followsTimeScale ? dt : dt / director().getFrameTimeScale());
}

} // namespace torvane
