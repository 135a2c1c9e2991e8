// The patterns that steer toward a target in every frame.

#include "objects/AIComponent.h"

#include "objects/Stage.h"
#include "objects/SwarmManager.h"

#include <algorithm>

namespace torvane {
namespace {

/// Homing powers and rages are given for a frame of this rate.
constexpr float framesPerSecond = 60;
/// The rage at which a homer turns on the spot.
constexpr float fullRage = 20;

// Rage is already in pixels a frame and is added as it is, while the pace is converted from a
// speed per second.
float pixelsPerFrame(float pace, float rage) {
    return rage + pace * speedUnit / framesPerSecond;
}

/// Turning is weak right at the target, and sharp when far from it.
float passThroughWeight(float distanceSquared) {
    constexpr float nearSquared = 1000;
    constexpr float farSquared = 250000;
    // Squared distances save a root near the target. The weight is 0.4 at 20 pixels, 1 from about
    // 32 to 500, and 2 at 1000, so far away it multiplies the power.
    if (distanceSquared > farSquared)
        return std::sqrt(distanceSquared / farSquared);
    return std::min(1.0f, distanceSquared / nearSquared);
}

} // namespace

void AIComponent::setHoming(float pace, float power, float rage) {
    speed = pace;
    homingPower = power;
    ragePower = rage;
}

void AIComponent::homingMovement(float pace, float power, float rage) {
    target = stage::flock();
    setHoming(pace, power, rage);
    faceAngle();
    start(tween(longerThanALevel, 0, rage, [this](float rageNow, float dt) {
        // Rage tightens the turn as well as raising the speed. A power of 0.1 at rage 10 gives 0.1
        // + 0.9 * 0.5 = 0.55, and from rage 20 on the weight stays at 1.
        homingStep(rageNow, std::min(1.0f, mix(homingPower, 1, rageNow / fullRage)), dt);
    }));
}

void AIComponent::easeHomingMovement(float pace, float power, float rage, Easing easing) {
    target = stage::flock();
    setHoming(pace, power, rage);
    faceAngle();
    // Growing rage makes this homer faster but not tighter: the weight stays at `homingPower`.
    const auto step = [this](float rageNow, float dt) { homingStep(rageNow, homingPower, dt); };
    start(eased(tween(longerThanALevel, 0, rage, step), easing));
}

void AIComponent::homingStep(float rage, float weight, float dt) {
    GameObject& homer = object();
    Vec2 course = homer.getDisplacement().normalized();
    // Before the first move there is no displacement, so the course comes from the rotation.
    // `faceAngle` has set that before the homing starts.
    if (course == Vec2{})
        course = Vec2::fromAngle(toRadians(mirrorHeading(homer.getRotation())));
    // If the target has gone, both vectors are the same and the homer flies straight on.
    const Vec2 wanted = target ? (target->getWorldPosition() - homer.getWorldPosition()).normalized() : course;

    // 1 at 60 frames a second. A frame twice as long gives 2, which doubles both the step and the
    // share of the turn.
    const float frames = dt * framesPerSecond;
    homer.setPosition(homer.getPosition() +
                      mix(course, wanted, frames * weight) * (frames * pixelsPerFrame(speed, rage)));
}

void AIComponent::homingMovementPassThrough(float pace, float power, float rage) {
    constexpr Vec2 aimOffset{100, 0};
    target = stage::flock();
    start(tween(longerThanALevel, 0, rage, [=, this](float rageNow, float dt) {
        // A swarm may change its target, so it is asked in every frame, and its answer replaces
        // the flock or an exit mark.
        if (swarmManager)
            target = swarmManager->getTarget();
        if (!target)
            return;
        GameObject& homer = object();
        const Vec2 toAim = target->convertToWorldSpace({}) + aimOffset - homer.getWorldPosition();
        // `power` and `pace` are captured copies here, so later changes to `homingPower` and
        // `speed` have no effect on this pattern.
        const Vec2 course = mix(homer.getDisplacement().normalized(), toAim.normalized(),
                                power * passThroughWeight(toAim.lengthSquared()));
        homer.setPosition(homer.getPosition() + course * (dt * framesPerSecond * pixelsPerFrame(pace, rageNow)));
    }));
}

void AIComponent::verticalFollowMovement(float pace, float power) {
    target = stage::flock();
    start(parallel(straightDrive(pace), everyFrame([this, power](float dt) {
                       if (!target)
                           return;
                       const Vec2 toTarget = target->convertToWorldSpace({}) - object().convertToWorldSpace({});
                       // The pull is 1.2 at the same x and falls to 0.2 at one screen width. At 60
                       // frames a second and a power of 1, a height difference of 100 right above
                       // the target closes by 1.2 pixels in a frame.
                       const float nearness = 1.2f - std::abs(toTarget.x) / stage::width;
                       const float share = nearness * 0.01f * dt * framesPerSecond * power;
                       object().setPositionY(object().getPositionY() + toTarget.y * share);
                   })));
}

void AIComponent::setLifeTime(float lifeTime) {
    const auto giveUp = [this] {
        // The mark goes beside the owner, not under it, or it would move along and never be
        // reached. The running homing reads `target` in each step, so it turns toward the mark
        // without a restart.
        target = exitMark = object().getParent()->addChild(Node::create());
        target->setPosition(farLeft);
    };
    // Its own tag keeps the countdown alive when `start` replaces the movement.
    object().runAction(after(lifeTime, giveUp), lifeTimeTag);
}

} // namespace torvane
