/*
 * Plays the tutorial lessons as a player would and checks that they wait for the right action
 * before the level goes on. The tutorial publishes its current request; the helpers wait for a
 * given kind and answer it with a tap or a steered flight. An EventCount made before the level
 * starts shows whether the enemies' timeline or the sniper's next wave was released too early, or
 * twice.
 */
#include "core/SpecialLevels.h"
#include "gameplay/HudFixture.h"
#include "levels/LevelEvents.h"

namespace torvane {
namespace {

using Request = Tutorial::Request;

class TutorialTest : public HudFixture {
protected:
    static const Request& request() { return hud().getTutorial().getRequest(); }
    static std::size_t countPictures() { return hud().getTutorial().getChildren().size(); }

    static bool await(Request::Kind kind) {
        return runUntil([kind] { return request().kind == kind; }, 15);
    }

    // A failed ASSERT leaves this helper but not the calling test, which runs on with the failure
    // recorded. The tap uses a different finger from the steering one, so it does not disturb
    // steering.
    static void tapWhereAsked() {
        ASSERT_TRUE(await(Request::tap));
        tap(request().place, tappingFinger);
    }

    /// Leaves the steering finger down.
    static void flyWhereAsked() {
        holdSteering();
        ASSERT_TRUE(await(Request::flyTo));
        Vec2 finger = steeringSpot;
        // Each step drags the finger by what a twentieth of the remaining way needs: with 400 to
        // go that is 20, then 19. The loop ends when the request changes, or gives up after 600
        // steps.
        for (int frame = 0; frame < 600 && request().kind == Request::flyTo; ++frame) {
            finger += flock().dragFor((request().place - flock().getPosition()) / 20);
            touchMove(finger, steeringFinger);
        }
        ASSERT_NE(request().kind, Request::flyTo);
    }

    // Stops with the second tap request open and unanswered, so the caller decides how the bird is
    // chosen.
    static void reachTheBirdChoice() {
        startLevel(birdSwitchLesson);
        ASSERT_TRUE(await(Request::liftFinger));
        holdSteering();
        liftSteering();
        tapWhereAsked();
        ASSERT_TRUE(await(Request::tap));
    }
};

TEST_F(TutorialTest, TheControlHintsStayOnlyInTheFirstLevel) {
    for (const auto& [level, picturesLeft] : {std::pair{0, 2u}, {1, 0u}, {bossRushLevel, 0u}}) {
        startEmptyLevel(level);
        run(8);
        EXPECT_GE(countPictures(), 2u);
        run(1);
        EXPECT_EQ(countPictures(), picturesLeft) << level;
        EXPECT_EQ(request().kind, Request::nothing);
    }
}

TEST_F(TutorialTest, TheBirdSwitchLessonWaitsForEachStep) {
    EventCount begun(events::timelineStarted);
    startLevel(birdSwitchLesson);
    run(12);
    slowTimeDown();
    // The bird buttons are locked during the lesson, even with time slowed.
    press(hud().getBirdButton(1));
    EXPECT_EQ(flock().currentTookanIndex, 0);

    tapWhereAsked();
    ASSERT_TRUE(await(Request::tap));
    press(hud().getBirdButton(2));
    run(5);
    EXPECT_EQ(request().kind, Request::tap) << "only the second bird will do";
    tapWhereAsked();
    run(8);
    EXPECT_EQ(request().kind, Request::putFingerBack);
    EXPECT_EQ(begun(), 0);

    holdSteering();
    run(4.5f);
    EXPECT_EQ(begun(), 1);
    EXPECT_EQ(countPictures(), 0u);
    EXPECT_TRUE(flock().canMove && flock().canShoot);

    // After the lesson, lifting the finger must neither lock the buttons again nor start the
    // timeline a second time.
    liftSteering();
    run(8);
    press(hud().getBirdButton(0));
    EXPECT_EQ(flock().currentTookanIndex, 0);
    EXPECT_EQ(begun(), 1);
}

TEST_F(TutorialTest, AQuickPickLeavesEachDemonstrationItsOwnHolder) {
    EventCount begun(events::timelineStarted);
    reachTheBirdChoice();
    tapWhereAsked();
    const auto& shown = hud().getTutorial().getChildren();
    // The quick tap starts the second demonstration while the first is still on screen. Both
    // holders have the same name, so a name cannot tell them apart; later one holder with a single
    // picture must be left.
    ASSERT_EQ(std::ranges::count(shown, "parentNode", &Node::getName), 2);

    run(10);
    ASSERT_EQ(countPictures(), 1u);
    EXPECT_EQ(shown.front()->getChildren().size(), 1u);
    holdSteering();
    run(4.5f);
    EXPECT_EQ(begun(), 1);
}

TEST_F(TutorialTest, ALessonLeftHalfWayDoesNotLockTheNextMagazine) {
    reachTheBirdChoice();
    startEmptyLevel(squadLevel);
    slowTimeDown();
    press(hud().getBirdButton(1));
    EXPECT_EQ(flock().currentTookanIndex, 1);
}

TEST_F(TutorialTest, ThePowerUpLessonEndsWithTheFirstOneSpent) {
    EventCount begun(events::timelineStarted);
    saved().doubleCoinNumber.store(2);
    startLevel(powerUpLesson);
    // A power-up already owned cannot be spent while the lesson waits for its own, so the count
    // stays at 2.
    press(hud().getPowerUpButton(4));
    EXPECT_EQ(saved().doubleCoinNumber, 2);

    flyWhereAsked();
    liftSteering();
    EXPECT_EQ(saved().magnetNumber, 1);
    tapWhereAsked();
    EXPECT_EQ(begun(), 0);
    tapWhereAsked();
    EXPECT_TRUE(game().isMagnetActive);

    press(hud().getPowerUpButton(4));
    holdSteering();
    run(2);
    EXPECT_EQ(begun(), 1);
    EXPECT_EQ(countPictures(), 0u);
}

TEST_F(TutorialTest, TheSniperClearsEachRowOfTargetsWithOneShot) {
    EventCount begun(events::dispatchEnemiesAfterSniperTutorial);
    startLevel(sniperLesson);
    for (const float parkingHeight : {338.0f, 814.0f}) {
        flyWhereAsked();
        ASSERT_TRUE(await(Request::shoot));
        EXPECT_TRUE(isNear(flock().getPosition(), {512, parkingHeight}, 1));
        // Counted after parking and before the shot, so that the drop of four is the row of
        // targets alone.
        const int bodies = PhysicsBody::countAlive();
        EXPECT_EQ(begun(), 0);

        holdTrigger();
        run(0.5f);
        EXPECT_EQ(request().kind, Request::shoot) << "the shot counts when the finger is lifted";
        releaseTrigger();
        run(1.2f);
        EXPECT_EQ(PhysicsBody::countAlive(), bodies - 4);
        // The next round puts the steering finger down again, so it has to be lifted here.
        liftSteering();
    }
    EXPECT_EQ(begun(), 1);
    EXPECT_TRUE(flock().canMove && flock().canShoot);
    EXPECT_EQ(stage::entities()->getChildByName("dottedLine"), nullptr);
}

} // namespace
} // namespace torvane
