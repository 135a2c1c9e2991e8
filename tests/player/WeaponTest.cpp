/*
 * Fires the birds' weapons by trigger, by direct call or unasked, and judges them by the bullets
 * in the air and the hits and damage on punchbags. Stats are changed after fly, since they belong
 * to the bird it creates, while a skin is saved before it. Most waits use runUntil with a time
 * limit, because a shot leaves some time after the trigger. An ASSERT in a helper ends that helper
 * alone, and the test goes on after it.
 */
#include "FlockFixture.h"

#include "engine/skeleton/SkeletonNode.h"
#include "player/BulletMedic.h"
#include "player/birds/SabzeGhaba.h"
#include "player/birds/SorkheSavar.h"

#include <algorithm>

namespace torvane {
namespace {

class WeaponTest : public FlockFixture {
protected:
    // Returns when the bird is ready again, which may be before its bullet lands: the rifle test
    // runs another second before it reads the damage.
    static void fireOnce() {
        tapTrigger();
        ASSERT_TRUE(runUntil([] { return bird().isReadyToFire; }, 10));
    }

    // Stops at the first bullet, so that its fields can be read while it still flies.
    static void waitForBullets() {
        ASSERT_TRUE(runUntil([] { return !bullets().empty(); }, 2));
    }

    /// Punchbags on a line from a bone of the bird.
    static std::vector<Punchbag*> lineUp(const char* bone, float angle, std::initializer_list<float> distances,
                                         float radius = 30) {
        // The bone's position is taken now, so the bags fit the pose at the time of the call. They
        // keep the order of the distances, sorted or not, and hitsOn reports in that same order.
        std::vector<Punchbag*> line;
        for (const float distance : distances)
            line.push_back(addPunchbag(bird().getMuzzlePosition(bone) + Vec2::fromAngle(angle) * distance, radius));
        return line;
    }

    static std::vector<int> hitsOn(const std::vector<Punchbag*>& line) {
        std::vector<int> hits;
        for (const Punchbag* bag : line)
            hits.push_back(bag->hits);
        return hits;
    }

    // A cast to a reference throws std::bad_cast when another kind of bird is flying. The medic is
    // looked up by index 0 instead, so he is found even while parked.
    static float aim() { return dynamic_cast<SorkheSavar&>(bird()).aimAngle; }
    static SabzeGhaba& medic() { return dynamic_cast<SabzeGhaba&>(bird(0)); }
    static void waitForSwarm() {
        ASSERT_TRUE(runUntil([] { return medic().swarm != nullptr; }, 2));
    }
};

TEST_F(WeaponTest, EveryBirdInEitherSkinKeepsFiringWhileHeldAndStopsWhenLetGo) {
    for (const auto& [name, skins] : game().tookanSkins) {
        for (const int skin : {0, 1}) {
            SCOPED_TRACE(skins[skin].name);
            saved().currentSkinOf(name).value = skin;
            fly({name});
            // The gun that fires unasked would go on after the release; without damage it cannot
            // disturb the sums below.
            bird().bulletDamageAuto = 0;
            Punchbag* wall = addPunchbag({1500, 576}, 400);
            holdTrigger();
            run(3);
            const float early = wall->damageTaken();
            EXPECT_GT(early, 0);
            run(4);
            releaseTrigger();
            // Shots already under way may still land in these four seconds. Only after them is the
            // total taken that must not grow any more.
            run(4);
            const float total = wall->damageTaken();
            EXPECT_GT(total, early);
            EXPECT_TRUE(bird().isReadyToFire);
            run(2);
            EXPECT_EQ(wall->damageTaken(), total);
        }
    }
}

TEST_F(WeaponTest, ABirdSwitchedAwayFiresNothingMoreAndIsReadyWhenItReturns) {
    for (const char* name : {"parsia", "gholChomagh", "ghatreTala", "nokBala", "sabzeGhaba"}) {
        SCOPED_TRACE(name);
        fly({name, "sorkheSavar"});
        // Bullets fired since fly would be mistaken for the shot under test.
        stage::layer(Layer::bullet)->removeAllChildren();
        bird().shoot();
        // No frame passes between shot and switch, so the shot is cut off at its very start; the
        // two seconds of watching then catch a late release.
        dispatch(events::tookanChanged, 1);
        EXPECT_FALSE(runUntil([] { return !bullets().empty() || isSounding("sniper_shot"); }, 2));
        EXPECT_TRUE(allIn<BulletMedic>(Layer::stuffParticle).empty());
        EXPECT_TRUE(bird(0).isReadyToFire);
    }
}

TEST_F(WeaponTest, TheRifleFiresOneBulletATapAndReloadsWhenEmpty) {
    fly({"parsia"});
    Punchbag* wall = addPunchbag({1100, 576}, 200);
    fireOnce();
    run(1);
    EXPECT_EQ(wall->damageTaken(), bird().bulletDamage);

    holdTrigger();
    ASSERT_TRUE(runUntil([] { return bird().skeleton->isPlaying(1, "reload"); }));
    run(0.5f);
    // The bullet from the tap came out of the same magazine, so all hits up to the reload add up
    // to exactly one magazine.
    EXPECT_EQ(wall->hits, bird().magazineSize);
    run(1);
    EXPECT_GT(wall->hits, bird().magazineSize);
}

TEST_F(WeaponTest, PowerUpsMakeBulletsStrongerLargerAndKeepTheirRealSpeed) {
    fly({"parsia"});
    acquire(PowerUpCode::e_superTookan);
    acquire(PowerUpCode::e_slowMotion);
    holdTrigger();
    waitForBullets();
    const Bullet& bullet = *bullets().at(0);
    EXPECT_EQ(bullet.damage, bird().bulletDamage * 1.5f);
    EXPECT_EQ(bullet.getScale(), 1.25f);
    // Twice the speed for half the lifetime gives the same range.
    EXPECT_EQ(bullet.speed, bird().bulletSpeed * 2);
    EXPECT_EQ(bullet.lifeTime, bird().bulletLifeTime / 2);
}

TEST_F(WeaponTest, TheShotgunRollsOnceForAllItsPelletsAndTakesItsChanceAsAFraction) {
    fly({"gholChomagh"});
    // As a fraction 1 is certainty, so each pellet must carry the fourfold damage; read as a
    // percentage it would be one chance in a hundred.
    bird().critChance = 1;
    tapTrigger();
    waitForBullets();
    ASSERT_EQ(std::ssize(bullets()), bird().bulletPerShot);
    for (const Bullet* pellet : bullets()) {
        EXPECT_EQ(pellet->damage, bird().bulletDamage * 4);
        EXPECT_NEAR(pellet->speed / bird().bulletSpeed, 1, 0.5f);
        EXPECT_NEAR(pellet->bulletAngle, 0, 0.5f);
    }
}

TEST_F(WeaponTest, TheRiflemanPiercesEverythingSweepsAndNeverReloads) {
    fly({"ghatreTala"});
    const auto line = lineUp("muzzle", 0, {300, 500, 700}, 90);
    line[0]->objectType = e_enemyShieldFlat;
    // At 1200 an angle of 0.07 lies about 84 off the axis, beyond the radius of 35, so a shot
    // straight ahead passes these bags and the sweep has to reach them.
    const auto above = lineUp("muzzle", 0.07f, {1200}, 35);
    const auto below = lineUp("muzzle", -0.07f, {1200}, 35);

    holdTrigger();
    // The limit is the time of eight shots at the full rate plus 0.2 seconds, which leaves no room
    // for a pause to reload.
    ASSERT_TRUE(runUntil([&] { return line[2]->hits == 8; }, 8 / bird().attackSpeed + 0.2f));
    EXPECT_EQ(hitsOn(line), (std::vector{8, 8, 8}));
    EXPECT_EQ(above[0]->hits, 2);
    EXPECT_EQ(below[0]->hits, 2);
}

TEST_F(WeaponTest, TheEngineerThrowsAFanOfThree) {
    fly({"nokBala"});
    tapTrigger();
    waitForBullets();
    std::vector<float> angles;
    for (const Bullet* grenade : bullets())
        angles.push_back(grenade->angle);
    EXPECT_EQ(angles, (std::vector{0.7f, 0.5f, 0.3f}));
}

TEST_F(WeaponTest, TheSniperAimsThroughTheMostEnemiesAndHitsTheNearestAsFarAsHisBulletGoes) {
    fly({"sorkheSavar"});
    bird().damagePenalty = 2;
    const auto loner = lineUp("shootBase", 0, {500});
    // The distances are out of order on purpose: with a penalty of 2 the bags at 400 and 650 are
    // hit, so the nearest come first whatever the order of creation.
    const auto row = lineUp("shootBase", 0.4f, {900, 400, 650});
    fireOnce();
    EXPECT_NEAR(aim(), 0.4f, 0.02f);
    EXPECT_EQ(hitsOn(row), (std::vector{0, 1, 1}));
    EXPECT_EQ(loner[0]->hits, 0);

    bird().damagePenalty = 6;
    row[2]->objectType = e_enemyShieldCircle;
    fireOnce();
    // Hits add up over both shots. The second again stops at 650, despite the higher penalty,
    // because that bag is now a shield.
    EXPECT_EQ(hitsOn(row), (std::vector{0, 2, 2}));
}

TEST_F(WeaponTest, TheSniperIgnoresWhatIsOutOfSightAndPrefersTheFlatterOfEqualShots) {
    fly({"sorkheSavar"});
    // Each pair would outnumber a single target if it counted: one too steep, one too far, one
    // behind. The aim stays at 0.
    lineUp("shootBase", 1, {400, 500});
    lineUp("shootBase", 0.1f, {1700, 1800});
    lineUp("shootBase", pi, {300, 400});
    fireOnce();
    EXPECT_EQ(aim(), 0);

    lineUp("shootBase", 0.5f, {700});
    Punchbag* box = lineUp("shootBase", -0.2f, {700}).at(0);
    // The new body is a box, so aim and hit are tried on a polygon as well.
    box->body = PhysicsBody(box, box->getWorldPosition());
    box->body.addBox({40, 40}, {}, collision::enemyBodyCollidePlayerBullet);
    fireOnce();
    EXPECT_NEAR(aim(), -0.2f, 0.02f);
    EXPECT_EQ(box->hits, 1);
}

TEST_F(WeaponTest, TheSwarmHealsByItsStingsUpToEightAndOnlyThenFliesAgain) {
    fly({"sabzeGhaba"});
    bird().normalizedHp = 0.5f;
    Punchbag* wall = addPunchbag({1400, 576}, 300);
    fireOnce();
    EXPECT_FLOAT_EQ(bird().normalizedHp, 0.5f + 2 * bird().lifeSteal) << "one sting each way";

    wall->invulnerable = true;
    bird().normalizedHp = 0.5f;
    fireOnce();
    EXPECT_EQ(bird().normalizedHp, 0.5f);

    // Twelve vulnerable bags stung on both ways would give 24 stings, far above the limit of
    // eight.
    for (int count = 0; count < 12; ++count)
        addPunchbag({1400, 576}, 300);
    tapTrigger();
    waitForSwarm();
    run(0.6f);
    // This tap comes while the swarm is out and must not send a second one.
    tapTrigger();
    run(0.5f);
    EXPECT_EQ(allIn<BulletMedic>(Layer::stuffParticle).size(), 1u);
    EXPECT_TRUE(medic().swarm->isPulsing);
    ASSERT_TRUE(runUntil([] { return bird().isReadyToFire; }));
    EXPECT_FLOAT_EQ(bird().normalizedHp, 0.5f + 8 * bird().lifeSteal);
}

TEST_F(WeaponTest, LeavingTheMedicScattersHisSwarmWithoutHealing) {
    fly({"sabzeGhaba", "parsia"});
    bird().normalizedHp = 0.5f;
    addPunchbag({1000, 576}, 300);
    tapTrigger();
    waitForSwarm();
    run(0.4f);
    dispatch(events::tookanChanged, 1);
    EXPECT_TRUE(medic().isReadyToFire);
    // Long enough for the swarm to be gone; health is then read through medic(), as bird() is now
    // the other bird.
    run(1.1f);
    EXPECT_TRUE(allIn<BulletMedic>(Layer::stuffParticle).empty());
    EXPECT_EQ(medic().normalizedHp, 0.5f);
}

TEST_F(WeaponTest, TheMedicIsReadyAgainAfterMissingHisReleaseWhileParked) {
    fly({"sabzeGhaba", "parsia"});
    tapTrigger();
    dispatch(events::tookanChanged, 1);
    const float shotLength = medic().skeleton->getAnimationDuration("shoot");
    // He returns 0.1 seconds before the animation would end, and the next 0.2 pass that end. The
    // release fell in his absence, so no swarm may appear.
    run(shotLength - 0.1f);
    dispatch(events::tookanChanged, 0);
    run(0.2f);
    EXPECT_EQ(medic().swarm, nullptr);
    EXPECT_TRUE(medic().isReadyToFire);
}

TEST_F(WeaponTest, TheMedicsSmallGunFiresUnaskedUntilTheWinScreen) {
    fly({"sabzeGhaba"});
    Punchbag* wall = addPunchbag({1200, 576}, 400);
    run(2);
    // The tolerance covers bullets still in flight and the moment of the first shot.
    EXPECT_NEAR(static_cast<float>(wall->hits), 2 * bird().attackSpeedAuto, 1.5f);

    dispatch(events::showWinScreen);
    // Bullets fired before the win screen get time to disappear.
    run(1.5f);
    EXPECT_FALSE(runUntil([] { return !bullets().empty(); }, 1));
}

} // namespace
} // namespace torvane
