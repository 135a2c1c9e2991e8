#pragma once

#include "engine/scene/Node.h"
#include "objects/DropManager.h"

namespace torvane {

/// Turns dead enemies into pickups: their coins, a gold bar for a whole group, and now and then a heart or a power-up.
/// Positions are in the space of the level's layers.
class CollectableManager : public Node, public DropManager {
public:
    static CollectableManager* create() { return make<CollectableManager>(); }
    void init() { setPowerUpStateToDefault(); }

    void addCoin(GameObject* enemy, Vec2 position) override;
    /// A fraction of a coin is the chance of one more.
    void addCoinWithNumber(GameObject* enemy, float value, Vec2 position);
    /// Counts the enemy off its spawn group, and pays the reward if it was the last of a group that is counted.
    void WaveKilledCompleteLyReward(GameObject* enemy, int reward);

    void addPowerUpWithChance(GameObject* enemy, Vec2 position) override;
    /// Drops one pickup. The more hurt the flock is, the likelier it is a heart.
    void chooseTypeOfPowerUp(Vec2 position);

    /// Ends whatever power-up the last level left running.
    static void setPowerUpStateToDefault();
    /// The health of the most hurt living bird; 0 when all are dead.
    static float getTookansMinimumNormalizedHp();
    /// The coins that the enemies now in the level are worth.
    static float getEnemiesValue();
};

} // namespace torvane
