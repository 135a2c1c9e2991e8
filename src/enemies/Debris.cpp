/*
 * Turns a description of debris into a particle effect and puts it into the stage's particle
 * layer. `scatter` picks the effect by kind, and `placeParticles` positions any effect, including
 * those made elsewhere.
 */
#include "enemies/Debris.h"

#include "objects/Stage.h"
#include "ui_kit/ExplosionParticle.h"
#include "ui_kit/FeatherParticle.h"

namespace torvane {

ParticleSystem* Debris::scatter(Vec2 where) const {
    constexpr float straightUp = 90;
    if (!picture)
        return nullptr;
    // Feathers take neither `speed` nor `spread`.
    if (kind == feathers)
        return placeParticles(FeatherParticle::create(minCount, maxCount, size, color, picture), where);
    return placeParticles(
        ExplosionParticle::create(minCount, maxCount, size, color, picture, speed, straightUp, spread), where);
}

ParticleSystem* placeParticles(ParticleSystem* particles, Vec2 where) {
    particles->setPosition(where);
    return stage::layer(stage::Layer::stuffParticle)->addChild(particles);
}

} // namespace torvane
