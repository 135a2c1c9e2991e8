#include "objects/SwarmManager.h"

#include "engine/scene/Director.h"
#include "objects/Motion.h"

namespace torvane {
namespace {

constexpr int lifeTimeTag = 315;
/// The share of its way to the centre that a member is pulled in a frame.
constexpr float cohesion = 0.005f;
/// Slow motion weakens that pull by more than it slows the flight.
constexpr float cohesionSlowdown = 1.7f;

} // namespace

void SwarmManager::update(float) {
    if (target && !target->getParent())
        leaveFromLeft();

    std::erase(members, nullptr);
    centroid = {};
    for (const Node* member : members)
        centroid += member->getPosition();
    if (!members.empty())
        centroid /= static_cast<float>(members.size());
}

void SwarmManager::setLifeTime(float seconds) {
    stopAllActionsByTag(lifeTimeTag);
    lifeTime = seconds;
    runAction(after(lifeTime, [this] { leaveFromLeft(); }), lifeTimeTag);
}

void SwarmManager::leaveFromLeft() {
    target = addChild(Node::create());
    target->setPosition(farLeft);
}

void SwarmManager::removeMember(const Node* member) {
    std::erase_if(members, [member](const Node* other) { return !other || other == member; });
    if (members.empty())
        removeFromParent();
}

Vec2 SwarmManager::getAimPoint() const {
    return target->convertToWorldSpace(targetOffset) + Vec2{std::trunc(targetDistance), 0};
}

Vec2 SwarmManager::zeroInDirection(Vec2 velocity, const Node* member) {
    velocity += (centroid - member->getPosition()) * cohesion * std::pow(director().getTimeScale(), cohesionSlowdown);
    swarmDistance(member);
    for (const Vec2 direction : neighbourDirections) {
        // The cross product is the speed times the sine of the angle between the two.
        if (velocity.dot(direction) > 0)
            velocity = -direction * std::abs(direction.cross(velocity));
    }
    return velocity;
}

void SwarmManager::swarmDistance(const Node* member) {
    neighbourDirections.clear();
    const auto avoidWithin = [&](Vec2 point, float radiusSquared) {
        const Vec2 offset = point - member->getPosition();
        if (offset.lengthSquared() <= radiusSquared)
            neighbourDirections.push_back(offset.normalized());
    };

    for (const Node* other : members)
        if (other)
            avoidWithin(other->getPosition(), neighbourRadiusSquared);
    if (const Node* space = getParent()) {
        const float shyRadius = 3 * std::trunc(targetDistance);
        avoidWithin(space->convertToNodeSpace(target->getPosition()), shyRadius * shyRadius);
    }
}

} // namespace torvane
