// The six phases in which Boss1 fights. Each decides from when on it may end, by setting `hpManagerEnabled`.

#include "bosses/Boss1.h"

#include "bosses/Boss1Slave.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/Motion.h"
#include "objects/Stage.h"

#include <algorithm>

namespace torvane {

namespace events {

// These two events drive the loop of `pattern1State`: the end of a burst starts a step, and the
// end of the step starts the next burst.
inline constexpr Event<> boss2StoppedShooting{"boss2StoppedShooting"};
inline constexpr Event<> boss2StoppedMoving{"boss2StoppedMoving"};

} // namespace events

namespace {

/// The arm's degrees: hanging straight down, it holds the gun level.
constexpr float armLevel = -90;
constexpr float armRaised = -135;
constexpr float armLowered = -45;
/// How far from the shoulder the line of the barrel passes.
constexpr float armLength = 160;
/// The share of the way to its target that the laser turns in each frame.
constexpr float aimingShare = 1.0f / 20;

// Used both as the pause before a shot and as the length of the step after it, so a step ends
// about when the next shot is due.
constexpr float shotgunInterval = 1.5f;
constexpr float kamikazeInterval = 2;
constexpr float steepestKamikaze = 20;

} // namespace

// --- What the phases share

void Boss1::beginFightingPhase() {
    // `hpManagerEnabled` is cleared here, so a phase that may end at once has to set it after this
    // call. If the body already plays "idle", the tracks are left alone and the animation doesn't
    // start over. After a tantrum, which fades the body track out, the throw track fades and
    // "idle" returns.
    invulnerable = false;
    hpManagerEnabled = false;
    if (!skeleton->isPlaying(bodyTrack, "idle")) {
        skeleton->fadeOutTrack(throwTrack, 1);
        skeleton->queue(bodyTrack, "idle", PlayMode::loop);
    }
}

IntervalPtr Boss1::goHome() {
    verticalSide = 0;
    return easeSineInOut(moveTo(0.5f, home()));
}

IntervalPtr Boss1::stepToNextHeight(float duration) {
    // The heights are a sixth, a half and five sixths of the screen.
    const float height = visibleSize().height;
    // With a height of 720, a `targetY` of 360 becomes 600; the next step gives 840, which is past
    // the top and wraps to 120.
    targetY += height / 3;
    if (targetY > height)
        targetY = height / 6;
    // At 720 the heights 120, 360 and 600 give -1, 0 and 1. It is set before the move begins, so
    // `sendKamikaze` already spares the lane he is heading for.
    verticalSide = static_cast<int>(std::round((targetY - height / 2) / (height / 3)));
    return easeBackInOut(moveTo(duration, {getPositionX(), targetY}));
}

// The arm jumps to `fromDegrees` when the swing starts. For a smooth motion the caller passes the
// current rotation or the end of the swing before.
IntervalPtr Boss1::swingArm(float duration, float fromDegrees, float toDegrees) {
    return tween(duration, fromDegrees, toDegrees, [this](float degrees) { arm().setRotation(degrees); });
}

void Boss1::startKamikazes() {
    // The upper and lower lanes have separate loops, so both send a minion while he is at the
    // middle height.
    addRandomKamikaze(1, kamikazeInterval);
    addRandomKamikaze(-1, kamikazeInterval);
}

void Boss1::addRandomKamikaze(int side, float interval) {
    runAction(forever(after(interval, [this, side] { sendKamikaze(side); })));
}

void Boss1::sendKamikaze(int side) {
    // The lane he occupies is skipped. At 0 he blocks neither, since `side` is 1 or -1.
    if (verticalSide == side)
        return;
    const float tilt = randomFloat(-steepestKamikaze, steepestKamikaze);
    const float wait = randomFloat();
    const Size view = visibleSize();
    // From 200 beyond the right edge, this carries a minion to 400 beyond the left one.
    const float crossing = view.width + 600;

    Boss1Slave* minion = getParent()->addChild(Boss1Slave::create());
    minion->setRotation(tilt);
    minion->setPosition(view.width + 200, view.height / 2 + view.height * static_cast<float>(side) / 3);
    // The body is created at the minion's world position, so the position must be set first.
    minion->createBody();
    // The climb follows from the tilt: at 20 degrees and a crossing of 1600, y changes by about
    // 582.
    minion->startRandomKamikaze(wait, {-crossing, crossing * std::tan(toRadians(tilt))});
}

// --- The shotgun, from one height after another: first plain, and later with pellets that burst

void Boss1::startShotgunSteps(bool cluster) {
    arm().setRotation(armLevel);
    // Read later, when the shotgun animation raises its "pew_shotgun" event.
    shotgunCluster = cluster;
    targetY = home().y;
    runAction(forever(after(shotgunInterval, [this] {
        // In `pattern2State` this is what first allows the phase to end, after one interval;
        // `pattern0State` has allowed it from the start.
        hpManagerEnabled = true;
        shootShotgun();
        runAction(stepToNextHeight(shotgunInterval));
    })));
}

void Boss1::pattern0State() {
    removeSweatParticle();
    beginFightingPhase();
    // Must follow `beginFightingPhase`, which clears it.
    hpManagerEnabled = true;
    startShotgunSteps(false);
}

void Boss1::pattern0StateEnd() {
    stopShooting();
    stopMovement();
    stopAllActions();
}

void Boss1::pattern2State() {
    beginFightingPhase();
    startShotgunSteps(true);
    startKamikazes();
}

void Boss1::pattern2StateEnd() {
    // Stops both the shotgun and the kamikaze loops. Minions already sent run their own actions
    // and fly on.
    stopAllActions();
}

// --- The tantrums, in which he throws a minion; in the second he also fires wildly

void Boss1::loseComposure(std::function<void()> afterThrow) {
    // The "throw" event inside the animation launches the slave, through `onRigEvent`. The phase
    // can't end before that animation completes, because only the listener below sets
    // `hpManagerEnabled` again.
    beginFightingPhase();
    runAction(goHome());
    skeleton->play(throwTrack, "throw");
    skeleton->queue(throwTrack, "unstable2", PlayMode::loop);
    skeleton->queueFadeOut(bodyTrack, 0.2f);
    // Reacts to the first completion on the throw track and then clears itself, so that a later
    // completion there doesn't run `afterThrow` again.
    skeleton->setCompleteListener([this, afterThrow = std::move(afterThrow)](int track) {
        if (track != throwTrack)
            return;
        if (afterThrow)
            afterThrow();
        addSweatParticle();
        hpManagerEnabled = true;
        skeleton->setCompleteListener({});
    });
}

void Boss1::unstable1State() {
    loseComposure();
}

void Boss1::unstable1StateEnd() {
    stopAllActions();
    removeSweatParticle();
    slave->goBack();
}

void Boss1::unstable2State() {
    loseComposure([this] {
        jitterTimer = 0;
        jitterInterval = 0.3f;
        runAction(everyFrame([this](float dt) { jitterArm(dt); }), aimingTag);
        startShooting();
    });
}

// Starts a swing to a random angle whenever the previous one has had its time. The new interval is
// drawn before the swing because it is also its duration: with 0.4, the arm moves for 0.4 seconds
// and the next swing starts just after.
void Boss1::jitterArm(float dt) {
    jitterTimer += dt;
    if (jitterTimer <= jitterInterval)
        return;
    jitterTimer = 0;
    const float jitterTarget = randomFloat(armRaised, armLowered);
    jitterInterval = randomFloat(0.2f, 0.6f);
    runAction(swingArm(jitterInterval, arm().getRotation(), jitterTarget), aimingTag);
}

void Boss1::unstable2StateEnd() {
    stopShooting();
    // The shared ending also calls the slave back.
    unstable1StateEnd();
}

// --- The sweeping gun, with a step after each burst

void Boss1::pattern1State() {
    beginFightingPhase();
    // One sweep takes a second and ends at the level where it began, so three can follow each
    // other without a jump.
    const IntervalPtr sweep = sequence(swingArm(0.25f, armLevel, armRaised), swingArm(0.5f, armRaised, armLowered),
                                       swingArm(0.25f, armLowered, armLevel));
    // Kept in a member because the listener for `boss2StoppedMoving` runs it again after each
    // step. A burst of three seconds and a step of one make a round of about four.
    aimSequence = sequence(call([this] { startShooting(); }), repeat(sweep, 3), call([this] {
                               stopShooting();
                               dispatch(events::boss2StoppedShooting);
                           }));
    runAction(sequence(after(2.5f, [this] { hpManagerEnabled = true; }), aimSequence));

    targetY = home().y;
    listen(events::boss2StoppedShooting, [this] {
        // Built anew for each event, since `stepToNextHeight` works out the next height when it is
        // called.
        const IntervalPtr moveSequence =
            sequence(stepToNextHeight(1), call([] { dispatch(events::boss2StoppedMoving); }));
        runAction(moveSequence, steppingTag);
    });
    listen(events::boss2StoppedMoving, [this] { runAction(aimSequence, aimingTag); });
    startKamikazes();
}

void Boss1::pattern1StateEnd() {
    aimSequence = nullptr;
    // A burst or step that is cut off doesn't dispatch its closing event, and so the loop ends
    // here.
    stopAllActions();
    stopShooting();
    stopAiming();
}

// --- The laser

void Boss1::pattern3State() {
    beginFightingPhase();
    // `goHome` clears `verticalSide` while this sequence is being built, so minions may come from
    // both sides from the outset. The laser starts after 0.5 + 2 seconds, and until then the phase
    // can't end.
    runAction(sequence(goHome(), after(2, [this] {
                           hpManagerEnabled = true;
                           startAimingCharged();
                           shootCharged();
                       })));
    startKamikazes();
}

void Boss1::startAimingCharged() {
    runAction(everyFrame([this](float) { aimAtFlock(); }), aimingTag);
}

void Boss1::aimAtFlock() {
    const Vec2 toFlock = stage::flockPosition() - stage::fromWorld(skeleton->boneToWorld("arm"));
    // Nearer than `armLength` the arcsine below has no value, so the last target is kept.
    if (toFlock.length() >= armLength) {
        // Moves negative angles up by a full turn, so that the bearing doesn't jump when the flock
        // passes straight left of him.
        const float bearing = toFlock.angle() + (toFlock.angle() < 0 ? 2 * pi : 0);
        // The barrel passes beside the shoulder, so the arm is turned back by the angle this
        // offset causes. For a flock straight to the left at 320: 180 - 30 + 90 = 240 degrees, the
        // same as -120.
        aimTargetAngle = bearing - std::asin(armLength / toFlock.length()) + pi / 2;
    }
    // The limits are raised by 360 to match the range of the bearing: 225 to 315 degrees.
    aimTargetAngle = std::clamp(aimTargetAngle, toRadians(armRaised + 360), toRadians(armLowered + 360));
    // From 90 degrees off, the first frame turns the arm by 4.5 and the second by 4.275.
    aimAngle += (aimTargetAngle - aimAngle) * aimingShare;
    arm().setRotation(toDegrees(aimAngle));
}

void Boss1::pattern3StateEnd() {
    // Cutting the track at once also cuts off its "chargedShotFinished" event, so the beam has to
    // be removed by hand.
    skeleton->fadeOutTrack(weaponTrack, 0);
    removeLaserBody();
}

} // namespace torvane
