#include "core/Game.h"
#include "engine/base/Random.h"
#include "levels/Arrivals.h"
#include "levels/CoinLedger.h"
#include "levels/LevelScript.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace torvane {
namespace {

constexpr Size view{2048, 1152};
/// Every level must pay its third star with this much to spare, whatever the random fillers draw.
constexpr float spareShare = 0.1f;

using CoinAudit = GameFixture;

TEST_F(CoinAudit, EveryLevelCanPayItsThirdStarWithRoomToSpareOnAnUnluckyDraw) {
    game().preloadGame();
    for (int index = 0; index < LevelScript::levelCount; ++index) {
        const int threeStarCoins = game().levelCoinThresholds.at(index).second;
        if (threeStarCoins == 0)
            continue; // Every win earns three stars.
        const int pay = countCoins(LevelScript::wholeLevel(index, view)).unluckyPay(CoinLedger::definedCoin);
        EXPECT_GE(static_cast<float>(pay), (1 + spareShare) * static_cast<float>(threeStarCoins))
            << "level " << index + 1 << " pays " << pay << " for " << threeStarCoins;
    }
}

TEST(CoinLedger, CountsEveryMortalArrivalOutsideTheFillersOnce) {
    for (int index = 0; index < LevelScript::levelCount; ++index) {
        seedRandom(3);
        const LevelScript script = LevelScript::wholeLevel(index, view);
        const CoinLedger ledger = countCoins(script);
        const auto arrivals = listArrivals(script);
        const int visible = static_cast<int>(std::ranges::count(arrivals, true, &Arrival::isVisible));
        int counted = 0;
        for (auto [kind, kills] : ledger.kills)
            counted += kills;
        if (ledger.fillers.empty()) {
            EXPECT_EQ(counted, visible) << "level " << index + 1;
        } else {
            EXPECT_LE(counted, visible) << "level " << index + 1;
        }
        const int bars = static_cast<int>(std::ranges::count_if(script.getGroupCounts(), [](int n) { return n > 0; }));
        if (ledger.fillers.empty()) {
            EXPECT_EQ(std::ssize(ledger.goldBars), bars) << "level " << index + 1;
        } else {
            EXPECT_LE(std::ssize(ledger.goldBars), bars) << "level " << index + 1;
        }
    }
}

TEST(CoinLedger, PaysWholeCoinsAndTheFillersAsInAnUnluckyPlay) {
    seedRandom(1);
    LevelScript script(view);
    script.addEnemey(EnemyKind::e_crow, "AIStraight", {2448, 500}, 1, 5, 0.5f); // A train of five earns a bar.
    script.addEnemey(EnemyKind::e_crowWeak, "AIStraight", {2448, 500}, 1);
    script.addWaveEnemyRandom(0, 10, 1, sea::only(sea::fish));
    script.addWaveEnemyRandom(0, 100, 1, sea::mixOf({{sea::fish, 3}, {sea::snakes, 1}}));
    const CoinLedger ledger = countCoins(script);
    ASSERT_EQ(ledger.fillers.size(), 2u);
    EXPECT_EQ(ledger.fillers[0].draws, 10);
    EXPECT_EQ(ledger.fillers[1].draws, 100);

    const auto coins = [](float crow, float fish, float snake) {
        return [=](EnemyKind kind) {
            switch (kind) {
            case EnemyKind::e_crow:
                return crow;
            case EnemyKind::e_fish:
                return fish;
            case EnemyKind::e_seaSnake:
                return snake;
            default:
                return 1.0f;
            }
        };
    };
    // Five crows of 2 and their bar of 7, a weak crow of 1, ten sure fish of 3. A draw of the mix pays a fish of 3
    // or, one time in four, a snake of 14 links and its bar of 4.
    const double unluckyMix =
        100 * (0.75 * 3 + 0.25 * 18) - CoinLedger::unluckyDeviations * std::sqrt(100 * 0.75 * 0.25 * 15 * 15);
    EXPECT_EQ(ledger.unluckyPay(coins(2, 3, 1)), 10 + 7 + 1 + 30 + static_cast<int>(unluckyMix));
    // Fractions fall short: crows of 2.5 pay 2 and a bar of 8, snakes of 1.9 pay 14 and a bar of 6.
    const double unluckyFractions =
        100 * (0.75 * 3 + 0.25 * 20) - CoinLedger::unluckyDeviations * std::sqrt(100 * 0.75 * 0.25 * 17 * 17.0);
    EXPECT_EQ(ledger.unluckyPay(coins(2.5f, 3, 1.9f)), 10 + 8 + 1 + 30 + static_cast<int>(unluckyFractions));
}

} // namespace
} // namespace torvane
