/*
 * Builds wave scripts step by step and checks what comes out: arrival times and places, group
 * counts, total duration or the steps themselves. The two fixture helpers work out the arrivals
 * afresh from the one script, so an index counts everything appended since the last clear or
 * replacement. Expected values are fixed numbers that follow from the arguments in each test.
 */
#include "levels/WaveBuilder.h"

#include "engine/base/Random.h"
#include "levels/Arrivals.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

using enum EnemyKind;

constexpr Size view{2048, 1152};

class WaveBuilderTest : public testing::Test {
protected:
    void expectTimes(const std::vector<float>& expected) {
        const auto arrivals = listArrivals(script);
        // With unequal sizes the loop below could index past the end. A failure here leaves only
        // this helper; the calling test runs on.
        ASSERT_EQ(arrivals.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(arrivals[i].seconds, expected[i], 1e-4f) << "arrival " << i;
    }

    void expectPlace(std::size_t arrival, Vec2 expected) {
        const Vec2 place = listArrivals(script).at(arrival).order.position;
        EXPECT_LT(place.distanceTo(expected), 0.1f) << "arrival " << arrival << " at " << place.x << ", " << place.y;
    }

    WaveBuilder script{view};
    const Vec2 middle{2448, 576};
};

TEST_F(WaveBuilderTest, OnlyATrainInTheTimelineHoldsTheNextStepBack) {
    script.addEnemey(e_crow, "AI", middle, 1, 3, 0.4f);
    script.addEnemeySync(e_crow, "AI", middle, 1, 3, 0.4f);
    script.addEnemey(e_crow, "AI", middle, 0);
    // The first train takes 3 times 0.4, so the timeline stands at 1 + 1.2 = 2.2 and the second
    // train starts at 3.2. That one does not move the timeline, so the last crow, with no delay,
    // also comes at 3.2.
    expectTimes({1, 1.4f, 1.8f, 3.2f, 3.6f, 4, 3.2f});
}

TEST_F(WaveBuilderTest, EmptyFormationsKeepTheirDelayExceptForTheArc) {
    script.addEnemey(e_crow, "AI", middle, 1, 0, 5.0f);
    script.addEnemeyInColumn(e_crow, "AI", middle, 2, 0, 100);
    script.addRocketLauncherInArc(4, middle, 400, 0, 90);
    expectTimes({});
    // The empty train and column still add their delays, 1 + 2; the arc's 4 is dropped.
    EXPECT_EQ(script.getDuration(), 3);
}

TEST_F(WaveBuilderTest, GroupsOfFiveOrMoreEarnAGoldBar) {
    script.addSwoopingCrow(0, middle, "AI", 4);
    script.addSwoopingCrow(0, middle, "AI", 5);
    script.updateCurrentSubwave(1);
    script.addSnakeWeak(middle, 0, "AI", 4);
    script.addSnakeWeak(middle, 0, "AI", 5);
    script.addCowColumn(0, 5, 100);
    script.addEnemeyGroupForCow(e_erectingCow, "AI", middle, {300, 0}, 0);
    script.addSwarmVeryWeak(0, middle);
    EXPECT_EQ(script.getGroupCounts(), (std::vector{0, 5, 0, 4, 5, 0, 30}));
}

TEST_F(WaveBuilderTest, ASwarmCountsItsLeaderOnlyIfItCanDie) {
    script.addSwarmWeakJerk(0, middle);
    script.addSwarmHomingTargetPig(0, middle, 600);
    for (EnemyKind leader : {e_dummy, e_aligator})
        script.addEnemeyInSwarmWithTarget(e_swarm, "AI", middle, 0, {2, 2, 80, 20, 100}, {}, {leader, "AI", middle, 0});
    // The last two swarms have 2 by 2 members. With the dummy leader they stay at four and are
    // reported as 0; the other leader makes five.
    EXPECT_EQ(script.getGroupCounts(), (std::vector{36, 37, 0, 5}));
}

TEST_F(WaveBuilderTest, ALedSwarmStartsTwiceAsWideAsAPlainOne) {
    script.addSwarmHoming(0, middle);
    expectPlace(0, {2328, 456});
    expectPlace(1, {2328, 496});
    expectPlace(35, {2528, 656});

    script.clearSteps();
    script.addSwarmHomingTargetPig(0, middle, 400);
    expectPlace(0, middle);
    expectPlace(1, {1748, 376});
    // Arrival 0 is the leader, so 36 is the last member. The members span 2248 - 1748 = 500,
    // against 2528 - 2328 = 200 for the plain swarm.
    expectPlace(36, {2248, 876});
}

TEST_F(WaveBuilderTest, LaunchersStandOnTheirArcFromTheBottomUp) {
    script.addRocketLauncherInArc(2, middle, 576, 5, 120);
    script.addRocketLauncherInArc(1, middle, 576, 1, 120);
    expectTimes({2, 2, 2, 2, 2, 3});
    // Five launchers share 120 degrees in steps of 30, from -60 to 60: x is 2448 + 576 * cos(-60)
    // = 2736. A single one stands at angle 0.
    expectPlace(0, {2736, 77.2f});
    expectPlace(3, {2946.8f, 864});
    expectPlace(5, {3024, 576});
}

TEST_F(WaveBuilderTest, FormationsStretchWithTheHeightOfTheView) {
    script = WaveBuilder({2048, 945});
    script.addWaveCrowArrow(0);
    // Only heights scale: neighbours sit 50 * 945 / 1152 = 41.02 above and below, while the 150
    // between columns stays.
    expectPlace(0, {2448, 636.56f});
    expectPlace(1, {2598, 595.55f});
    expectPlace(2, {2598, 677.58f});

    const SpawnGrid tall({2048, 1536});
    EXPECT_NEAR(tall.spawnHigh.y, 1301.33f, 0.01f);
    EXPECT_NEAR(tall.spawnTopEdge.y, 1564.94f, 0.01f);
}

TEST_F(WaveBuilderTest, TheFillerAppendsNothingWithoutADrawOrAKind) {
    // Length times rate gives the draws: 0.5 * 1 is less than one, so nothing is drawn and not
    // even the delay is appended.
    script.addWaveEnemyRandom(1, 0.5f, 1, sea::only(sea::fish));
    script.addWaveEnemyRandom(1, 12, 1.5f, sea::only(sea::nothing));
    script.addWaveEnemyRandom(1, 10, 1, {});
    script.addWaveEnemyRandom(1, 10, 1, {0, 0});
    EXPECT_TRUE(script.getSteps().empty());
}

TEST_F(WaveBuilderTest, TheFillerMixesKindsByWeightAndSendsEachFromItsOwnEdge) {
    seedRandom(1);
    script.addWaveEnemyRandom(1, 600, 2, sea::mixOf({{sea::farJellyfish, 2}, {sea::squids, 1}}));
    int squids = 0;
    for (const Arrival& arrival : listArrivals(script)) {
        const SpawnOrder& order = arrival.order;
        const bool isSquid = order.kind == e_squid;
        squids += isSquid;
        // Each entry is a line, with no width or no height, so the check relies on borders
        // counting as inside.
        const Rect entry = isSquid ? Rect{-500, 276, 0, 600} : Rect{800, -100, 1000, 0};
        ASSERT_TRUE(entry.contains(order.position));
        ASSERT_EQ(order.angle, isSquid ? 0 : pi / 2);
    }
    // 600 seconds at 2 a second make 1200 draws, of which a weight of 1 in 3 gives about 400.
    EXPECT_NEAR(squids, 400, 50);
}

} // namespace
} // namespace torvane
