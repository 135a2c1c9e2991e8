#pragma once

#include "engine/base/Geometry.h"
#include "levels/EnemyKind.h"

#include <string>

namespace torvane {

class GameObject;
class Node;

/// Turns kinds into objects: the one place where the levels know the enemy and boss classes.
/// An enemy is made in two steps, between which the level puts it in its place and its group.
class EnemyFactory {
public:
    virtual ~EnemyFactory() = default;

    /// Throws `std::logic_error` for a kind that has no class.
    virtual GameObject* create(EnemyKind kind, const std::string& aiName) const;
    virtual void createBody(EnemyKind kind, GameObject& enemy, Vec2 worldPosition, float angle) const;

    /// `Boss1` belongs to no spawn group and has no variations. It hangs its minions into `parent`.
    virtual GameObject* createBoss1(Node& parent, bool isBossRush) const;
    virtual void createBoss1Body(GameObject& boss) const;

    /// A coin that hangs in the air and drifts with the scenery.
    virtual Node* createCoin(float value, float scrollFactor) const;
};

} // namespace torvane
