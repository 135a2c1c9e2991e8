/*
 * Checks what lies in the level to be collected and what a killed enemy leaves there. Pickups are
 * put into the stuffOver layer, where the flock can reach them as frames run. Kills are made by
 * calling valueRelease on a bare object, and the drops are then counted in the same layer without
 * running a frame. That layer is shared by both, so tests that count in rounds sweep it first.
 */
#include "FlockFixture.h"

#include "player/CollectableManager.h"
#include "player/pickups/Coin.h"
#include "player/pickups/CoinPurse.h"
#include "player/pickups/Feather.h"
#include "player/pickups/Heart.h"
#include "player/pickups/PowerUp.h"

#include <map>

namespace torvane {
namespace {

constexpr Vec2 farFromFlock{1500, 576};

class PickupTest : public FlockFixture {
protected:
    PickupTest() { fly(trio); }

    // The Ref lets a test ask about a pickup that has already been collected or lost.
    template <class T>
    static Ref<T> put(T* pickup, Vec2 position) {
        pickup->setPosition(position);
        return stage::layer(Layer::stuffOver)->addChild(pickup);
    }

    static Ref<Coin> putCoin(Vec2 position, float value = 1) {
        return put(Coin::create(value, Coin::frames, false), position);
    }

    static void sweepUp() { stage::layer(Layer::stuffOver)->removeAllChildren(); }

    // By default the enemy belongs to no counted group and drops no power-up, so a test sees only
    // what it asks for.
    static void kill(float coins, int group = 0, float powerUpFactor = 0) {
        const Ref enemy = GameObject::create();
        enemy->coin = coins;
        enemy->spawnId = group;
        enemy->powerUp = powerUpFactor;
        enemy->setPosition(farFromFlock);
        enemy->valueRelease();
    }

    static std::map<float, int> coinsByValue() {
        std::map<float, int> counts;
        for (const Coin* coin : allIn<Coin>(Layer::stuffOver))
            ++counts[coin->value];
        return counts;
    }
};

TEST_F(PickupTest, ACoinWaitsHalfASecondAndThenCountsItsPlainValue) {
    float announced = 0;
    scene()->listen(events::addCoin, [&](float value) { announced += value; });
    acquire(PowerUpCode::e_doubleCoin);
    // The coin lies on the flock from the start, so only its waiting time keeps it from being
    // collected at once. The active double coin must not change the 4 that is counted and
    // announced.
    const Ref coin = putCoin(flock().getPosition(), 4);
    run(0.45f);
    EXPECT_EQ(game().levelCoins, 0);
    EXPECT_FLOAT_EQ(coin->getScale(), 1.4f);

    run(0.5f);
    EXPECT_EQ(game().levelCoins, 4);
    EXPECT_EQ(announced, 4);
    EXPECT_EQ(coin->getParent(), nullptr);
}

TEST_F(PickupTest, PickupsDriftLeftAndAreLostAtTheEdgeOrWhenACoinBlinksOut) {
    const Ref coin = putCoin({2000, 1100});
    const Ref stray = put(Feather::create("", false), {-100, 1100});
    const Ref anchored = put(Feather::create("", false), {1500, 1100});
    anchored->scrollsWithLevel = false;
    run(1.5f);
    // The drift is 80 pixels a second: 120 in 1.5 seconds.
    EXPECT_TRUE(isNear(coin->getPosition(), {1880, 1100}, 3));
    EXPECT_TRUE(isNear(anchored->getPosition(), {1500, 1100}, 0.1f));
    EXPECT_EQ(stray->getParent(), nullptr);

    // This brings the coin to 9.9 seconds and the next run to 10.1, on either side of its
    // ten-second life. By then it has drifted only to about 1200, so it is not the edge that
    // removes it.
    run(8.4f);
    EXPECT_NE(coin->getParent(), nullptr);
    run(0.2f);
    EXPECT_EQ(coin->getParent(), nullptr);
}

TEST_F(PickupTest, TheFlockDrawsInWhatIsNearAndWithTheMagnetEverything) {
    const Ref near = putCoin({512, 776});
    const Ref far = putCoin({2000, 100});
    run(1);
    EXPECT_TRUE(near->isAcquired);
    // Drifting changes only x, so an unchanged y shows that the flock did not pull this coin.
    EXPECT_NEAR(far->getPositionY(), 100, 0.1f);
    acquire(PowerUpCode::e_magnet);
    run(2);
    EXPECT_TRUE(far->isAcquired);
}

TEST_F(PickupTest, EachKindDoesItsJobOnce) {
    std::vector<PowerUpCode> grabbed;
    scene()->listen(events::powerUpGrabbed, [&](PowerUpCode code) { grabbed.push_back(code); });
    const EventCount feathers(events::addFeather);
    bird(1).normalizedHp = 0.5f;

    for (Collectable* pickup : std::initializer_list<Collectable*>{
             DoubleCoin::create(), SuperTookan::create(), Magnet::create(), Invulnerable::create(),
             SlowMotion::create(), Heart::create(), Feather::create("", true), CoinPurse::create(7, "gold_bar.png")}) {
        EXPECT_GT(pickup->getContentSize().width, 0);
        put(pickup, flock().getPosition());
    }
    run(1);
    // The order counts too: the first five pickups above are listed in the order of allPowerUps.
    EXPECT_EQ(grabbed, std::vector(allPowerUps.begin(), allPowerUps.end()));
    // The heart adds 0.3 to the hurt bird, though that is not the one in front.
    EXPECT_FLOAT_EQ(bird(1).normalizedHp, 0.8f);
    EXPECT_EQ(feathers(), 1);
    EXPECT_EQ(game().levelCoins, 7);
    EXPECT_TRUE(allIn(Layer::stuffOver).empty());
}

TEST_F(PickupTest, AKillIsPaidInBigAndSmallCoins) {
    using Counts = std::map<float, int>;
    // Up to 4 is paid in ones. Above that, coins of 4 are used, but the rest in ones is never
    // empty here: 5 is 4 + 1, and 15 is three fours and three ones.
    for (const auto& [value, expected] : {std::pair{0.0f, Counts{}},
                                          {4.0f, {{1, 4}}},
                                          {5.0f, {{1, 1}, {4, 1}}},
                                          {7.0f, {{1, 3}, {4, 1}}},
                                          {15.0f, {{1, 3}, {4, 3}}}}) {
        sweepUp();
        kill(value);
        EXPECT_EQ(coinsByValue(), expected) << value;
    }

    sweepUp();
    for (int count = 0; count < 400; ++count)
        kill(0.25f);
    // 400 kills at a chance of one in four give 100 coins on average, with a standard deviation of
    // about 9, so 30 leaves ample room.
    EXPECT_NEAR(coinsByValue()[1], 100, 30) << "a fraction is paid by chance";
}

TEST_F(PickupTest, TheLastOfACountedGroupDropsOneGoldBar) {
    const EventCount cheers(events::allWaveMembersKilled);
    // Group 1 owns the first entry and group 2 the second. Group 1 has nobody left to count and
    // group 9 lies past the end, so neither may cheer. Group 2 loses four of its five in the loop.
    game().waveEnemiesRemaining = {0, 5};
    for (const int group : {0, 1, 1, 1, 2, 2, 2, 2, 9})
        kill(1, group);
    EXPECT_EQ(cheers(), 0);

    kill(2.5f, 2);
    // A sixth kill in a group of five must not cheer or drop a bar again.
    kill(1, 2);
    EXPECT_EQ(cheers(), 1);
    const auto bars = allIn<CoinPurse>(Layer::stuffOver);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->value, 8);
}

TEST_F(PickupTest, TheMoreHurtTheLivingBirdsAreTheLikelierADropIsAHeart) {
    constexpr int kills = 2000;
    struct Row {
        std::array<float, 3> health;
        double heartShare;
    };
    // A dead bird does not count as hurt: with health 1, 0 and 0.7 no heart drops. If all are
    // dead, each drop is a heart.
    for (const auto& [health, heartShare] : {Row{{1, 1, 1}, 0}, Row{{1, 0, 0.7f}, 0}, Row{{1, 0.5f, 0.9f}, 60.0 / 135},
                                             Row{{0.25f, 1, 1}, 1}, Row{{0, 0, 0}, 1}}) {
        sweepUp();
        for (int index = 0; index < 3; ++index)
            bird(index).normalizedHp = health[index];
        for (int count = 0; count < kills; ++count)
            kill(0, 0, 2);

        const auto drops = static_cast<double>(allIn(Layer::stuffOver).size());
        // Half of 2000 kills leaves about 1000 drops, enough to hold the shares within 0.05.
        EXPECT_NEAR(drops / kills, 0.5, 0.05);
        EXPECT_NEAR(allIn<Heart>(Layer::stuffOver).size() / drops, heartShare, 0.05);
        std::map<int, int> byCode;
        for (const PowerUp* powerUp : allIn<PowerUp>(Layer::stuffOver))
            ++byCode[powerUp->getTag()];
        // What is not a heart is split evenly among the five power-ups: for 60 / 135 hearts, about
        // 0.11 each.
        for (const PowerUpCode code : allPowerUps)
            EXPECT_NEAR(byCode[static_cast<int>(code)] / drops, (1 - heartShare) / 5, 0.05);
    }
}

} // namespace
} // namespace torvane
