/*
 * Pays out for a dead enemy in coins, a group reward and chance drops, which all enter the level
 * through drop(). addCoin() leads through addCoinWithNumber() to the group count, so paying the
 * coins is also what counts an enemy off its group, and must happen once per enemy. The choice
 * between a heart and a power-up rests on the flock's lowest health, read through the pointers in
 * game().tookanNormalizedHps.
 */
#include "player/CollectableManager.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/base/Random.h"
#include "objects/GameObject.h"
#include "objects/Stage.h"
#include "player/pickups/Coin.h"
#include "player/pickups/CoinPurse.h"
#include "player/pickups/Heart.h"
#include "player/pickups/PowerUp.h"

namespace torvane {
namespace {

constexpr int bigCoinValue = 4;
constexpr float bigCoinScale = 1.7f;
// A powerUp of 2 gives a chance of 0.5, and one of 4 gives 1.
constexpr float dropChancePerFactor = 0.25f;

/// Below this health the drop is always a heart, and above the other it never is.
constexpr float desperateHealth = 0.3f;
constexpr float comfortableHealth = 0.7f;
constexpr float heartWeightPerHealth = 300;
constexpr float powerUpWeight = 15;
constexpr std::array dropOrder{PowerUpCode::e_magnet, PowerUpCode::e_doubleCoin, PowerUpCode::e_superTookan,
                               PowerUpCode::e_invulnerable, PowerUpCode::e_slowMotion};

Collectable* drop(Collectable* pickup, Vec2 position) {
    pickup->setPosition(position);
    return stage::layer(stage::Layer::stuffOver)->addChild(pickup);
}

Collectable* choosePickup(float health) {
    const float heartWeight = std::max(0.0f, comfortableHealth - health) * heartWeightPerHealth;
    // The roll runs from -heartWeight up to 75, and its negative part stands for hearts. At health
    // 0.5 the weight is 0.2 * 300 = 60, so a heart comes in 60 of 135 cases.
    const float roll = randomFloat(0, heartWeight + powerUpWeight * dropOrder.size()) - heartWeight;
    if (health < desperateHealth || roll < 0)
        return Heart::create();
    // Each kind owns 15 of the 75, so a roll of 40 picks index 2. min() catches a roll of exactly
    // 75, which would give index 5, past the end.
    return PowerUp::create(dropOrder[std::min(static_cast<std::size_t>(roll / powerUpWeight), dropOrder.size() - 1)]);
}

} // namespace

void CollectableManager::addCoin(GameObject* enemy, Vec2 position) {
    addCoinWithNumber(enemy, enemy->coin, position);
}

void CollectableManager::addCoinWithNumber(GameObject* enemy, float value, Vec2 position) {
    const float whole = std::floor(value);
    // A value of 2.3 pays 2 coins, and a third in 30 of 100 cases.
    const int total = static_cast<int>(whole) + (randomFloat() < value - whole ? 1 : 0);
    // Each big coin comes with a small one, so that a rich kill still showers.
    const int bigCoins = total / (bigCoinValue + 1);

    // 12 coins become 2 big ones worth 8 and 4 small ones; 4 coins all stay small.
    for (int count = 0; count < total - bigCoins * bigCoinValue; ++count)
        drop(Coin::create(1, Coin::frames, true), position);
    for (int count = 0; count < bigCoins; ++count)
        drop(Coin::create(bigCoinValue, Coin::frames, true), position)->setScale(bigCoinScale);
    WaveKilledCompleteLyReward(enemy, static_cast<int>(std::floor(3 * value)) + 1);
}

void CollectableManager::WaveKilledCompleteLyReward(GameObject* enemy, int reward) {
    std::vector<int>& remaining = game().waveEnemiesRemaining;
    // spawnId counts from 1 and is shifted by one for the vector. An id outside the list belongs
    // to no counted group.
    if (enemy->spawnId < 1 || enemy->spawnId > std::ssize(remaining))
        return;
    // A small group starts at 0, and so never gets there.
    if (--remaining[enemy->spawnId - 1] != 0)
        return;
    drop(CoinPurse::create(static_cast<float>(reward), "gold_bar.png"), enemy->getPosition());
    dispatch(events::allWaveMembersKilled);
}

void CollectableManager::addPowerUpWithChance(GameObject* enemy, Vec2 position) {
    const float chance = enemy->powerUp * dropChancePerFactor;
    if (chance > 0 && randomFloat() < chance)
        chooseTypeOfPowerUp(position);
}

void CollectableManager::chooseTypeOfPowerUp(Vec2 position) {
    drop(choosePickup(getTookansMinimumNormalizedHp()), position);
}

void CollectableManager::setPowerUpStateToDefault() {
    GameManager& state = game();
    state.isDoubleCoinActive = state.isSuperTookanActive = state.isMagnetActive = state.isInvulnerableActive =
        state.isSlowMotionActive = false;
}

float CollectableManager::getTookansMinimumNormalizedHp() {
    std::optional<float> lowest;
    // Dead birds are left out, as they would hold the minimum at 0 and force a heart.
    for (const float* health : game().tookanNormalizedHps) {
        if (*health > 0)
            lowest = std::min(lowest.value_or(1), *health);
    }
    return lowest.value_or(0);
}

float CollectableManager::getEnemiesValue() {
    float total = 0;
    // Enemies sit two levels down, grouped under the layer's children; the cast skips nodes that
    // are not game objects.
    for (const Node* kindLayer : stage::layer(stage::Layer::enemies)->getChildren()) {
        for (const Node* node : kindLayer->getChildren()) {
            if (const auto* enemy = dynamic_cast<const GameObject*>(node))
                total += enemy->coin;
        }
    }
    return total;
}

} // namespace torvane
