/*
 * Leads the boss through his stages by lowering his health to set shares of the whole, and checks
 * what he does in each and how his shields behave. The odd stages are slow, open to damage and
 * full of shots; the even ones between them are invulnerable and silent. A weak reference shows
 * when he is gone.
 */
#include "bosses/BossFat.h"

#include "BossFixture.h"
#include "enemies/Shield.h"

namespace torvane {
namespace {

class BossFatTest : public BossFixture {
protected:
    bool reaches(int number) {
        return runUntil([&] { return boss->getStage() == number; }, 40);
    }

    WeakRef<BossFat> boss = meet<BossFat>(jungleBossLevel);
};

TEST_F(BossFatTest, DriftsAndSpinsByTurnsUntilHisDeathEndsTheLevel) {
    EXPECT_TRUE(boss->invulnerable);
    ASSERT_TRUE(reaches(1));
    // The first round goes from stage 1 to 3, the second from 3 to 5.
    for (const float threshold : {0.66f, 0.33f}) {
        const int slowStage = boss->getStage();
        // Just above the threshold, at 0.67 for 0.66, he must stay in his stage for 15 seconds;
        // only the exact value below moves him on.
        beamDownTo(*boss, threshold + 0.01f);
        run(15);
        EXPECT_EQ(boss->getStage(), slowStage);
        EXPECT_FALSE(boss->invulnerable);
        EXPECT_EQ(std::ssize(nextVolley()), boss->entry("bullet")["number"].asInt());

        beamDownTo(*boss, threshold);
        ASSERT_TRUE(reaches(slowStage + 1));
        EXPECT_TRUE(isNear(boss->getPosition(), {1536, 576}, 50));
        EXPECT_TRUE(boss->invulnerable);
        EXPECT_TRUE(nextVolley(10).empty());
        ASSERT_TRUE(reaches(slowStage + 2));
    }

    beamDownTo(*boss, 0);
    run(2);
    EXPECT_FALSE(boss);
    EXPECT_TRUE(enemiesOf<Shield>().empty());
    EXPECT_EQ(wins, std::vector{8});
    EXPECT_TRUE(healthBar());
}

TEST_F(BossFatTest, HisShieldsStopShotsFromTheSideButNotFromAbove) {
    ASSERT_TRUE(runUntil([&] { return !boss->invulnerable; }));
    const float whole = boss->hp;
    // The same damage of 10 is tried twice: from 400 to his left it must take nothing, from 150
    // above him all of it.
    Bullet::create(boss->getPosition() - Vec2{400, 0}, 10, 0, 1, "bullet_2.png", "e_playerBullet")->damage = 10;
    run(0.5f);
    EXPECT_EQ(boss->hp, whole);
    EXPECT_EQ(shootAt(*boss, {0, 150}), 10);
}

TEST_F(BossFatTest, DiesCleanlyAfterLosingAShield) {
    ASSERT_TRUE(reaches(1));
    // He starts with two shields, so one must be left, and his death has to clear away that one
    // alone.
    enemiesOf<Shield>().front()->setObjectHp(0);
    run(2);
    ASSERT_EQ(enemiesOf<Shield>().size(), 1u);

    beamDownTo(*boss, 0);
    run(2);
    EXPECT_TRUE(enemiesOf<Shield>().empty());
    EXPECT_EQ(wins.size(), 1u);
}

} // namespace
} // namespace torvane
