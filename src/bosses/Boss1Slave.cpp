/*
 * Moves a minion and its collision body. One with a carrier is pinned to a bone in each `update`
 * until it is thrown; from then on `checkEdges` turns it round beyond the edges and sends it at
 * the flock again, until `goBack` draws it home. One without a carrier just runs
 * `startRandomKamikaze`. `isThrown` and `isDying` decide whether `update` or the running actions
 * own the position. There is no body before `createBody`, which needs the node in place first.
 */
#include "bosses/Boss1Slave.h"

#include "core/Game.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/Frames.h"
#include "objects/Motion.h"
#include "objects/Stage.h"

namespace torvane {
namespace {

constexpr float skeletonScale = 2;
constexpr float contactDamage = 300;
/// The throw and each dash.
constexpr int flightTag = 252;

constexpr float throwDistance = 3000;
constexpr float throwSeconds = 5.0f / 6;
/// It is always thrown leftwards, no more steeply than this heading or its mirror image.
constexpr float steepestThrow = 3 * pi / 4;
constexpr float dashDistance = 5000;
constexpr float dashSeconds = 2;
/// How far beyond an edge it turns, and from how far it comes back.
constexpr float turningMargin = 400;
// Must stay below `turningMargin`: put back at 350, the minion is inside the limit of 400 and
// doesn't turn again in the next frame.
constexpr float returningMargin = 350;

/// On its way back it covers this share of what is left in each frame, until it is within reach of its bone.
constexpr float homingShare = 1.0f / 20;
constexpr float hookReach = 20;

} // namespace

void Boss1Slave::init(const Bone* hook, Node* carrier) {
    bone = hook;
    boss = carrier;
    skeleton = addChild(SkeletonNode::create("slave", skeletonScale));
    skeleton->play(0, boss ? "idle" : "kamikaze", PlayMode::loop);
    objectType = e_enemy;
    damageType = e_instantDamage;
    damage = contactDamage;
    scheduleUpdate();
}

void Boss1Slave::createBody() {
    setOff(pi);
    body = PhysicsBody(this, getWorldPosition());
    body.addShape(game().getShapeFile("boss_level1_slave_physicseditor.plist"), "slave", "hitBox", skeletonScale / 2,
                  collision::enemyBodyCollidePlayerBody);
}

void Boss1Slave::update(float) {
    updateOldPosition();
    // While it is thrown or dying its actions move it, and pinning it here would undo them in each
    // frame.
    if (boss && !isThrown && !isDying)
        setPosition(hookPosition());
    // The minus is needed because nodes and bodies count their angles in opposite directions.
    if (body)
        body.place(boss ? skeleton->boneToWorld("anchor") : getWorldPosition(), -toRadians(getRotation()));
}

Vec2 Boss1Slave::hookPosition() const {
    // The bone's position is in the carrier's space, so it goes through world space to reach that
    // of the minion's own parent.
    return getParent()->convertToNodeSpace(boss->convertToWorldSpace(bone->getWorldPosition()));
}

void Boss1Slave::BeginContact(GameObject* other, b2Contact*) {
    if (other->damageType == e_instantDamage && !invulnerable)
        setObjectHp(hp - other->damage);
}

void Boss1Slave::getThrownAndStartKamikaze() {
    // Releases the position from `update`; without it the throw would not be seen.
    isThrown = true;
    const float aim = (stage::flockPosition() - (getPosition() + stage::entities()->getPosition())).angle();
    // Keeps the sign of the aim but raises its size to at least 135 degrees: 20 becomes 135, -30
    // becomes -135, and 170 stays.
    const float heading = std::copysign(std::max(std::abs(aim), steepestThrow), aim);
    runAction(parallel(moveBy(throwSeconds, Vec2::fromAngle(heading) * throwDistance), rotateBy(throwSeconds, 3600)),
              flightTag);
    playSound("whoosh_away");
    startKamikaze();
}

void Boss1Slave::startKamikaze() {
    skeleton->play(0, "kamikaze", PlayMode::loop);
    runAction(forever(everyFrame([this, view = visibleSize()](float) { checkEdges(view); })));
}

void Boss1Slave::checkEdges(Size view) {
    // `at` keeps the place where it left, for aiming, while `start` is pulled in along a single
    // axis.
    const Vec2 at = getWorldPosition();
    Vec2 start = at;
    if (at.x < -turningMargin)
        start.x = -returningMargin;
    else if (at.x > view.width + turningMargin)
        start.x = view.width + returningMargin;
    else if (at.y < -turningMargin)
        start.y = -returningMargin;
    else if (at.y > view.height + turningMargin)
        start.y = view.height + returningMargin;
    else
        return;
    // The old flight must go first, or its movement, and the spin of a throw, would be added to
    // the new dash.
    stopAllActionsByTag(flightTag);
    setPosition(getParent()->convertToNodeSpace(start));
    aimAndShoot(at, dashSeconds);
}

void Boss1Slave::aimAndShoot(Vec2 from, float duration) {
    // The direction is fixed at the start, so the dash, at 2500 pixels a second, goes on past the
    // spot where the flock was.
    const Vec2 direction = (stage::flockPosition() - from).normalized();
    runAction(moveBy(duration, direction * dashDistance), flightTag);

    const float facing = mirrorHeading(toDegrees(direction.angle()));
    setRotation(facing);
    logDebug("{:f}", facing);
    // Flying to the right, it would be upside down.
    setScaleY(facing > 90 && facing < 270 ? -1 : 1);
    playSound(formatName("whoosh%d", randomInt(1, 3)));
}

void Boss1Slave::goBack() {
    // Also ends the watch on the edges, which would otherwise send it out on another dash during
    // the return.
    stopAllActions();
    setRotation(0);
    setScaleY(1);
    skeleton->setMix("kamikaze", "idle", 1);
    skeleton->queue(0, "idle", PlayMode::loop);

    runAction(everyFrame([this](float) {
        if (!isThrown || !boss)
            return;
        const Vec2 way = hookPosition() - getPosition();
        if (way.length() <= hookReach) {
            // Hands the position back to `update`, which covers the last stretch in one go. The
            // reach is needed because a share of what is left never quite closes the gap.
            isThrown = false;
            stopAllActions();
        } else {
            // The way is measured afresh in each frame, as the bone moves too. From 200 away the
            // first step is 10.
            setPosition(getPosition() + way * homingShare);
        }
    }));
}

void Boss1Slave::goDie() {
    // Keeps `update` from pinning it to the bone while it flutters away; dropping the body ends
    // its contacts.
    isDying = true;
    body.reset();
    runAction(forever(sequence(easeSineInOut(moveBy(0.6f, {0, 100})), easeSineInOut(moveBy(0.6f, {0, -200})))));
    runAction(sequence(moveTo(3, {-200, visibleSize().height + 200}), removeSelf()));
}

void Boss1Slave::startRandomKamikaze(float wait, Vec2 move) {
    runAction(sequence(delay(wait), moveBy(3, move), call([this] { body.reset(); }), removeSelf()));
}

} // namespace torvane
