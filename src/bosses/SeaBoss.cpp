/*
 * Builds a boss out of named limbs and runs his fight as tagged actions, so that each part of it
 * can be stopped by itself. Stages 1, 2 and 4 begin in startNormalStage, which brings him to his
 * corner and only there makes him vulnerable and lets him shoot; stage 3 merely adds the sweep of
 * the gun to a fight already under way. act watches his hit points and starts the changes. The
 * changes to stages 2 and 4 are scripts during which he can't be hurt, and tailPeriod, which the
 * scripts alter, is picked up by the endless wagging of the tail.
 */
#include "bosses/SeaBoss.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "objects/Motion.h"
#include "objects/Stage.h"
#include "player/Bullet.h"

#include <array>

namespace torvane {
namespace {

// Indexed by VariationEnum, so the order must be the same as there.
constexpr std::array objectNames{"seaBoss", "seaBossFinal"};

// Tags of actions that run on the boss himself, even where they move a limb or the whirlpool.
constexpr int shootingTag = 0;
constexpr int bobTag = 1;
constexpr int sweepTag = 7;
constexpr int whirlpoolTag = 8;
constexpr int toCornerTag = 9;
/// The entry and the changes of stage.
constexpr int scriptTag = 10;

// The name is also the key by which the limb is looked up again later, for moving, shooting and
// flashing.
struct Limb {
    const char* name;
    const char* picture;
    Vec2 position;
    Vec2 anchor{0.5f, 0.5f};
};

constexpr Limb gunHand{"gunHand", "seaBoss_leftHand.png", {-80, 0}, {0.9f, 0.5f}};
constexpr Limb tail{"tail", "seaBoss_tail.png", {100, 0}, {0.1f, 0.4f}};
constexpr Limb fin{"fin", "seaBoss_fin.png", {-50, 180}};
constexpr Limb wavingHand{"rigthHand", "seaBoss_rightHand.png", {150, 0}, {0.2f, 0.7f}};
constexpr Limb mouth{"mouth", "seaBoss_mouth.png", {-60, -40}};
constexpr Limb eyesWhite{"eyesWhite", "seaBoss_eyes_white.png", {-100, -10}};
constexpr Limb eyesBlack{"eyesBlack", "seaBoss_eyes_black.png", {-100, -10}};
constexpr Limb brow{"brow", "seaBoss_brow.png", {-100, 3}};

/// From the gun hand's anchor.
constexpr Vec2 muzzle{-320, 12};
constexpr float gunSweep = 20;
constexpr float shotInterval = 0.25f;
constexpr Vec2 recoil{50, 0};
constexpr float bulletSpeed = 5;
constexpr float bulletLifeTime = 5;

constexpr float lowestHeight = 100;
// Seconds for half a wag, so a calm wag takes 1 second and the fastest 0.1.
constexpr float calmTailPeriod = 0.5f;
constexpr float whirlingTailPeriod = 0.15f;
constexpr float fastestTailPeriod = 0.05f;
constexpr float pupilReach = 20;
constexpr int secondsToResults = 5;

} // namespace

void SeaBoss::init(VariationEnum kind, std::string_view movementName) {
    variation = kind;
    // Needed before the sprites are added, as the first wag is timed by it.
    tailPeriod = calmTailPeriod;
    define({objectNames.at(kind), e_instantDamage, plumage, "hiveWild_splat"}, movementName);
    // Lasts through the entry, until he has reached his corner and opens fire.
    invulnerable = true;
    addSpritesAndAnimations();
    addBossHpBarListener();
    runAction(sequence(flyIn(), after(1.5f, [this] { startNormalStage(1); })), scriptTag);
    startIdleHover();
}

// --- His looks

void SeaBoss::addSpritesAndAnimations() {
    const auto add = [this](const Limb& limb) {
        Sprite* sprite = addTrimming(limb.name, limb.picture, limb.position);
        sprite->setAnchorPoint(limb.anchor);
        return sprite;
    };
    add(gunHand)->setRotation(-gunSweep);
    add(tail)->setRotation(15);
    // Finds the tail by its name, so the tail must have been added by now.
    createTailAction();
    looks = {"bodySprite"};
    addStill("bodySprite");
    add(fin);
    add(wavingHand)
        ->runAction(forever(sequence(easeSineInOut(rotateTo(0.75f, 20)), easeSineInOut(rotateTo(0.75f, 0)))));
    add(mouth)->runAction(forever(sequence(easeSineInOut(scaleTo(1, 1, 0.8f)), easeSineInOut(scaleTo(1, 1, 1)))));
    add(eyesWhite)->setScale(1.1f);
    Sprite* pupils = add(eyesBlack);
    pupils->runAction(everyFrame([this, pupils](float) { followFlockWithPupils(*pupils); }));
    add(brow);
}

// Runs one wag and then calls itself, rather than repeating one action forever, because an action
// keeps the duration it was built with. The two turns of -15 and 15 degrees cancel out, so the
// tail doesn't drift from wag to wag.
void SeaBoss::createTailAction() {
    const auto stroke = [this](float length, float degrees) {
        return parallel(easeSineInOut(scaleTo(tailPeriod, length, 1)), easeSineInOut(rotateBy(tailPeriod, degrees)));
    };
    if (Node* wagging = getChildByName(tail.name))
        wagging->runAction(sequence(stroke(0.5f, -15), stroke(1, 15), call([this] { createTailAction(); })));
}

void SeaBoss::followFlockWithPupils(Node& pupils) const {
    if (!stage::flock())
        return;
    // At the boss's own height the pupils reach their full 20 after 1300 units. Straight below him
    // y is -1 and the distance grows to 2800.
    const Vec2 toFlock = stage::flockPosition() - getPosition();
    // They travel less far downwards.
    const float distanceAtFullReach = std::max(1300.0f, 1300 - 1500 * toFlock.normalized().y);
    // A flock 650 to the left at his height moves the pupils by 10, to x = -110. The limits keep x
    // from going below -120 and y from rising above 0.
    const Vec2 gaze = eyesBlack.position + toFlock * (pupilReach / distanceAtFullReach);
    pupils.setPosition(std::max(gaze.x, eyesBlack.position.x - pupilReach), std::min(gaze.y, 0.0f));
}

void SeaBoss::damageEffect() {
    Boss::damageEffect();
    for (const Limb& limb : {gunHand, tail, fin, wavingHand, mouth, eyesWhite, brow, eyesBlack})
        if (Node* sprite = getChildByName(limb.name))
            sprite->runAction(hitFlash());
}

// --- Fighting

void SeaBoss::startNormalStage(int number) {
    stage = number;
    stageChanging = false;
    // The idle hover and the bobbing would otherwise work against the move to the corner.
    stopTags({bobTag, rockingTag, hoverTag});
    startUpAndDownMove();
    if (number >= 3)
        startHandWave(number);
    else
        turnGunHand(0);
}

void SeaBoss::startUpAndDownMove() {
    const Size view = visibleSize();
    // Runs only on arrival in the corner. The swing leads from lowestHeight to the top of the view
    // and back in 3 seconds.
    const auto fight = [this, swing = Vec2{0, view.height - lowestHeight}] {
        startShooting();
        invulnerable = false;
        runAction(forever(sequence(easeSineInOut(moveBy(1.5f, swing)), easeSineInOut(moveBy(1.5f, -swing)))), bobTag);
    };
    runAction(sequence(easeSineInOut(moveTo(1, {view.width - 200, lowestHeight})), call(fight)), toCornerTag);
}

void SeaBoss::startHandWave(int number) {
    // Stage 4 sweeps more slowly: 3 seconds there and back, against 2 in stage 3.
    const float stroke = number == 4 ? 1.5f : 1;
    const IntervalPtr sweep =
        sequence(easeSineOut(rotateTo(stroke, gunSweep)), easeSineOut(rotateTo(stroke, -gunSweep)));
    // The action runs on the boss and is only aimed at the hand, so that changeToStage can stop it
    // by sweepTag.
    runAction(forever(targeted(getChildByName(gunHand.name), sweep)), sweepTag);
}

void SeaBoss::turnGunHand(float degrees) {
    getChildByName(gunHand.name)->runAction(easeSineInOut(rotateTo(0.5f, degrees)));
}

void SeaBoss::startShooting() {
    Node* hand = getChildByName(gunHand.name);
    if (!hand)
        return;
    // All three parts start together and the longest takes shotInterval, so there are four shots a
    // second. The two moves are equal and opposite, to bring the hand back to its place by the
    // next shot.
    runAction(forever(parallel(call([this] { shootBullet(); }), targeted(hand, easeSineOut(moveBy(0.1f, recoil))),
                               targeted(hand, easeSineOut(moveBy(shotInterval, -recoil))))),
              shootingTag);
}

void SeaBoss::shootBullet() {
    const Node* hand = getChildByName(gunHand.name);
    if (!hand)
        return;
    const float direction = toRadians(mirrorHeading(hand->getRotation()));
    // The muzzle is given for a gun that points left. When direction is pi, straight left, the
    // added pi makes a full turn and the offset stays as it is.
    const Vec2 from = stage::fromWorld(convertToWorldSpace(hand->getPosition() + muzzle.rotated(direction + pi)));
    const Value& shot = entry("bullet");
    Bullet::create(from, bulletSpeed, direction, bulletLifeTime, "shot_big_2.png", shot["type"].asString())->damage =
        shot["damage"].asFloat();
    playSound("gun_shot");
}

// --- From one stage to the next

void SeaBoss::act() {
    // The stage number changes only at the end of the script, so stageChanging keeps the script
    // from being started again in the meantime.
    if (stage == 1 && isDownTo(0.75f) && !stageChanging)
        changeToStage(2);
    // Stage 3 needs no script: it starts at once, on top of the shooting and bobbing, and the
    // whirlpool left from the change to stage 2 goes. One heavy hit can also meet the next
    // condition in the same call.
    if (stage == 2 && isDownTo(0.5f)) {
        stage = 3;
        startHandWave(stage);
        closeWhirlpool();
    }
    if (stage == 3 && isDownTo(0.25f) && !stageChanging)
        changeToStage(4);
}

void SeaBoss::changeToStage(int number) {
    stageChanging = true;
    invulnerable = true;
    // Stopping toCornerTag as well matters if he is still on his way: on arrival he would start to
    // shoot and become vulnerable in the middle of the script.
    stopTags({bobTag, shootingTag, sweepTag, toCornerTag});
    turnGunHand(-gunSweep);

    const auto turnTo = [](float degrees) { return easeSineInOut(rotateTo(0.5f, Vec3{0, degrees, 0})); };
    const auto lash = [this](float period) {
        tailPeriod = period;
        // The period falls from 0.5 to 0.05 and passes 0.15 late in the 4 seconds. This runs on
        // every step, so the check for a whirlpool keeps it to one.
        if (period < whirlingTailPeriod && !whirlpool)
            addWhirlpool();
    };
    const auto calmDown = [this](float period) { tailPeriod = period; };
    // The next stage starts 8 seconds in: 0.5 + 1 + 0.5 + 4 + 2. He turns back while already
    // moving to his corner.
    runAction(sequence(delay(0.5f), easeSineInOut(moveTo(1, visibleSize().center() + Vec2{100, 0})), turnTo(180),
                       tween(4, calmTailPeriod, fastestTailPeriod, lash),
                       tween(2, fastestTailPeriod, calmTailPeriod, calmDown),
                       call([this, number] { startNormalStage(number); }), turnTo(0)),
              scriptTag);
}

void SeaBoss::addWhirlpool() {
    const Vec2 middle = visibleSize().center();
    whirlpool = stage::background()->addChild(Node::create(), "whirlpool");
    whirlpool->setPosition(middle);
    whirlpool->addChild(createWhirlpoolParticle());

    const auto driftAgainstFlock = [this, middle](float) {
        // With the flock 200 above the middle, the whirlpool lies 50 below it.
        if (whirlpool && stage::flock())
            whirlpool->setPositionY(middle.y + (middle.y - stage::flockPosition().y) / 4);
    };
    runAction(everyFrame(driftAgainstFlock), whirlpoolTag);
}

ParticleSystem* SeaBoss::createWhirlpoolParticle() {
    // 75 particles a second that live for 2 seconds make up the total of 150, so the stream
    // doesn't run dry. Each circles inwards from a radius of about 350 to about 20 while it fades
    // in.
    return ParticleSystem::create(
        "smoke_white.png",
        {.total = 150,
         .duration = ParticleSettings::endless,
         .rate = 75,
         .life = 2,
         .angle = {0, 30},
         .orbit = ParticleOrbit{.startRadius = {350, 60}, .endRadius = {20, 10}, .degreesPerSecond = {360, 30}},
         .startSize = {250, 100},
         .endSize = 0,
         .startColor = {1, 1, 1, 0},
         .endColor = {1, 1, 1, 0.5f},
         .startSpin = {0, 360},
         .endSpin = {0, 360},
         .space = ParticleSpace::relative});
}

void SeaBoss::closeWhirlpool() {
    if (whirlpool)
        whirlpool->runAction(sequence(scaleTo(1, 0), removeSelf()));
    stopAllActionsByTag(whirlpoolTag);
    // Cleared at once, though the node takes a second to shrink, so that the change to stage 4 can
    // add a new one.
    whirlpool = nullptr;
}

void SeaBoss::Explosion() {
    // A beam can kill him in the middle of a script, which must not go on without him.
    stopAllActionsByTag(scriptTag);
    // The whirlpool is a child of the background, not of the boss, so it has to be closed
    // separately.
    closeWhirlpool();
    Boss::Explosion();
    if (variation == e_seaBossFinal)
        handOver(events::sendFinalBoss);
    else
        dispatch(events::levelComplete, secondsToResults);
}

} // namespace torvane
