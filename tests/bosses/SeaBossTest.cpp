/*
 * Takes the sea boss through his four stages by setting his health and watching his stage, his
 * shots and the whirlpool. He stays invulnerable for a while after a change, so a test waits until
 * he can be hurt again before it counts on damage.
 */
#include "bosses/SeaBoss.h"

#include "BossFixture.h"

#include <set>

namespace torvane {
namespace {

class SeaBossTest : public BossFixture {
protected:
    bool fightsIn(int number) {
        return runUntil([&] { return boss->getStage() == number && !boss->invulnerable; });
    }

    static bool hasWhirlpool() { return stage::background()->getChildByName("whirlpool") != nullptr; }

    /// The different headings of his next eight shots.
    static std::set<int> spread() {
        std::set<int> headings;
        for (int shot = 0; shot < 8; ++shot)
            headings.insert(nextVolley().at(0));
        return headings;
    }

    WeakRef<SeaBoss> boss = meet<SeaBoss>(underSeaBossLevel);
};

TEST_F(SeaBossTest, GoesThroughFourStagesAndEndsTheLevel) {
    ASSERT_TRUE(fightsIn(1));
    // Just above three quarters he keeps to the first stage and its single heading; 0.75 itself
    // starts the change.
    beamDownTo(*boss, 0.76f);
    EXPECT_EQ(spread(), std::set{180});

    beamDownTo(*boss, 0.75f);
    run(2);
    EXPECT_EQ(shootAt(*boss), 0);
    ASSERT_TRUE(fightsIn(2));
    EXPECT_TRUE(hasWhirlpool());
    EXPECT_EQ(shootAt(*boss), 10);

    beamDownTo(*boss, 0.5f);
    EXPECT_GT(spread().size(), 4u);
    EXPECT_EQ(boss->getStage(), 3);
    EXPECT_FALSE(hasWhirlpool());

    beamDownTo(*boss, 0.25f);
    ASSERT_TRUE(fightsIn(4));
    EXPECT_TRUE(hasWhirlpool());

    beamDownTo(*boss, 0);
    tick();
    EXPECT_TRUE(nextVolley(2).empty());
    EXPECT_FALSE(boss);
    EXPECT_FALSE(hasWhirlpool());
    EXPECT_EQ(wins, std::vector{5});
}

TEST_F(SeaBossTest, ASecondChangeOnTheHeelsOfTheFirstKeepsHimSafeAndSilent) {
    ASSERT_TRUE(fightsIn(1));
    beamDownTo(*boss, 0.2f);
    ASSERT_TRUE(runUntil([&] { return boss->getStage() == 3; }));
    EXPECT_TRUE(nextVolley(7).empty());
    EXPECT_TRUE(boss->invulnerable);

    ASSERT_TRUE(fightsIn(4));
    int shots = 0;
    // Each call waits a sixtieth of a second at most, so the loop covers two seconds, and about
    // eight shots mean four a second.
    for (int frame = 0; frame < 120; ++frame)
        shots += static_cast<int>(nextVolley(1.0f / 60).size());
    EXPECT_NEAR(shots, 8, 1);
}

TEST_F(SeaBossTest, OpensNoWhirlpoolOnceHeIsDead) {
    ASSERT_TRUE(fightsIn(1));
    beamDownTo(*boss, 0.75f);
    // After 4.9 seconds the whirlpool is still to come, so his death falls between the change and
    // its opening.
    run(4.9f);
    ASSERT_FALSE(hasWhirlpool());
    beamDownTo(*boss, 0);
    run(3);
    EXPECT_FALSE(hasWhirlpool());
}

} // namespace
} // namespace torvane
