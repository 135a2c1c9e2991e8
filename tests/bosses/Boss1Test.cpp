/*
 * Plays through the boss fight in simulated time and checks his phases, his weapons, his minion
 * and his laser. Each test uses beatInto to reach the phase it is about, then lets time run and
 * looks at volleys, positions or contacts. Phases are entered in the order of the fight, since the
 * helper can only drive him forward by hitting him.
 */
#include "bosses/Boss1.h"

#include "BossFixture.h"
#include "bosses/Boss1Slave.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/LoadingBar.h"

namespace torvane {
namespace {

class Boss1Test : public BossFixture {
protected:
    /// Hits him as hard as can be until he enters that phase.
    void beatInto(Boss1::Phase phase) {
        ASSERT_TRUE(runUntil(
            [&] {
                // He is not hit again once the phase is reached, so his health is still what he
                // entered it with. The phase is read a second time below, as the blow itself may
                // have changed it.
                if (boss->getPhase() != phase)
                    boss->setObjectHp(-1);
                return boss->getPhase() == phase;
            },
            30));
    }

    bool isLaserOut() const { return boss->getChildByName("chargedBulletGameObject") != nullptr; }
    // Relies on the skeleton being his first child; with any other node there the cast to a
    // reference throws.
    SkeletonNode& rig() const { return dynamic_cast<SkeletonNode&>(*boss->getChildren().front()); }

    // A weak reference, so it turns false once he is gone, which the first test checks.
    WeakRef<Boss1> boss = meet<Boss1>(seaBossLevel);
};

TEST_F(Boss1Test, NoHitSkipsAPhaseAndHisDeathEndsTheLevel) {
    using enum Boss1::Phase;
    // Every blow asks for -1, yet he must stop at these values, one phase after the other.
    const std::pair<Boss1::Phase, float> hpOnEntering[] = {
        {e_pattern0, 75000}, {e_unstable1, 60000}, {e_pattern1, 55000}, {e_unstable2, 40000},
        {e_pattern2, 35000}, {e_pattern3, 20000},  {e_destruction, 0}};
    for (const auto& [phase, hp] : hpOnEntering) {
        beatInto(phase);
        EXPECT_EQ(boss->hp, hp);
        // Full health is 75000, so dividing by 750 gives the percentage: 55000 becomes 73.3.
        EXPECT_NEAR(dynamic_cast<LoadingBar&>(*healthBar()).getPercent(), hp / 750, 0.01f);
    }

    // Together with the next run this pins the win to between 10.6 and 11 seconds after his last
    // phase begins.
    run(10.6f);
    EXPECT_TRUE(wins.empty());
    run(0.4f);
    EXPECT_EQ(wins, std::vector{0});
    EXPECT_FALSE(boss);
    EXPECT_TRUE(enemiesOf<Boss1Slave>().empty());
}

TEST_F(Boss1Test, EachPhaseFiresItsOwnWeapon) {
    // Five directions, 22.5 degrees apart and even on both sides of 180, in whole degrees. Hence
    // the tolerance of 1 below.
    const std::vector fan{135, 158, 180, 203, 225};
    const auto isFan = [&](const std::vector<int>& volley) {
        return std::ranges::equal(volley, fan, [](int a, int b) { return std::abs(a - b) <= 1; });
    };
    beatInto(Boss1::e_pattern0);
    EXPECT_EQ(shootAt(*boss), 10);
    EXPECT_TRUE(isFan(nextVolley()));
    EXPECT_TRUE(isFan(nextVolley()));

    beatInto(Boss1::e_pattern1);
    std::vector<int> sweep;
    // One shot a volley, long enough to see the aim swing more than 30 degrees to either side of
    // 180.
    for (int shot = 0; shot < 25; ++shot)
        sweep.push_back(nextVolley().at(0));
    EXPECT_LT(std::ranges::min(sweep), 150);
    EXPECT_GT(std::ranges::max(sweep), 210);
    EXPECT_NEAR(boss->getPositionY(), 960, 1);

    beatInto(Boss1::e_unstable2);
    run(2);
    EXPECT_EQ(nextVolley().size(), 1u);

    beatInto(Boss1::e_pattern2);
    run(1);
    EXPECT_TRUE(isFan(nextVolley()));
    EXPECT_GE(nextVolley().size(), 15u);
}

TEST_F(Boss1Test, TheThrownMinionHuntsUntilItIsCalledBack) {
    Boss1Slave* minion = enemiesOf<Boss1Slave>().front();
    beatInto(Boss1::e_unstable1);
    run(2);
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_TRUE(runUntil([&] { return minion->getWorldPosition().distanceTo(flock().getPosition()) < 60; }, 3));
        run(0.2f);
    }

    beatInto(Boss1::e_pattern1);
    run(2.4f);
    EXPECT_FALSE(minion->isThrown);
    EXPECT_TRUE(isNear(minion->getWorldPosition(), rig().boneToWorld("slave"), 5));
}

TEST_F(Boss1Test, TheLaserFindsTheBirdAndLetsGoOfIt) {
    beatInto(Boss1::e_pattern3);
    // Enough health to outlast the laser, with invulnerability off so that the damage counts.
    bird().hitpoints = 1e6f;
    bird().setInvulnerable(false);
    // In the first round the laser has a second to end by itself. In the second he dies while
    // firing, and it must be gone within 0.05 seconds. That round has to be last, as it kills him.
    for (const bool isKilledWhileFiring : {false, true}) {
        ASSERT_TRUE(runUntil([&] { return isLaserOut(); }));
        tick(3);
        ASSERT_EQ(bird().contacts.size(), 1u);
        EXPECT_FLOAT_EQ(bird().dotDamage(), 2000.0f / 60);

        if (isKilledWhileFiring)
            beamDownTo(*boss, 0);
        ASSERT_TRUE(runUntil([&] { return !isLaserOut(); }, isKilledWhileFiring ? 0.05f : 1));
        EXPECT_TRUE(bird().contacts.empty());
    }
}

} // namespace
} // namespace torvane
