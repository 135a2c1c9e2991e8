/*
 * Moves a cow from calm through a transition to a charge, swapping its body, its picture and its
 * movement on the way. A calm cow's death sends `cowRage`, and calm cows with the same `spawnId`
 * answer with `rageNow`. When the transition has played, `charge` starts the new movement and a
 * timer that ends in `Explosion`.
 */
#include "enemies/ErectingCow.h"

#include "core/Game.h"
#include "objects/B2Component.h"
#include "ui_kit/PoofParticle.h"

namespace torvane {
namespace {

constexpr Breed cow{"erectingCow", e_instantDamage, {Debris::chunks, "steak_particle.png", 5, 10, 100}, "moo_splat"};

/// Carries the calm cow that has died.
constexpr Event<const ErectingCow*> cowRage{"cowRage"};

// All three animations go by this name, so flashing and removal find whichever is shown.
constexpr const char* look = "bodyAnimation";
constexpr float rageLifeTime = 10;

ParticleSystem* createPoofParticle() {
    return PoofParticle::create(70, 0.05f, 1000, 0.5f, {50, 10});
}

} // namespace

void ErectingCow::init(VariationEnum, std::string_view) {
    define(cow, "AINormal");
    diesOnBirds = true;
    looks = {look};
    addLoop(look);
    listen(cowRage, [this](const ErectingCow* dead) {
        // The sender is still listening when its own event goes out, so it has to leave itself
        // out.
        if (dead->spawnId == spawnId && dead != this && !isRaging)
            rageNow();
    });
}

void ErectingCow::sendEventToOtherCows() {
    dispatch(cowRage, this);
}

void ErectingCow::rageNow() {
    isRaging = true;
    setObjectHp(2 * maxHp);
    replaceBody("stage2");
    replaceLook(
        AnimationComponent::createMainAnimation(this, "bodyAnimationTransition", {.onDone = [this] { charge(); }}));
    // It stands still until `charge` adds the next movement. This must use the old `aiName`, which
    // `charge` then overwrites.
    removeComponent(aiName);
}

void ErectingCow::charge() {
    replaceLook(AnimationComponent::createMainAnimation(this, "bodyAnimationRage"));
    if (game().isMemoryGame)
        return;

    setRageLifeTime();
    poofNow();
    replaceBody("stage3");
    aiName = "AIRage";
    addMovement();
}

void ErectingCow::setRageLifeTime() {
    runAction(after(rageLifeTime, [this] { Explosion(); }));
}

void ErectingCow::poofNow() {
    placeParticles(createPoofParticle(), getPosition())->setScale(4);
}

void ErectingCow::replaceBody(const char* bodyKey) {
    removeComponent(bodyName);
    B2Component* body = B2Component::createBody(this, bodyKey);
    // Renamed from its stage, as `physics` and `burstAt` look for `bodyName`.
    body->setName(bodyName);
    addComponent(body);
}

void ErectingCow::replaceLook(AnimationComponent* animation) {
    removeComponent(look);
    animation->setName(look);
    addComponent(animation);
}

void ErectingCow::die() {
    if (!isRaging)
        sendEventToOtherCows();
    // Cancels the rage timer, which could otherwise set off a second explosion.
    stopAllActions();
    Explosion();
}

// The timer comes here without passing through `update` or `die`, so the updates are stopped here
// as well; a later loss of hit points could otherwise kill the cow again.
void ErectingCow::Explosion() {
    stopListening(cowRage);
    unscheduleUpdate();
    Enemy::Explosion();
}

} // namespace torvane
