#include "enemies/Target.h"

#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"

namespace torvane {
namespace {

constexpr Breed practiceTarget{"target", e_instantDamage, {Debris::chunks, "target_particle.png", 5, 10, 70}, "pop"};

constexpr ParticleSettings poof{
    .total = 100,
    .duration = 0.02f,
    .rate = 1000,
    .life = 0.5f,
    .angle = {0, 360},
    .speed = {200, 50},
    .positionVariance = {50, 50},
    .startSize = {100, 10},
    .endSize = {200, 50},
    .startColor = opaqueWhite,
    .endColor = {1, 1, 1, 0},
    .startSpin = {0, 180},
    .endSpin = {0, 180},
    .space = ParticleSpace::relative,
    .autoRemove = true,
};

} // namespace

void Target::init(VariationEnum, std::string_view movementName) {
    define(practiceTarget, movementName);
    looks = {"bodySprite"};
    Node* picture = addStill("bodySprite");
    picture->setScale(0.95f, 1.05f);
    picture->runAction(
        forever(sequence(easeSineInOut(scaleTo(0.5f, 1.05f, 0.95f)), easeSineInOut(scaleTo(0.5f, 0.95f, 1.05f)))));

    playSound("poof");
    addChild(ParticleSystem::create("smoke_white.png", poof));
}

} // namespace torvane
