/*
 * Plays the boss rush, once from the first boss to the outro and twice against the last boss
 * alone. Wearing a boss down returns only after he and his health bar are gone, so repeated calls
 * follow the order in which the bosses come. The other tests set the last boss's health by hand
 * and compare successive volleys with computed rings, so a check depends on the volleys read
 * before it.
 */
#include "BossFixture.h"
#include "bosses/Boss1.h"
#include "bosses/BossFat.h"
#include "bosses/FinalBoss.h"
#include "bosses/SeaBoss.h"
#include "enemies/AimingCock.h"
#include "engine/widgets/Widget.h"
#include "gameplay/hud/HUD.h"

namespace torvane {
namespace {

class BossRushTest : public BossFixture {
protected:
    /// Wears the next boss down, waits until he has gone, and gives his name.
    template <class Class>
    std::string defeat() {
        const WeakRef<Class> boss = await<Class>();
        const std::string name = boss->getName();
        EXPECT_TRUE(runUntil([&] { return healthBar() && !boss->invulnerable; }));
        const WeakRef<Node> bar = healthBar();
        EXPECT_TRUE(runUntil(
            [&] {
                // He may vanish during the wait, so the weak reference is asked before his health
                // is read.
                if (boss && boss->hp > 0)
                    boss->setObjectHp(0);
                return !boss && !bar;
            },
            40));
        return name;
    }

    /// Skips the first four bosses.
    static FinalBoss* meetFinalBoss() {
        meet<AimingCock>(rushLevel)->removeFromParent();
        dispatch(events::sendFinalBoss);
        return await<FinalBoss>();
    }

    /// `count` headings, evenly spaced from `first`, without those in `gap`.
    static std::vector<int> ring(int count, int first, std::initializer_list<int> gap = {}) {
        std::vector<int> headings;
        // The step is a whole number, so the count has to divide 360: ring(10, 18) gives 18, 54
        // and so on up to 342. The order is rising, like that of the sorted volleys.
        for (int heading = first; heading < 360; heading += 360 / count)
            if (std::ranges::count(gap, heading) == 0)
                headings.push_back(heading);
        return headings;
    }
};

TEST_F(BossRushTest, RunsAllFiveInOrderAndLeadsToTheOutro) {
    meet<AimingCock>(rushLevel);
    EXPECT_EQ(defeat<AimingCock>(), "aimingCockBossFinal");
    EXPECT_EQ(defeat<BossFat>(), "bossFatFinal");
    EXPECT_EQ(defeat<Boss1>(), "boss1");
    EXPECT_EQ(defeat<SeaBoss>(), "seaBossFinal");

    FinalBoss* last = await<FinalBoss>();
    ASSERT_TRUE(runUntil([&] { return !last->invulnerable; }));
    const std::size_t flockSize = flock().getChildren().size();
    beamDownTo(*last, 0);
    run(12.9f);
    EXPECT_TRUE(wins.empty());
    run(0.3f);
    EXPECT_EQ(wins, std::vector{0});
    EXPECT_EQ(flock().getChildren().size(), flockSize + 1) << "the chick";

    liftSteering();
    const auto& hud = dynamic_cast<HUD&>(*stage::hud());
    ASSERT_TRUE(runUntil([&] { return hud.getNextButton() != nullptr; }));
    run(12);
    tap(hud.getNextButton());
    EXPECT_TRUE(runUntil([] { return runningScreen() == Screen::outro; }));
}

TEST_F(BossRushTest, TheFinalBossFiresARingOfItsOwnInEachQuarter) {
    FinalBoss* boss = meetFinalBoss();
    EventCount releases(events::enableShoot);
    run(10);
    EXPECT_EQ(shootAt(*boss, {25, 250}), 0);
    // Before his first volley even a beam down to zero leaves him at full health.
    beamDownTo(*boss, 0);
    EXPECT_EQ(boss->hp, boss->maxHp);
    EXPECT_EQ(releases(), 0);

    EXPECT_EQ(nextVolley(), ring(10, 18));
    EXPECT_EQ(nextVolley(), ring(10, 0));
    EXPECT_EQ(releases(), 1);
    EXPECT_EQ(shootAt(*boss, {25, 250}), 10);

    beamDownTo(*boss, 0.74f);
    EXPECT_TRUE(nextVolley(1.2f).empty());
    // The gap is three headings wide and moves by 12 degrees, one place in a ring of 30, with each
    // volley: from 180 up to 216, down to 132 and up again.
    for (const int gap : {180, 192, 204, 216, 204, 192, 180, 168, 156, 144, 132, 144})
        EXPECT_EQ(nextVolley(), ring(30, 0, {gap - 12, gap, gap + 12}));

    beamDownTo(*boss, 0.49f);
    EXPECT_EQ(nextVolley(), ring(15, 12));
    EXPECT_EQ(nextVolley(), ring(15, 0));
    const Bullet* wanderer = allIn<Bullet>(stage::Layer::bullet).back();
    run(0.5f);
    EXPECT_NE(wanderer->bulletAngle, wanderer->angle);

    beamDownTo(*boss, 0.24f);
    EXPECT_EQ(nextVolley(), ring(30, 0, {168, 180, 192}));
    EXPECT_EQ(allIn<Bullet>(stage::Layer::bullet).back()->speed, 5);
}

TEST_F(BossRushTest, AHitThatSkipsPhasesStartsOnlyTheLastOfThem) {
    FinalBoss* boss = meetFinalBoss();
    ASSERT_FALSE(nextVolley(12).empty());
    // A fifth lies below 0.74, 0.49 and 0.24, the shares at which the test above meets a new
    // pattern.
    beamDownTo(*boss, 0.2f);
    tick(3);
    EXPECT_EQ(boss->getPhase(), 3);
    // A ring of 30 less the three headings of its gap leaves 27; a second pattern firing alongside
    // would change the number.
    for (int volley = 0; volley < 10; ++volley)
        EXPECT_EQ(nextVolley().size(), 27u);
}

} // namespace
} // namespace torvane
