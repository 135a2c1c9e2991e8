/*
 * Shows a still picture that wobbles without end, and greets its arrival with a puff of smoke and
 * a sound, all set up in init.
 */
#include "enemies/Target.h"

#include "core/Game.h"
#include "ui_kit/PoofParticle.h"

namespace torvane {
namespace {

constexpr Breed practiceTarget{"target", e_instantDamage, {Debris::chunks, "target_particle.png", 5, 10, 70}, "pop"};

ParticleSystem* createPoofParticle() {
    ParticleSystem* smoke = PoofParticle::create(100, 0.02f, 1000, 0.5f, {200, 50});
    smoke->settings.positionVariance = {50, 50};
    smoke->settings.startSize = {100, 10};
    smoke->settings.endSize = {200, 50};
    return smoke;
}

} // namespace

void Target::init(VariationEnum, std::string_view movementName) {
    define(practiceTarget, movementName);
    looks = {"bodySprite"};
    Node* picture = addStill("bodySprite");
    picture->setScale(0.95f, 1.05f);
    // Starts from the tall shape set above and returns to it each second, so the loop has no jump.
    // One side shrinks as the other grows, which keeps the area nearly the same.
    picture->runAction(
        forever(sequence(easeSineInOut(scaleTo(0.5f, 1.05f, 0.95f)), easeSineInOut(scaleTo(0.5f, 0.95f, 1.05f)))));

    playSound("poof");
    addChild(createPoofParticle());
}

} // namespace torvane
