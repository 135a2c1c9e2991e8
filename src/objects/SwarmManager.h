#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace torvane {

/// Keeps a swarm together, its members apart, and knows what they chase. The members move themselves, and find it
/// among the children of the level's "enemies" node by `groupManagerName`. It goes with its last member.
class SwarmManager : public Node {
public:
    static SwarmManager* create() { return make<SwarmManager>(); }
    void init() { scheduleUpdate(); }
    void update(float dt) override;

    void setTarget(Node* node) { target = node; }
    Node* getTarget() const { return target; }
    /// Has the swarm give up its target after so long, counted from now.
    void setLifeTime(float seconds);
    void leaveFromLeft();
    void removeMember(const Node* member);

    /// The world point that the members make for.
    Vec2 getAimPoint() const;
    /// Bends a member's velocity toward the swarm's centre, and away from its neighbours.
    Vec2 zeroInDirection(Vec2 velocity, const Node* member);

    std::vector<WeakRef<Node>> members;
    float lifeTime = 10;
    float neighbourRadiusSquared = 2500;
    /// The spawn group's number.
    int number = 0;
    /// What the members aim at, in the target's own space.
    Vec2 targetOffset;
    /// They aim this far to the right of that, and shy away from the target within three times as far.
    float targetDistance = 100;

private:
    /// Lists the directions from a member to everything that it should keep away from.
    void swarmDistance(const Node* member);

    std::vector<Vec2> neighbourDirections;
    Vec2 centroid;
    Ref<Node> target;
};

} // namespace torvane
