// What the rest of the level asks of the flock: to switch birds, to hold still, and to leave.

#include "player/Player.h"

#include "core/Events.h"
#include "core/Game.h"
#include "core/SpecialLevels.h"
#include "objects/Motion.h"
#include "player/FlockEvents.h"
#include "player/Tookan.h"
#include "ui_kit/PoofParticle.h"

namespace torvane {
namespace {

constexpr float parkingHeight = -10000;
constexpr float flyOffTime = 2;
constexpr float flyOffTopSpeed = 50 * speedUnit;

} // namespace

void Player::addEventListenerTookanChanged() {
    listen(events::tookanChanged, [this](int index) {
        pickTookan(index);
        getFlyingTookan()->playLetsGoSound();
        particleLayer->addChild(createPoofParticle())->setScale(4);
    });
}

void Player::pickTookan(int index) {
    Tookan* leaving = getFlyingTookan();
    leaving->setPositionY(parkingHeight);
    leaving->isFlying = false;
    leaving->idle();
    leaving->setVisible(false);
    leaving->setInvulnerable(true);

    Tookan* coming = tookans.at(index);
    coming->setPosition({});
    coming->isFlying = true;
    coming->setVisible(true);
    coming->setInvulnerable(false);
    currentTookanIndex = index;
}

ParticleSystem* Player::createPoofParticle() {
    // Birds are switched at a hundredth of the normal pace, where these three milliseconds last 0.3 s.
    return PoofParticle::create(30, 0.001f, 30000, 0.003f, {15000, 10});
}

void Player::addLockListeners() {
    listen(events::forceTouchBegin, [this] { forceTouchBegin(); });
    listen(events::forceTouchEnd, [this] { forceTouchEnd(); });
    listen(events::disableMove, [this] {
        canMove = isSlowMotionEnabled = false;
        // A lesson waits for the player in slow motion, but the final boss's cut scenes must play on.
        if (slowed && game().currentLevel == bossRushLevel)
            speedTimeUp();
    });
    listen(events::enableMove, [this](const std::optional<Vec2>& target) {
        steerTarget = target.value_or(steerTarget);
        canMove = isSlowMotionEnabled = true;
    });
    listen(events::disableShoot, [this] { canShoot = false; });
    listen(events::enableShoot, [this] { canShoot = true; });
}

void Player::addEventListenerLevelComplete() {
    listen(events::levelComplete,
           [this](int seconds) { runAction(after(static_cast<float>(seconds), [this] { flyOff(); })); });
}

void Player::flyOff() {
    touchListener->enabled = false;
    forgetFingers();
    isLevelRunning = false;
    slowed = false;
    setSlowMotionTo(1);

    if (game().currentLevel != bossRushLevel)
        getFlyingTookan()->playHappySound();
    for (Tookan* bird : tookans) {
        bird->setInvulnerable(true);
        bird->idle();
    }

    // The camera stops and lets the flock race away.
    runAction(tween(flyOffTime, 1, 0, [this](float scrolling, float dt) {
        game().scrollSpeedFactor = scrolling;
        setPositionX(getPositionX() + dt * (1 - scrolling) * flyOffTopSpeed);
    }));
    runAction(after(flyOffTime, [] { dispatch(events::showWinScreen); }));
}

} // namespace torvane
