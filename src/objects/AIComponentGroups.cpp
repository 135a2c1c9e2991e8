// How the members of swarms and the segments of snakes move.

#include "objects/AIComponent.h"

#include "engine/scene/Director.h"
#include "objects/B2Component.h"
#include "objects/QueueManager.h"
#include "objects/Stage.h"
#include "objects/SwarmManager.h"

#include <stdexcept>

namespace torvane {
namespace {

/// Swarms move by the frame, not by the clock.
constexpr float swarmStepPerSpeed = speedUnit / 60;
/// A segment closes the gap to another segment this much faster than that to the leader.
constexpr float catchUpFactor = 3;

// Finds the group's manager by name among the direct children of the enemy layer. It must be there
// before a member is created, since members look it up while their pattern starts; without it the
// call throws.
template <class Manager>
Manager* managerOf(const GameObject& member) {
    const std::string name = groupManagerName(member.spawnId);
    const Node* enemies = stage::layer(stage::Layer::enemies);
    Manager* manager = enemies ? enemies->getChildByName<Manager>(name) : nullptr;
    if (!manager)
        throw std::logic_error(member.getName() + " moves in a group, but was spawned without " + name);
    return manager;
}

float headingOf(const Node& node) {
    return mirrorHeading(node.getRotation());
}

Vec2 along(float heading, float distance) {
    return Vec2::fromAngle(toRadians(heading)) * distance;
}

/// The same direction, told within half a turn of `reference`.
float closestTo(float reference, float degrees) {
    // `remainder` gives a difference between -180 and 180. For a reference of 170 and -175
    // degrees, -345 becomes 15 and the result is 185, so a blend turns 15 degrees instead of
    // nearly a full circle.
    return reference + std::remainder(degrees - reference, 360.0f);
}

} // namespace

std::string groupManagerName(int spawnId) {
    return "AIManagerNumber" + std::to_string(spawnId);
}

void AIComponent::joinSwarm(float pace, float power, float rage) {
    setHoming(pace, power, rage);
    swarmManager = managerOf<SwarmManager>(object());
    object().runAction(everyFrame([this](float) { swarmHoming(); }), swarmTag);
}

void AIComponent::swarmHoming() {
    // The manager has the last word on the step: it gets the member's own wish and returns what is
    // really added.
    object().setPosition(object().getPosition() + swarmManager->zeroInDirection(homingMovementUpdate(), getOwner()));
}

Vec2 AIComponent::homingMovementUpdate() const {
    const Vec2 course = object().getDisplacement().normalized();
    const Vec2 wanted = (swarmManager->getAimPoint() - object().convertToWorldSpace({})).normalized();
    // The mix is not normalized again, so a member slows down while it turns. With a course of (1,
    // 0), a wish of (0, 1) and a power of 0.5 the length is about 0.71. No frame time enters, so
    // the time scale has to be applied by hand.
    return mix(course, wanted, homingPower) * (speed * swarmStepPerSpeed * director().getTimeScale());
}

QueueManager& AIComponent::bindToQueue() {
    queueManager = managerOf<QueueManager>(object());
    return *queueManager;
}

void AIComponent::joinQueue(Following following) {
    bindToQueue();
    object().runAction(everyFrame([this, following](float) { queueHoming(following); }), queueTag);
}

void AIComponent::queueHoming(Following following) {
    // Nothing to do while the part ahead exists. `noLeader` names no part, so a new segment gets
    // past this in its first frame and looks for one.
    if (leaderIndex == 0 || queueManager->getPart(leaderIndex))
        return;
    leaderIndex = queueManager->retargetHomingQueue(object().queueIndex);
    if (leaderIndex == 0)
        becomeHead();
    else
        following.speed *= catchUpFactor;
    followingMovementQueue(following);
}

void AIComponent::becomeHead() {
    segment::show(object(), segment::head);
    object().damageType = e_instantDamage;
    // A bird that it already touches must now be bitten instead of scraped.
    if (auto* physics = object().getComponent<B2Component>("body"))
        physics->body.restartContacts();
}

void AIComponent::followingMovementQueue(Following following) {
    // Each new part ahead means a new gap to close, so the reach starts again from its lowest
    // value.
    catchUpStep = 0;
    start(everyFrame(
        [this, following, distance = queueManager->partDistance](float) { followingStep(following, distance); }));
}

void AIComponent::followingStep(Following following, float distance) {
    const GameObject* ahead = queueManager->getPart(leaderIndex);
    if (!ahead)
        return;

    // A segment's position is its rear end. Its front end is pinned to the rear of the one ahead; the leader has no
    // length, so the head reaches past it.
    const Vec2 rear = object().getPosition();
    const float heading = headingOf(object());
    // Index 0 is the leader, the one part ahead that gets the extra length.
    const Vec2 pin = ahead->getPosition() + (leaderIndex == 0 ? along(headingOf(*ahead), distance) : Vec2{});
    const Vec2 front = limitReach(rear + along(heading, distance), pin, following);

    const float towardPin = closestTo(heading, toDegrees((front - rear).angle()));
    // With a heading of 180, the pin at 200, the part ahead at 210, a friction of 0.5 and a
    // stiffness of 0.2, the first mix gives 190 and the second 194.
    const float aimed =
        mix(mix(heading, towardPin, following.friction), closestTo(heading, headingOf(*ahead)), following.stiffness);
    const float timeScale = director().getTimeScale();
    // Brings the heading back between 0 and 360, so that it does not grow without end as a snake
    // circles.
    const float newHeading = closestTo(180, mix(heading, aimed, timeScale));
    object().setRotation(mirrorHeading(newHeading));
    // The rear is worked out back from the front with the new heading, which keeps the front on
    // the pin while the body swings. A time scale of 0 leaves the segment where it is.
    object().setPosition(mix(rear, front - along(newHeading, distance), timeScale));
}

Vec2 AIComponent::limitReach(Vec2 from, Vec2 to, Following following) {
    if (catchUpStep == caughtUp)
        return to;
    // With a speed of 4 and an acceleration of 0.5 the reach is 4, 4.5, 5 and so on. Once it
    // covers the gap, `caughtUp` pins the front without a limit until `followingMovementQueue`
    // resets the step.
    const float reach = following.speed + following.acceleration * static_cast<float>(catchUpStep);
    if (from.distanceTo(to) <= reach) {
        catchUpStep = caughtUp;
        return to;
    }
    ++catchUpStep;
    return from + (to - from).normalized() * reach;
}

void AIComponent::leaveQueue() {
    // Must come first, so that the last index below no longer counts this segment.
    queueManager->unregisterPart(object().queueIndex);
    const int lastIndex = queueManager->getLastIndex();
    // Just the leader is left, so it goes together with the manager.
    if (lastIndex == 0) {
        if (GameObject* leader = queueManager->getPart(0))
            leader->removeFromParent();
        queueManager->removeFromParent();
    } else if (GameObject* last = queueManager->getPart(lastIndex);
               lastIndex < object().queueIndex && last->isOnStage()) {
        // A new tail is needed only if the end was lost. In a snake with parts 0 to 4, losing 4
        // leaves 3 as the last, which becomes the tail; losing 2 leaves 4 as it was.
        segment::show(*last, segment::tail);
    }
}

} // namespace torvane
