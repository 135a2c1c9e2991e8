/*
 * Checks how shooting enemies aim, when they fire, how many shots they make and what stops them. A
 * typical test tunes a definition, holds the enemy still, moves the flock or the enemy, and then
 * reads the shots' directions or counts them. Tuning comes before creation. `awaitShots` leaves
 * the shots in place, and a following `countShotsFor` includes them and clears them away, so a
 * count of zero seconds serves to discard old shots. Rotations grow clockwise and directions
 * counterclockwise, so a gun that looks left and aims at 170 degrees has a rotation of 10.
 */
#include "enemies/AimingCock.h"
#include "enemies/Aligator.h"
#include "enemies/EnemyFixture.h"
#include "enemies/FlyerShooter.h"
#include "enemies/FlyerVerticalShooter.h"
#include "enemies/Gorilla.h"
#include "enemies/Gunner.h"
#include "enemies/GunnerFlipping.h"
#include "enemies/HiveWild.h"
#include "enemies/Missile.h"
#include "enemies/Monkey.h"
#include "enemies/Mushroom.h"
#include "enemies/Ostrich.h"
#include "enemies/Pig.h"
#include "enemies/Puffer.h"
#include "enemies/Squid.h"
#include "engine/widgets/LoadingBar.h"
#include "objects/ShapeFile.h"

#include <box2d/b2_fixture.h>
#include <gmock/gmock.h>

#include <set>

namespace torvane {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

class ShooterTest : public EnemyFixture {
protected:
    /// Quick cycles with no wait before them.
    static void tuneCycles(const char* objectName, const char* entryName, int repeat) {
        // A negative `repeat` sets no limit to the cycles.
        tune(objectName, entryName, {{"initialDelay", 0}, {"interval", 0.2}, {"SPF", 0.02}, {"repeat", repeat}});
    }

    // Moves the start of the shooting window to x 0, which an enemy held at mid screen has not
    // reached. It then aims without firing. Call it before `hold`.
    static void holdFire(const char* objectName) { tune(objectName, holding, {{"startShootingX", 0}}); }

    /// One that holds a boss's bar, and does not answer the end of the level.
    static void useEmptyHud() {
        removeForeground();
        stage::gameLayer()->addChild(Node::create(), stage::foregroundName)->addChild(Node::create(), stage::hudName);
    }

    // The component must be on the enemy at the time of the call, because the result is
    // dereferenced. Animations are swapped while shooting, so a name such as `gunAnimationIdle`
    // fits only in that state.
    static Node& pictureOf(const Enemy* enemy, const char* name) {
        return *enemy->getComponent<AnimationComponent>(name)->displayNode;
    }

    /// Puts the flock at an offset from a world point, although the level slides against the flock's height.
    static void placeFlockBy(const std::function<Vec2()>& point, Vec2 offset) {
        // One placement is not enough, since the slide moves the world point as well. The point is
        // read anew in each round, until both have settled.
        for (int i = 0; i < 20; ++i, tick())
            flock().setPosition(point() + offset);
    }
};

TEST_F(ShooterTest, ACrowFiresFansUntilItsCyclesRunOut) {
    tuneCycles("shooterCrow", "bodyAnimationShoot", 2);
    const auto crow = hold<FlyerShooter>(FlyerShooter::e_shooterCrow);
    EXPECT_THAT(awaitShots(), ElementsAre(170, 180, 190));
    // The six include the fan just awaited: two cycles of three bullets.
    EXPECT_EQ(countShotsFor(5), 6);
    EXPECT_TRUE(crow->getComponent("bodyAnimationIdle") && !crow->getComponent("bodyAnimationShoot"));
}

// The cycles have no limit here, so the silence after the return comes from leaving the window and
// not from a spent count.
TEST_F(ShooterTest, LeavingTheWindowEndsTheBurstForGood) {
    tuneCycles("shooterCrow", "bodyAnimationShoot", -1);
    const auto crow = hold<FlyerShooter>(FlyerShooter::e_shooterCrow);
    awaitShots();
    crow->setPositionX(2500);
    // Lets the crow notice that it is outside, and clears the shots it has already fired.
    countShotsFor(1);
    crow->setPosition(midScreen);
    EXPECT_EQ(countShotsFor(3), 0);
    EXPECT_TRUE(crow->getComponent("bodyAnimationIdle"));
}

// The flock stands at x 400. From 601 the crow is 201 away and holds its fire, and from 599 it is
// 199 away and shoots, so the limit lies between the two.
TEST_F(ShooterTest, AVerticalCrowFiresOnlyAtAFlockInItsLineAndOnlyItsMagazine) {
    tuneCycles("upShooterCrow", "bodyAnimationShoot", -1);
    tune("upShooterCrow", "properties", {{"magazineSize", 2}});
    const auto crow = hold<FlyerVerticalShooter>(FlyerVerticalShooter::e_upShooterCrow, {601, 100});
    EXPECT_EQ(countShotsFor(2), 0) << "too far to the side";
    crow->setPosition(400, 900);
    EXPECT_EQ(countShotsFor(2), 0) << "above the flock";
    crow->setPosition(599, 100);
    EXPECT_THAT(awaitShots(), ElementsAre(80, 90, 100));
    // Two magazine rounds of three bullets, with the awaited fan among them, although the cycles
    // have no limit.
    EXPECT_EQ(countShotsFor(5), 6);
}

TEST_F(ShooterTest, AVerticalCrowWhoseCyclesRunOutCanFireAgain) {
    // One cycle is allowed per burst but the magazine holds five, so the cycles end first and
    // leave rounds for another burst.
    tuneCycles("downShooterCrow", "bodyAnimationShoot", 1);
    tune("downShooterCrow", "properties", {{"magazineSize", 5}});
    const auto crow = hold<FlyerVerticalShooter>(FlyerVerticalShooter::e_downShooterCrow, {400, 1000});
    EXPECT_EQ(countShotsFor(3), 3);
    crow->setPositionX(1000);
    // Without this tick the crow would not see the flock out of its line, and so would not start
    // anew.
    tick();
    crow->setPositionX(400);
    EXPECT_THAT(awaitShots(), ElementsAre(260, 270, 280));
}

TEST_F(ShooterTest, ACockAimsAnywhereButTurnsItsHeadOnlyALittle) {
    holdFire("aimingCock");
    const auto cock = hold<AimingCock>(AimingCock::e_aimingCock);
    const Node& gun = pictureOf(cock, "gunAnimationIdle");
    const auto gunPlace = [&] { return gun.getWorldPosition(); };
    // The direction of 170 degrees is 10 above straight left, so the gun and the head both turn by
    // 10.
    placeFlockBy(gunPlace, Vec2::fromAngle(toRadians(170)) * 900);
    EXPECT_NEAR(gun.getRotation(), 10, 0.1);
    EXPECT_NEAR(cock->getChildByName("head")->getRotation(), 10, 0.1);
    // The flock is now at 225 degrees, and 180 - 225 gives the gun -45. The head does not follow
    // that far and keeps its 10.
    placeFlockBy(gunPlace, {-300, -300});
    EXPECT_NEAR(gun.getRotation(), -45, 0.1);
    EXPECT_NEAR(cock->getChildByName("head")->getRotation(), 10, 0.1);
}

// A zero x must not upset the division behind an angle. Results are not brought into 0 to 360:
// below left gives 225, but below right gives -45 and not 315.
TEST(AimTest, AFlockStraightAboveOrBelowIsAimedAt) {
    EXPECT_EQ(aimAngle({0, 5}), 90);
    EXPECT_EQ(aimAngle({0, -5}), 270);
    EXPECT_FLOAT_EQ(aimAngle({-5, -5}), 225);
    EXPECT_FLOAT_EQ(aimAngle({5, -5}), -45);
}

TEST_F(ShooterTest, ABossCockIsSafeUntilItsBarFillsAndEndsItsLevel) {
    // The real display would answer the end of the level, so a bare one takes its place.
    useEmptyHud();
    std::vector<int> delays;
    const auto listener = subscribe(events::levelComplete, [&](int seconds) { delays.push_back(seconds); });
    const auto boss = hold<AimingCock>(AimingCock::e_aimingCockBoss);
    // At 1.7 seconds the boss still ignores hits. The further half second below takes it past that
    // phase.
    run(1.7f);
    hit(*boss, 1);
    EXPECT_EQ(boss->hp, boss->maxHp);

    run(0.5f);
    // A quarter of the health is gone, so the bar must show 75.
    hit(*boss, boss->maxHp / 4);
    const auto* bar = stage::hud()->getChildByName<LoadingBar>("bossHpBar");
    EXPECT_NEAR(bar->getPercent(), 75, 0.01);
    EXPECT_TRUE(isNear(bar->getPosition(), {1024, 1052}, 0.1f));
    hit(*boss, boss->maxHp);
    // Besides the delay, this shows that the event came exactly once.
    EXPECT_THAT(delays, ElementsAre(8));
}

// This variation ends in another event than the boss above: the next boss is called and the level
// is not completed. The bar has to go, since the next boss follows in the same display.
TEST_F(ShooterTest, TheRushCockCallsTheNextBossAndTakesItsBarAway) {
    useEmptyHud();
    const EventCount calls(events::sendBoss1);
    const EventCount wins(events::levelComplete);
    const auto boss = hold<AimingCock>(AimingCock::e_aimingCockBossFinal);
    run(2.2f);
    hit(*boss, boss->maxHp);
    run(2.1f);
    EXPECT_EQ(calls(), 1);
    EXPECT_EQ(wins(), 0);
    EXPECT_FALSE(stage::hud()->getChildByName("bossHpBar"));
}

TEST_F(ShooterTest, AGunnerShootsTheWayItLooksHoweverTheFlockCrosses) {
    tuneCycles("diver", "bodyAnimationShoot", -1);
    const auto diver = hold<Gunner>(Gunner::e_diver);
    // Moves the flock through the offsets in turn, and returns the diver's scale and the direction
    // of a fresh shot. A scale of 1 looks left and -1 looks right.
    const auto crossThrough = [&](std::initializer_list<float> offsets) {
        for (const float offset : offsets) {
            flock().setPositionX(diver->getPositionX() + offset);
            diver->update(0);
            // At offset 0 no tick follows, because the sliding level would spoil the exact
            // alignment. `update(0)` alone lets the diver see it.
            tick(offset == 0 ? 0 : 2);
        }
        // Drops shots that were fired before the last turn, so that the next one shows the present
        // side.
        countShotsFor(0.3f);
        return std::pair{diver->getScaleX(), awaitShots().front()};
    };
    EXPECT_EQ(crossThrough({500, -500}), std::pair(1.0f, 180.0f));
    // The flock was left at -500, so it now passes exactly over the diver, where the difference
    // has no sign.
    EXPECT_EQ(crossThrough({0, 500}), std::pair(-1.0f, 0.0f));
    EXPECT_EQ(crossThrough({-500, 500, 0, -500}), std::pair(1.0f, 180.0f));
}

TEST_F(ShooterTest, AHedgehogTurnsForTheOtherConeAndItsPlatformDoesNot) {
    holdFire("hedgehog");
    const auto hedgehog = hold<GunnerFlipping>(GunnerFlipping::e_hedgehog);
    const Node& gun = pictureOf(hedgehog, "gunAnimationIdle");
    const auto gunPlace = [&] { return gun.getWorldPosition(); };
    placeFlockBy(gunPlace, Vec2::fromAngle(toRadians(150)) * 600);
    EXPECT_NEAR(gun.getRotation(), 30, 0.1);
    // This lies at about 76 degrees, outside both cones, so the gun keeps the rotation of the last
    // valid aim.
    placeFlockBy(gunPlace, {100, 400});
    EXPECT_NEAR(gun.getRotation(), 30, 0.1) << "between the cones";
    EXPECT_EQ(hedgehog->getScaleX(), 1);

    // In the right cone the body is mirrored, and the gun's rotation equals the direction itself.
    placeFlockBy(gunPlace, Vec2::fromAngle(toRadians(-20)) * 600);
    EXPECT_NEAR(gun.getRotation(), -20, 0.1);
    EXPECT_EQ(hedgehog->getScaleX(), -1);
    // `a` is the horizontal scale in the world. It stays 1 although the parent is mirrored, so the
    // platform must undo the flip.
    EXPECT_EQ(pictureOf(hedgehog, "platformSprite").getNodeToWorldTransform().a, 1);

    // Set without a tick, so that the flock stays exactly below the gun.
    flock().setPosition(gunPlace() - Vec2{0, 300});
    hedgehog->update(0);
    EXPECT_NEAR(gun.getRotation(), -20, 0.1) << "straight below is between the cones too";
}

TEST_F(ShooterTest, AnAlligatorLaunchesToTheSideOfTheFlock) {
    tuneCycles("aligator", "bodyAnimationShoot", -1);
    const auto alligator = hold<Aligator>(Aligator::e_aligator);
    for (const float side : {-1.0f, 1.0f}) {
        flock().setPositionX(midScreen.x + side * 600);
        // Clears missiles that were launched towards the former side.
        countShotsFor(0.5f);
        ASSERT_TRUE(runUntil([] { return !shots<Missile>().empty(); }));
        // The cosine is -1 for a launch to the left and 1 for one to the right, so it can be
        // compared with `side` however the angle is wrapped.
        EXPECT_NEAR(std::cos(shots<Missile>().front()->angle), side, 0.001);
        EXPECT_GT((shots<Missile>().front()->getPositionX() - midScreen.x) * side, 0);
    }
    EXPECT_GT(pictureOf(alligator, "tailSprite").getScaleX(), 0);
}

TEST_F(ShooterTest, AMissileFallsAfterItsLifeTimeAndGoesOffAtTheBottom) {
    tune("missileHoming", "AI", {{"lifeTime", 0.5}, {"speed", 2}, {"ragePower", 0}});
    Missile::launch(Missile::e_missileHoming, {1500, 576}, pi);
    const WeakRef<Missile> missile = shots<Missile>().front();
    // The end of the life time shows as the loss of the `AI` component. From then on the missile
    // drops while it still moves forward.
    ASSERT_TRUE(runUntil([&] { return !missile->getComponent("AI"); }, 0.6f));
    const Vec2 from = missile->getPosition();
    tick(31);
    EXPECT_TRUE(isNear(missile->getPosition(), from + Vec2{-120, -125}, 1));
    // It does no contact damage in flight, so the change of type marks the explosion.
    ASSERT_TRUE(runUntil([&] { return missile->damageType == e_instantDamage; }, 1));
    EXPECT_NEAR(missile->getPositionY(), -10, 10);
}

TEST_F(ShooterTest, OstrichesAimExceptTheFastOne) {
    // The ostrich stands as far to the right of the flock as above it, so an aimed shot goes at
    // 225 degrees. The fast one fires at 180 from the same place.
    const auto aiming = hold<Ostrich>(Ostrich::e_ostrichAiming, flockPlace + Vec2{400, 400});
    EXPECT_THAT(awaitShots(), ElementsAre(225));
    aiming->removeFromParent();
    countShotsFor(0);
    hold<Ostrich>(Ostrich::e_ostrichFast, flockPlace + Vec2{400, 400});
    EXPECT_THAT(awaitShots(), ElementsAre(180));
}

TEST_F(ShooterTest, AStrongOstrichFiresFiveUnlessItDiesBetween) {
    tune("ostrichStrong", "bullet", {{"timeBetweenBullets", 0.05}});
    const auto ostrich = hold<Ostrich>(Ostrich::e_ostrichStrong);
    awaitShots();
    // Five bullets 0.05 seconds apart need 0.2 seconds, so a whole burst fits into the count.
    EXPECT_EQ(countShotsFor(0.3f), 5);
    awaitShots();
    ostrich->setObjectHp(0);
    // The one shot is the bullet that was awaited. Death cancels the other four.
    EXPECT_EQ(countShotsFor(2), 1);
}

// The flock is to the upper right, at about 25 degrees, yet the shot leaves at 135 because the gun
// cannot turn that far.
TEST_F(ShooterTest, AMonkeysGunStaysInItsCone) {
    hold<Monkey>(Monkey::e_monkey, {500, 100});
    flock().setPositionX(1500);
    EXPECT_THAT(awaitShots(), ElementsAre(135));
}

TEST_F(ShooterTest, AGorillaFiresSpreadsUntilItDiesAndThenSwingsOn) {
    tune("gorilla", "bullet", {{"bulletPerShot", 12}});
    const auto gorilla = hold<Gorilla>(Gorilla::e_gorilla);
    const auto pellets = awaitShots();
    EXPECT_EQ(pellets.size(), 12u);
    EXPECT_THAT(pellets, Each(FloatNear(180, 23)));
    gorilla->setObjectHp(0);
    // Clears the pellets that were fired before its death, so that the long count sees new ones
    // alone.
    countShotsFor(0.1f);
    EXPECT_EQ(countShotsFor(8), 0);
    EXPECT_TRUE(gorilla && gorilla->getComponent("bodyAnimation"));
}

TEST_F(ShooterTest, RingsAreEvenlySpread) {
    for (const char* objectName : {"mushroom", "bangingPig", "puffer"})
        tune(objectName, "bullet", {{"number", 4}, {"startAngle", 0}});
    // Removes the enemy and its shots after the first ring, so that the next enemy's ring is not
    // mixed with them.
    const auto firstRingOf = [](Enemy* enemy) {
        std::vector<float> ring = awaitShots();
        enemy->removeFromParent();
        countShotsFor(0);
        return ring;
    };
    // Four bullets share the circle, 360 / 4 = 90 degrees apart.
    EXPECT_THAT(firstRingOf(hold<Mushroom>(Mushroom::e_mushroom)), ElementsAre(0, 90, 180, 270));
    EXPECT_THAT(firstRingOf(hold<Pig>(Pig::e_bangingPig)), ElementsAre(0, 90, 180, 270));

    const std::vector<float> spikes = firstRingOf(hold<Puffer>(Puffer::e_puffer, {2040, 576}));
    ASSERT_FALSE(spikes.empty());
    // The range runs from 89.9 to 135.1. It rules out a spike at 0 degrees, which is the first one
    // in the rings above.
    EXPECT_NEAR(spikes.front(), 112.5, 22.6) << "the first spike would start beyond the edge";
}

// It swims to the right with heading 0, so ink at 180 degrees goes out behind it.
TEST_F(ShooterTest, ASquidInksBehindItself) {
    bringIn(Squid::create(Squid::e_squid, "AIStraight"), {-500, 576}, 0);
    EXPECT_THAT(awaitShots(), ElementsAre(180));
}

TEST_F(ShooterTest, SquidInkChangesItsLookFromPlaceToPlaceButNotItsReach) {
    tuneCycles("squid", "bodyAnimationShoot", -1);
    const auto squid = hold<Squid>(Squid::e_squid);
    std::set<const SpriteFrame*> looks;
    // Holds the radii as exact floats, so two blots that differ at all would make two entries.
    std::set<float> reaches;
    const auto fireFrom = [&](Vec2 place) {
        squid->setPosition(place);
        awaitShots();
        const Bullet* ink = shots<Bullet>().front();
        looks.insert(ink->getFrame());
        // The shape's radius is in metres and is turned back into pixels to compare with the
        // picture's width.
        reaches.insert(ink->body.getFixture()->GetShape()->m_radius * pixelsPerMetre);
        countShotsFor(0);
    };
    for (int shot = 0; shot < 12; ++shot)
        fireFrom(midScreen + Vec2{shot * 37.0f, shot * -23.0f});
    EXPECT_GE(looks.size(), 5);
    // A radius of a quarter of the width is a circle half as wide as the picture.
    EXPECT_THAT(reaches, ElementsAre(FloatNear(pictures::get("squid_ink.png").size.width / 4, 0.01f)))
        << "every blot has the hit circle of the definition's picture";
}

TEST_F(ShooterTest, AHiveLetsOutAWaspForEachTenthThatItLoses) {
    tuneCycles("hiveWild", "bodyAnimationShoot", -1);
    const auto hive = hold<HiveWild>(HiveWild::e_hiveWild);
    EXPECT_EQ(countShotsFor(2), 0);
    // A loss of 35 percent passes three tenths, and going down to 55 percent passes a fourth. The
    // unfinished half tenth earns nothing.
    hit(*hive, hive->maxHp * 0.35f);
    hive->setObjectHp(hive->maxHp * 0.55f);
    EXPECT_EQ(countShotsFor(5), 4);
    EXPECT_TRUE(hive->getComponent("bodyAnimationIdle"));
}

// Two wasps are earned at 75 percent, outside the window. Entering it does not release them, but
// the next loss, down to 65 percent, does, and three come out.
TEST_F(ShooterTest, WaspsEarnedOutsideTheWindowLeaveWithTheNextOne) {
    tuneCycles("hiveWild", "bodyAnimationShoot", -1);
    const auto hive = hold<HiveWild>(HiveWild::e_hiveWild, {2500, 576});
    hive->setObjectHp(hive->maxHp * 0.75f);
    hive->setPosition(midScreen);
    EXPECT_EQ(countShotsFor(2), 0);
    hive->setObjectHp(hive->maxHp * 0.65f);
    EXPECT_EQ(countShotsFor(5), 3);
}

} // namespace
} // namespace torvane
