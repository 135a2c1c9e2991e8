/*
 * Drives the flock by touches and game events and checks its movement, its firing, the speed of
 * time and the power-ups. Each test starts its own level with fly, after setting whatever must
 * hold from the start. One finger steers and another fires; lifting the steering finger slows time
 * to a hundredth. Many tests therefore hold the steering finger again before they expect bullets
 * or the flock to move at normal speed.
 */
#include "FlockFixture.h"

#include "core/SpecialLevels.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/particles/ParticleSystem.h"

namespace torvane {
namespace {

class PlayerTest : public FlockFixture {
protected:
    static float timeScale() { return director().getTimeScale(); }

    static void drag(Vec2 by) {
        holdSteering();
        touchMove(steeringSpot + by, steeringFinger);
    }

    // Time slows only when a steering finger is lifted, so one has to be put down first. The run
    // outlasts the half-second ramp.
    static void slowTime() {
        holdSteering();
        liftSteering();
        run(0.6f);
    }
};

TEST_F(PlayerTest, GlidesAsFarAsTheFingerMovedTimesTheSensitivity) {
    // The gain grows evenly from 1 to 7 over the range of the sensitivity.
    for (const auto& [sensitivity, gain] : {std::pair{0.0f, 1.0f}, {50.0f, 4.0f}, {100.0f, 7.0f}}) {
        fly();
        game().currentSensivity = sensitivity;
        drag({10, -20});
        // Each frame covers a twentieth of the way that is left. At gain 7 the goal is (70, -140)
        // away, so the first frame moves the flock by (3.5, -7).
        EXPECT_TRUE(isNear(flock().getPosition(), Vec2{512, 576} + Vec2{10, -20} * gain * 0.05f));
        run(4);
        EXPECT_TRUE(isNear(flock().getPosition(), Vec2{512, 576} + Vec2{10, -20} * gain, 0.1f));
        liftSteering();
    }
}

TEST_F(PlayerTest, StaysOnScreenAndTheLayersSlideAgainstIt) {
    fly();
    drag({1800, 500});
    run(2);
    // The flock stops 100 pixels short of the edges of a 2048 by 1152 screen. The layers slide the
    // other way by a quarter of its climb: (1052 - 576) / 4 = 119.
    EXPECT_TRUE(isNear(flock().getPosition(), {1948, 1052}));
    EXPECT_FLOAT_EQ(stage::entities()->getPositionY(), -119);

    touchMove({0, 0}, steeringFinger);
    run(2);
    EXPECT_TRUE(isNear(flock().getPosition(), {100, 100}));
}

TEST_F(PlayerTest, AFingerKeepsTheRoleOfWhereItWentDown) {
    fly();
    // A finger that lands in the middle of the screen does not steer, nor does the firing finger
    // when it is moved to the left. Finger 6, put down and lifted, must not end the firing that
    // another finger began.
    touchDown({1024, 500}, 5);
    holdTrigger();
    touchMove({100, 100}, firingFinger);
    touchDown({1500, 500}, 6);
    touchUp({1500, 500}, 6);
    EXPECT_EQ(flock().moveTouchId, Player::noTouch);
    EXPECT_TRUE(isNear(flock().getPosition(), {512, 576}));
    EXPECT_TRUE(bird().isFiring);

    // A cancelled touch has to count as a lifted one, or the bird would go on firing.
    director().touches().push(TouchPhase::cancelled, firingFinger, firingSpot);
    tick();
    EXPECT_FALSE(bird().isFiring);
    EXPECT_TRUE(flock().isTimeSlowed());
}

TEST_F(PlayerTest, UnderDirectControlItFollowsAFingerThatGrabbedIt) {
    game().isDirectControl = true;
    fly();
    drag({300, 200});
    run(1);
    EXPECT_TRUE(isNear(flock().getPosition(), {512, 576})) << "that touch was too far away";

    // This touch is about 91 pixels from the flock, near enough to grab it. The flock then goes to
    // the finger itself, not by the distance the finger moved.
    touchDown({600, 600}, 5);
    touchMove({1200, 300}, 5);
    run(3);
    EXPECT_TRUE(isNear(flock().getPosition(), {1200, 300}, 0.1f));
}

TEST_F(PlayerTest, LiftingTheSteeringFingerRampsTimeDownInHalfARealSecondAndTouchingRampsItUp) {
    fly();
    const EventCount slowings(events::sloMoActivated), resumptions(events::sloMoDeactivated);
    holdSteering();
    liftSteering();
    tick(15);
    // Halfway through the ramp the scale is the mean of 1 and 0.01.
    EXPECT_NEAR(timeScale(), 0.505f, 0.001f);
    tick(16);
    EXPECT_EQ(timeScale(), 0.01f);

    holdSteering();
    tick(15);
    EXPECT_NEAR(timeScale(), 0.505f, 0.001f);
    liftSteering();
    tick(16);
    // The ramp keeps its rate and starts from the current scale, so from 0.505 it needs only 15
    // more frames.
    EXPECT_EQ(timeScale(), 0.01f) << "a new ramp replaces the old one";
    EXPECT_EQ(slowings(), 2);
    // The very first touch counts as well, though time was running normally then.
    EXPECT_EQ(resumptions(), 2);
}

TEST_F(PlayerTest, SlowMotionWaitsForItsLesson) {
    // In this early level slow motion stays off even once moving is allowed. In the bird switch
    // lesson it comes with the permission to move.
    fly({}, 2);
    dispatch(events::enableMove, std::nullopt);
    slowTime();
    EXPECT_EQ(timeScale(), 1);

    fly({}, birdSwitchLesson);
    slowTime();
    EXPECT_EQ(timeScale(), 1);
    dispatch(events::enableMove, std::nullopt);
    slowTime();
    EXPECT_EQ(timeScale(), 0.01f);

    dispatch(events::disableMove);
    drag({100, 0});
    run(1);
    EXPECT_EQ(timeScale(), 0.01f) << "the lesson waits in slow motion";
    EXPECT_TRUE(isNear(flock().getPosition(), {512, 576}));
}

TEST_F(PlayerTest, ACutSceneOfTheBossRushEndsSlowMotion) {
    fly({}, bossRushLevel);
    slowTime();
    const EventCount resumptions(events::sloMoDeactivated);
    dispatch(events::disableMove);
    // The repeated event must not announce the resumption a second time.
    dispatch(events::disableMove);
    run(0.6f);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(resumptions(), 1);
}

TEST_F(PlayerTest, TheSlowMotionPowerUpDoesNotOutlastItselfInACutScene) {
    fly({}, bossRushLevel);
    holdSteering();
    acquire(PowerUpCode::e_slowMotion);
    dispatch(events::disableMove);
    // During the cut scene, lifting the finger must not slow time, and the power-up still has to
    // run out.
    liftSteering();
    run(12);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(PlayerTest, InTheSniperLessonOnlyANewTouchFiresOnceShootingIsAllowed) {
    fly({}, sniperLesson);
    holdTrigger();
    // The permission comes while the trigger is already held, and that older touch stays without
    // effect.
    dispatch(events::enableShoot);
    tick();
    EXPECT_FALSE(bird().isFiring);
    releaseTrigger();
    holdTrigger();
    EXPECT_TRUE(bird().isFiring);
}

TEST_F(PlayerTest, TheWhirlpoolPullsHarderWithDistanceUpToALimit) {
    fly({}, seaBossLevel);
    Node* whirlpool = stage::background()->addChild(Node::create(), "whirlpool");
    // The distance is measured from where the flock is now, because the first pull has already
    // moved it. The pull is what one frame adds: 9 pixels at 30 and 15 at 700, far less than in
    // proportion.
    for (const auto& [distance, pull] : {std::pair{30.0f, 9.0f}, {700.0f, 15.0f}}) {
        const float x = flock().getPositionX();
        whirlpool->setPosition(x + distance, 576);
        tick();
        EXPECT_NEAR(flock().getPositionX() - x, pull, 0.01f);
    }
}

TEST_F(PlayerTest, OnlyTheChosenBirdShowsFiresAndCanBeHit) {
    fly(trio);
    holdTrigger();
    slowTime();
    dispatch(events::tookanChanged, 2);
    tick(3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(bird(index).isVisible(), index == 2);
        EXPECT_EQ(bird(index).isFlying, index == 2);
        // The trigger is still held, but the switch ends the firing, and the new bird does not
        // take it over.
        EXPECT_FALSE(bird(index).isFiring);
    }
    tick(6);
    const Node* puff = flock().getChildByName("playerParticle")->getChildren().at(0);
    // Nine frames at a hundredth of the speed are hardly any game time, yet the puff must already
    // be there.
    EXPECT_GE(dynamic_cast<const ParticleSystem&>(*puff).getParticleCount(), 29);

    holdSteering();
    shootAtFlock(bird().hitpoints / 4);
    run(1.5f);
    EXPECT_EQ(*game().tookanNormalizedHps[0], 1);
    EXPECT_EQ(*game().tookanNormalizedHps[1], 1);
    EXPECT_FLOAT_EQ(*game().tookanNormalizedHps[2], 0.75f);

    // Choosing the bird that is already flying must change nothing, so it also gains no moment of
    // invulnerability.
    dispatch(events::tookanChanged, 2);
    EXPECT_TRUE(bird(2).isFlying && bird(2).isVisible());
    EXPECT_EQ(bird(2).invulnerableCount, 0);
}

TEST_F(PlayerTest, APowerUpTakenAgainLastsItsFullTimeFromThen) {
    struct Row {
        PowerUpCode code;
        bool GameManager::*flag;
        float seconds;
    };
    fly();
    for (const auto& [code, flag, seconds] : {Row{PowerUpCode::e_doubleCoin, &GameManager::isDoubleCoinActive, 20},
                                              Row{PowerUpCode::e_superTookan, &GameManager::isSuperTookanActive, 10},
                                              Row{PowerUpCode::e_magnet, &GameManager::isMagnetActive, 25},
                                              Row{PowerUpCode::e_invulnerable, &GameManager::isInvulnerableActive, 10},
                                              Row{PowerUpCode::e_slowMotion, &GameManager::isSlowMotionActive, 5}}) {
        SCOPED_TRACE(static_cast<int>(code));
        acquire(code);
        run(3);
        acquire(code);
        // Had the second pickup not restarted the clock, the flag would fall three seconds too
        // early and end this wait.
        EXPECT_FALSE(runUntil([flag = flag] { return !(game().*flag); }, seconds - 0.1f));
        run(0.2f);
        EXPECT_FALSE(game().*flag);
    }
}

TEST_F(PlayerTest, TheShieldCatchesBulletsUntilTheLastOneEnds) {
    fly();
    const int bodiesBefore = PhysicsBody::countAlive();
    acquire(PowerUpCode::e_invulnerable);
    run(4);
    acquire(PowerUpCode::e_invulnerable);
    // The second pickup prolongs the shield that is there and does not add another body.
    EXPECT_EQ(PhysicsBody::countAlive(), bodiesBefore + 1);

    drag({100, 0});
    // This is 12 seconds after the first pickup and 8 after the second, so only the second one's
    // ten seconds still hold.
    run(8);
    shootAtFlock(100);
    // In 0.3 seconds the bullet covers 180 of the 250 pixels to the flock: it is caught by the
    // shield, ahead of the bird.
    run(0.3f);
    EXPECT_TRUE(bullets().empty());
    EXPECT_EQ(bird().normalizedHp, 1);

    run(2);
    EXPECT_EQ(PhysicsBody::countAlive(), bodiesBefore);
    EXPECT_TRUE(flock().getChildByName("playerOver")->getChildren().empty());
    shootAtFlock(100);
    run(0.5f);
    EXPECT_LT(bird().normalizedHp, 1);

    // The level may also end with the shield up.
    acquire(PowerUpCode::e_invulnerable);
}

TEST_F(PlayerTest, TheSlowMotionPowerUpHalvesTheWorldButNotTheFlock) {
    fly();
    slowTime();
    acquire(PowerUpCode::e_slowMotion);
    run(1);
    // While the steering finger is up, its stronger slowdown wins over the power-up's half speed.
    EXPECT_EQ(timeScale(), 0.01f);

    holdSteering();
    run(0.5f);
    EXPECT_EQ(timeScale(), 0.5f);
    touchMove(steeringSpot + Vec2{10, 0}, steeringFinger);
    // The goal is 40 pixels away, and one frame still covers a twentieth of that, 2 pixels, as it
    // does at full speed.
    EXPECT_NEAR(flock().getPositionX(), 514, 0.01f);

    run(11);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(PlayerTest, AfterTheLevelItFliesOffUnharmedAndAsksForTheWinScreen) {
    fly(trio);
    const EventCount wins(events::showWinScreen);
    holdTrigger();
    // The 3 is a delay in seconds: at 2.9 the level still runs, and at 3.1 the flock takes no more
    // harm or orders.
    dispatch(events::levelComplete, 3);
    run(2.9f);
    EXPECT_TRUE(flock().isLevelRunning);

    run(0.2f);
    shootAtFlock(100);
    holdSteering();
    liftSteering();
    EXPECT_FALSE(bird().isFiring);
    run(1.8f);
    EXPECT_EQ(wins(), 0);

    run(0.3f);
    // The win screen is asked for about two seconds after the flock sets off: not yet at 4.9, but
    // by 5.2.
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(game().scrollSpeedFactor, 0);
    EXPECT_NEAR(flock().getPositionX(), 512 + 6000, 100);
    EXPECT_EQ(bird().normalizedHp, 1);
}

} // namespace
} // namespace torvane
