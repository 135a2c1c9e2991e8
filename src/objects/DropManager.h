#pragma once

#include "engine/base/Geometry.h"

namespace torvane {

class GameObject;

/// What a dying object asks of the level's "collectableManager" node. Positions are in the space of the level's layers.
class DropManager {
public:
    /// Drops the object's coins, and counts its spawn group down.
    virtual void addCoin(GameObject* object, Vec2 position) = 0;
    virtual void addPowerUpWithChance(GameObject* object, Vec2 position) = 0;

protected:
    ~DropManager() = default;
};

} // namespace torvane
