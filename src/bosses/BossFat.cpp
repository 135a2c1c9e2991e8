/*
 * Runs a boss through slow and fast stages by means of tagged actions. `update` finds out when a
 * stage is over, by health in stages 1 and 3 and by time in 2 and 4, and asks for a stop. The
 * ricochet action then brakes him to a standstill and calls `stopStage`, which brings him back to
 * his resting point, from where the next stage starts. Stage 5 has no such end and lasts until he
 * is destroyed. His shields live outside his node, follow him by an action and are removed in
 * `Explosion`.
 */
#include "bosses/BossFat.h"

#include "core/Events.h"
#include "core/Game.h"
#include "enemies/Shield.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "objects/Motion.h"
#include "objects/Stage.h"

#include <array>

namespace torvane {
namespace {

// Indexed by `VariationEnum`, so the order must match.
constexpr std::array objectNames{"bossFat", "bossFatFinal"};

constexpr int shootingTag = 0;
constexpr int ricochetTag = 1;
constexpr int returnTag = 5;
constexpr int uprightTag = 6;

constexpr float shieldOffset = 80;
constexpr float ringRadius = 200;
constexpr float ringInterval = 2;
/// What the speed gains or loses in each frame.
constexpr float speedStep = 10;
constexpr float fastStageSeconds = 10;
/// Averages, in pixels and in degrees a second.
constexpr float returnSpeed = 250;
constexpr float uprightSpeed = 180;
constexpr int secondsToResults = 8;

} // namespace

void BossFat::init(VariationEnum kind, std::string_view movementName) {
    variation = kind;
    define({objectNames.at(kind), e_instantDamage, plumage, "caw_pop"}, movementName);
    invulnerable = true;
    looks = {"bodySprite"};
    addStill("bodySprite");
    addWings();
    addTrimming("shieldSprite", "boss_fat_shield.png", {0, -5});

    if (!game().isMemoryGame) {
        addBossHpBarListener();
        // He can be hurt as soon as he has flown in, two seconds before stage 1. Until then
        // `stage` is 0, which `isStageOver` doesn't count as ending.
        runAction(sequence(flyIn(), call([this] { invulnerable = false; }), after(2, [this] { startSlowStage(1); })));
    }
    startIdleHover();
    startIdleRotation();
}

void BossFat::addWings() {
    for (const float side : {1.0f, -1.0f}) {
        Sprite* wing = addTrimming(side > 0 ? "wingRight" : "wingLeft", "boss_fat_wing.png", {70 * side, 120});
        // Puts the hinge in the picture's corner; the negative scale then mirrors the same picture
        // for the left wing.
        wing->setAnchorPoint(0, 0);
        wing->setScaleX(side);
        wing->runAction(
            forever(sequence(easeSineIn(rotateBy(0.05f, 30 * side)), easeSineOut(rotateBy(0.425f, -30 * side)))));
    }
}

void BossFat::addBody() {
    Boss::addBody();
    leftShield = addShield(-1);
    rightShield = addShield(1);
}

Shield* BossFat::addShield(float side) {
    Shield* shield = Shield::createWithSpriteSheet(Shield::e_shieldInvulnerable, getName());
    stage::layer(stage::Layer::enemies)->addChild(shield);
    // The shield isn't his child, so it may outlast him; the weak reference lets the action notice
    // that.
    const auto follow = [boss = WeakRef<Node>(this), shield, side](float) {
        if (!boss)
            return;
        // The offset is in his own space, so the shields circle him as he spins.
        shield->setPosition(boss->getNodeToParentTransform().apply(Vec2{side * shieldOffset, 0}));
        shield->setRotation(boss->getRotation() + (side > 0 ? 180.0f : 0.0f));
    };
    // Puts the shield in place before its body is created, without waiting for the first frame.
    follow(0);
    shield->runAction(everyFrame(follow));
    shield->createBody(0, 0, 0, "hitBox");
    shield->shieldCollision = Shield::deflectWithRicochet;
    return shield;
}

// --- Fighting

void BossFat::startSlowStage(int number) {
    beginStage(number);
    startRicochetMove(1200, 0.1f);
    startShooting();
}

void BossFat::startFastStage(int number) {
    beginStage(number);
    stageTimer = 0;
    // A slow stage doesn't need to lift this, as `stopStage` does so on arrival.
    invulnerable = true;
    startRicochetMove(4200, 2);
}

void BossFat::beginStage(int number) {
    stage = number;
    stageEnded = false;
    // Rocking, hovering and the flight home would otherwise work against the ricochet for his
    // position and rotation.
    stopTags({ricochetTag, returnTag, uprightTag, rockingTag, hoverTag});
}

void BossFat::startRicochetMove(float topSpeed, float spinFactor) {
    const auto step = [=, this](float dt) {
        if (stopRequested) {
            // At 10 a frame, braking takes 120 frames from 1200 and 420 from 4200. The lower bound
            // makes the speed exactly 0, on which the next test depends.
            moveSpeed = std::max(moveSpeed - speedStep, 0.0f);
            if (moveSpeed == 0)
                stopStage();
        } else if (moveSpeed < topSpeed) {
            moveSpeed += speedStep;
        }
        // The spin follows the speed: 120 degrees a second at 1200 in a slow stage, 8400 at 4200
        // in a fast one.
        setRotation(getRotation() - dt * spinFactor * moveSpeed);
        setPosition(getPosition() + Vec2::fromAngle(moveAngle) * (dt * moveSpeed));
        bounce();
    };
    runAction(everyFrame(step), ricochetTag);
}

void BossFat::bounce() {
    const Vec2 at = getWorldPosition();
    const Vec2 course = Vec2::fromAngle(moveAngle);
    const Size view = visibleSize();
    // He turns only if he is still heading outwards; otherwise he would be turned back again while
    // returning from beyond the edge. Past the left edge a course of 135 degrees becomes 45, and
    // then 50 to 55 with the extra turn below. In a corner the second axis waits for the next
    // frame.
    if ((at.x < 0 && course.x < 0) || (at.x > view.width && course.x > 0))
        moveAngle = pi - moveAngle;
    else if ((at.y < 0 && course.y < 0) || (at.y > view.height && course.y > 0))
        moveAngle = -moveAngle;
    else
        return;
    // A true mirror would send him round the same path for ever.
    moveAngle += toRadians(static_cast<float>(randomInt(5, 10)));
}

void BossFat::startShooting() {
    runAction(forever(after(ringInterval, [this] { shootBullet(); })), shootingTag);
}

void BossFat::shootBullet() {
    const int count = entry("bullet")["number"].asInt();
    for (int i = 0; i < count; ++i) {
        // Spreads the ring evenly, starting from his own tilt: eight bullets would be 45 degrees
        // apart.
        const float direction = 2 * pi * static_cast<float>(i) / static_cast<float>(count) + toRadians(getRotation());
        fireBullet(getPosition() + Vec2::fromAngle(direction) * ringRadius, direction);
    }
    playSound("shroomPoof");
}

// --- From one stage to the next

void BossFat::update(float dt) {
    // `stageEnded` stays set until the next stage begins. Without it, low health would request
    // another stop as soon as `stopStage` had cleared the first.
    if (!stageEnded && isStageOver(dt))
        stopRequested = stageEnded = true;
    Boss::update(dt);
}

bool BossFat::isStageOver(float dt) {
    switch (stage) {
    case 1:
        return isDownTo(0.66f);
    case 3:
        return isDownTo(0.33f);
    case 2:
    case 4:
        stageTimer += dt;
        return stageTimer > fastStageSeconds;
    default:
        return false;
    }
}

void BossFat::stopStage() {
    stopTags({ricochetTag, shootingTag});
    stopRequested = false;
    invulnerable = true;

    const auto arrive = [this] {
        startIdleHover();
        invulnerable = false;
        runAction(after(1, [this] { startNextStage(); }));
    };
    // The duration follows from the distance, so 500 pixels take two seconds.
    const float distance = getPosition().distanceTo(restPoint());
    runAction(sequence(easeSineInOut(moveTo(distance / returnSpeed, restPoint())), call(arrive)), returnTag);

    // He spins on the way he was going, to the tilt from which his rocking starts.
    const float turn = (std::trunc(getRotation() / 360) - 1) * 360 - 5 - getRotation();
    // For a rotation of -800, `turn` is (-2 - 1) * 360 - 5 + 800 = -285, which takes about 1.6
    // seconds. It runs beside the flight home, and `beginStage` cuts off whatever is left of it.
    runAction(
        sequence(easeSineInOut(rotateBy(std::abs(turn) / uprightSpeed, turn)), call([this] { startIdleRotation(); })),
        uprightTag);
}

void BossFat::startNextStage() {
    if (stage % 2 == 1)
        startFastStage(stage + 1);
    else
        startSlowStage(stage + 1);
}

void BossFat::Explosion() {
    // The shields sit in the enemies layer and would stay behind; one that is already broken is
    // null and is skipped.
    for (Node* shield : {leftShield.get(), rightShield.get()})
        if (shield)
            shield->removeFromParent();
    Boss::Explosion();
    if (variation == e_bossFatFinal)
        handOver(events::sendBoss2);
    else
        dispatch(events::levelComplete, secondsToResults);
}

} // namespace torvane
