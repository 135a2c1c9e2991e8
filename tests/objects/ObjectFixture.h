#pragma once

#include "engine/files/Value.h"
#include "objects/DropManager.h"
#include "objects/GameObject.h"
#include "support/GameFixture.h"

namespace torvane {

/// An object that does in each frame what enemies do, and keeps `contacts` as birds do.
class Probe : public GameObject {
public:
    void update(float dt) override;
    void BeginContact(GameObject* other, b2Contact* contact) override;
    void EndContact(GameObject* other, b2Contact* contact) override;

    int contactsBegun = 0;
    int contactsEnded = 0;
};

class DropRecorder : public Node, public DropManager {
public:
    void addCoin(GameObject*, Vec2 where) override { coins.push_back(where); }
    void addPowerUpWithChance(GameObject*, Vec2 where) override { powerUps.push_back(where); }

    std::vector<Vec2> coins;
    std::vector<Vec2> powerUps;
};

/// The named nodes of a level with nothing in them, and a shape file "shapes" with these bodies:
/// "ball" (radius 50, with a mark "hook" at (10, 20)) and "plank" (200 by 20, anchored at its left end).
class ObjectFixture : public GameFixture {
protected:
    static constexpr Vec2 flockPlace{400, 576};

    ObjectFixture();

    /// Fills the running scene with the level's empty layers.
    void buildLevel();

    /// Puts a probe with this definition among the enemies, heading left.
    Probe* addProbe(std::string_view definitionJson, Vec2 place, float heading = pi);
    static void stepWorld();

    DropRecorder* drops = nullptr;
};

} // namespace torvane
