// The five power-ups. Their timers are actions of the flock, so they run in game time and end with the level.

#include "player/Player.h"

#include "core/Events.h"
#include "core/Game.h"
#include "objects/Motion.h"
#include "player/PowerUpFactors.h"
#include "player/Tookan.h"

namespace torvane {

void Player::initPowerUps() {
    listen(events::powerUpAcquired, [this](PowerUpCode code) {
        switch (code) {
        case PowerUpCode::e_doubleCoin:
            return startDoubleCoin();
        case PowerUpCode::e_superTookan:
            return startSuperTookan();
        case PowerUpCode::e_magnet:
            return startMagnet();
        case PowerUpCode::e_invulnerable:
            return startInvulnerable();
        case PowerUpCode::e_slowMotion:
            return startSlowMotion();
        }
    });
}

// The code's number is the timer's tag, so a renewed power-up first stops its own earlier timer.
// Without that the old timer's `apply(false)` would cut the new run short: a magnet taken again
// after 20 of its 25 seconds would end 5 seconds later. A renewal therefore calls `apply(true)`
// twice with no `false` between, which every `apply` has to bear.
void Player::runPowerUp(PowerUpCode code, const std::function<void(bool on)>& apply) {
    const int timerTag = static_cast<int>(code);
    stopAllActionsByTag(timerTag);
    runAction(sequence(call([apply] { apply(true); }), after(durationOf(code), [apply] { apply(false); })), timerTag);
}

void Player::startDoubleCoin() {
    runPowerUp(PowerUpCode::e_doubleCoin, [](bool on) { game().isDoubleCoinActive = on; });
}

void Player::startMagnet() {
    runPowerUp(PowerUpCode::e_magnet, [](bool on) { game().isMagnetActive = on; });
}

void Player::startSuperTookan() {
    runPowerUp(PowerUpCode::e_superTookan, [this](bool on) {
        // The flag has to change first, because `superScale()` reads it for the birds, shield and
        // bubble below.
        game().isSuperTookanActive = on;
        for (Tookan* bird : tookans)
            bird->setScale(superScale());
        for (Node* wrapping : {shield.get(), bubble.get()}) {
            if (wrapping)
                wrapping->setScale(superScale());
        }
    });
}

void Player::startSlowMotion() {
    runPowerUp(PowerUpCode::e_slowMotion, [this](bool on) {
        game().isSlowMotionActive = on;
        // `timeFactor()` reads the flag set just above. While the power-up runs it gives 0.5, so
        // the skeletons play at 1 / 0.5 = 2 times their speed and look unslowed.
        normalTimeScale = timeFactor();
        for (Tookan* bird : tookans)
            bird->setSlowMotion(1 / timeFactor());
        // Time may also run with no finger down, in a cut scene, and must not stay halved then.
        if (moveTouchId != noTouch || (!on && !slowed))
            setSlowMotionTo(normalTimeScale);
    });
}

// A second pickup after 4 seconds raises each count by two in all; the first `false` comes at 10
// seconds and the second at 14, together with the end of the renewed shield.
void Player::startInvulnerable() {
    // The birds count their invulnerabilities, so this half of an earlier shield is left to run out by itself.
    runAction(sequence(call([this] { setAllInvulnerable(true); }),
                       after(durationOf(PowerUpCode::e_invulnerable), [this] { setAllInvulnerable(false); })));
    runPowerUp(PowerUpCode::e_invulnerable, [this](bool on) {
        game().isInvulnerableActive = on;
        on ? raiseShield() : dropShield();
    });
}

void Player::setAllInvulnerable(bool on) {
    for (Tookan* bird : tookans)
        bird->setInvulnerable(on);
}

void Player::raiseShield() {
    constexpr float radius = 110;
    // A renewal calls this while the shield still stands. A second sprite would replace the only
    // reference to the first, and `dropShield` could no longer remove that one.
    if (shield)
        return;
    shield = overLayer->addChild(Sprite::create("invulnerability_shield.png"), "invulnerabilityShield");
    shield->setOpacity(100);

    GameObject* catcher = shield->addChild(GameObject::create());
    catcher->objectType = e_player;
    shieldBody = PhysicsBody(catcher, shield->getWorldPosition());
    shieldBody.addCircle(radius, collision::playerBody);
    // The action belongs to the shield and ends with it. The flock's rotation is turned from
    // degrees to radians with its sign flipped, so 90 becomes about -1.57.
    shield->runAction(
        everyFrame([this](float) { shieldBody.place(shield->getWorldPosition(), -toRadians(getRotation())); }));
}

void Player::dropShield() {
    // The body was made for the catcher, a child of the shield, so it goes before the node does.
    shieldBody.reset();
    overLayer->removeChild(std::exchange(shield, nullptr));
}

} // namespace torvane
