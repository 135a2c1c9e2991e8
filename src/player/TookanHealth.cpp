// How a bird is hurt, healed and lost.

#include "player/Tookan.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/SlowMotionAction.h"
#include "objects/Stage.h"
#include "player/Effects.h"
#include "player/FlockEvents.h"
#include "player/Player.h"
#include "ui_kit/ShaderEffect.h"

#include <box2d/b2_body.h>

#include <algorithm>

namespace torvane {
namespace {

constexpr int blinkTag = 1;
constexpr float mourningTime = 1;
constexpr float heartsPerStrength = 10;

/// A bird cries out when it is hit at full health, and then at every fiftieth lost, however long the pain goes on.
bool deservesACry(float healthBefore, float healthAfter) {
    constexpr int marks = 50;
    // The margin lets a bird whose health is a rounding error short of 1 still count as unhurt.
    if (healthBefore > 0.99999f)
        return true;
    for (int index = 1; index < marks; ++index) {
        const float mark = static_cast<float>(index) / marks;
        // The product is zero or negative when the two values lie on either side of the mark, or
        // one lies on it. From 0.51 to 0.49 the mark 0.50 gives 0.01 * -0.01, so the bird cries;
        // from 0.515 to 0.505 no mark is crossed.
        if ((healthBefore - mark) * (healthAfter - mark) <= 0)
            return true;
    }
    return false;
}

} // namespace

void Tookan::update(float dt) {
    if (!body)
        return;
    body.place(skeleton->boneToWorld("anchor"));
    // The factor 60 makes the damage count per sixtieth of a second: a frame of 1/30 s takes it
    // twice, so the loss per second does not hang on the frame rate.
    updateHpAfterDamage(dotDamage() * dt * 60);

    // Health stays at or below zero on later frames, and isDead keeps the event and the sound from
    // being repeated.
    if (normalizedHp <= 0 && !isDead) {
        isDead = true;
        dispatch(events::tookanDied, tookanNumber);
        playDeathSound();
    }
}

void Tookan::BeginContact(GameObject* other, b2Contact*) {
    // An instant hit is charged here, at the touch. A continuous source is only noted, and stays
    // in contacts until EndContact() takes it out.
    if (other->damageType == e_instantDamage)
        updateHpAfterDamage(other->damage);
    else if (other->damageType == e_continuousDamage)
        contacts.push_back(other);
}

void Tookan::EndContact(GameObject* other, b2Contact*) {
    std::erase(contacts, other);
}

void Tookan::updateHpAfterDamageByTestMode(float amount, bool) {
    if (amount == 0)
        return;
    const float before = normalizedHp;
    // Health is a share of the full amount: 5 damage on 100 hitpoints takes 0.05. It may fall
    // below zero here, which update() reads as death.
    normalizedHp -= amount / hitpoints;

    dispatch(events::tookanDamaged);
    if (deservesACry(before, normalizedHp))
        playDamageSound();
    if (amount > 0) {
        // The same action is used for each hit, so a tint still running is stopped before it
        // starts afresh.
        skeleton->stopActionByTag(damageTintTag);
        skeleton->runAction(damageTintAction, damageTintTag);
    }
}

void Tookan::initializeDamageTintAction() {
    damageTintAction = tween(1, 0.9f, 0, [this](float redness) {
        // Made when the tint first runs, so a bird that is never hit needs no effect.
        if (!reddenEffect)
            reddenEffect = ShaderEffect::redden(skeleton);
        reddenEffect->glProgramState->setUniform(ShaderEffect::redness, redness);
    });
}

void Tookan::setInvulnerable(bool on) {
    // Counts overlapping requests: with two in force the first release leaves 1, and the body
    // stays disabled until the second. The lower bound keeps a surplus release from cancelling a
    // later request.
    invulnerableCount = std::max(0, invulnerableCount + (on ? 1 : -1));
    // Box2D does not allow this while the world is stepping, so it must not be reached from a
    // contact callback.
    body.get()->SetEnabled(invulnerableCount == 0);
}

void Tookan::heal(const HealRequest& request) {
    if (isDead)
        return;
    if (!healingParticle)
        initHealingParticle();

    // Other kinds of request add no health, but can still play the sound and the hearts below.
    if (request.kind == HealRequest::fromHeart || request.kind == HealRequest::fromMedic)
        normalizedHp += request.amount;
    normalizedHp = std::min(normalizedHp, 1.0f);

    if (request.strength > 0) {
        playSound("healing_sound");
        // Strength sets only the size of the burst, not the health gained: 0.5 asks for 5 hearts.
        healingParticle->settings.total = static_cast<int>(request.strength * heartsPerStrength);
        healingParticle->start();
    }
}

void Tookan::initHealingParticle() {
    healingParticle = ParticleSystem::create("heart_particle.png", {.duration = 0.1f,
                                                                    .rate = 500,
                                                                    .life = {1, 0.25f},
                                                                    .angle = {90, 10},
                                                                    .speed = {150, 20},
                                                                    .positionVariance = {50, 50},
                                                                    .startSize = {75, 20},
                                                                    .endSize = ParticleSettings::sameAsStart,
                                                                    .startColor = opaqueWhite,
                                                                    .endColor = opaqueWhite,
                                                                    .space = ParticleSpace::grouped});
    // Kept still until heal() has set the number of hearts and starts it.
    healingParticle->stop();
    healingParticle->setPosition(getPosition());
    // The bird must already have a parent that holds the particle layer, which is why this waits
    // for the first healing.
    getParent()->getChildByName(Player::particleLayerName)->addChild(healingParticle.get());
}

/// Any bird of the squad has died: a second of grace for all of them.
void Tookan::mourn() {
    runAction(realTime(forever(blink(1, 10))), blinkTag);
    runAction(sequence(call([this] { setInvulnerable(true); }), after(mourningTime, [this] {
                           setInvulnerable(false);
                           stopActionByTag(blinkTag);
                           // The blink can be cut off while the bird is hidden, so visibility is
                           // set anew: a flying bird is shown, a parked one is not.
                           setVisible(isFlying);
                       })));
    effects::showExplosion("feather_explosion_%d.png", 0.06f, stage::fromWorld(getWorldPosition()));
}

} // namespace torvane
