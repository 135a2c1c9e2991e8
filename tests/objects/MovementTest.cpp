/*
 * Flies one owner at a time along its movement pattern, compares its place with computed waypoints
 * and checks whether and when it is removed. A table of paths goes through a single test, which
 * spawns a mover, runs from waypoint to waypoint and then on past the expected end. The other
 * tests take up what a table of places cannot show: random waves, pushes, the shape of the screen,
 * the bounds of the play area, shooting calls, facing and broken entries. Since a pattern may
 * remove its owner, addMover hands out a weak reference, which turns null when that happens.
 */
#include "engine/base/AssetError.h"
#include "objects/AIComponent.h"
#include "objects/ObjectFixture.h"
#include "objects/Stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace torvane {
namespace {

class MovementTest : public ObjectFixture {
protected:
    /// `keys` are those of the movement entry, after its type. The mover is at its time 0 afterwards.
    WeakRef<Probe> addMover(std::string_view type, std::string_view keys, Vec2 from, float heading = pi,
                            std::string_view facing = R"("isFixedAngle": 1, "isFliping": 0)") {
        // Doubled braces stand for single ones in the format string. The keys are pasted in as
        // they are, between two commas, so they must not be empty or bring a comma at either end.
        Probe* mover =
            addProbe(fmt::format(R"({{"AI": {{"type": "{}", {}, {}}}}})", type, keys, facing), from, heading);
        mover->addComponent(AIComponent::create(mover, "AI"));
        // The first tick starts the movement at time 0 without covering any distance. Times in the
        // tests count from here.
        tick();
        return mover;
    }

    // Does not check for null, so the component must still be on the mover.
    static AIComponent& aiOf(const Probe* mover) { return *mover->getComponent<AIComponent>("AI"); }
};

// The seconds count from the start of the movement, not from the waypoint before, and have to rise
// along a path.
struct Waypoint {
    float seconds;
    Vec2 place;
};

// One row of the table. Percentages refer to a screen of 2048 by 1152: a stop at 50 percent of the
// width is x 1024, and a wave with an amplitude of 25 percent rises by 288, from 100 to 388.
struct Path {
    const char* type;
    // With speed 1, a coefficient of 3 for 1 second and a transition of 2 seconds, the first
    // second covers 360 pixels. The transition averages a coefficient of 2 and covers 480, so a
    // start at 2000 leads to 1640 and then 1160. After that it is 120 a second.
    const char* keys;
    // Together with the stop this sets the time of arrival: from 2224 to 1024 are 1200 pixels, 2
    // seconds at speed 5. A sine easing has covered 848.5 of them after the first second, which
    // gives x 1375.5.
    Vec2 from;
    std::vector<Waypoint> waypoints;
    /// When the owner is gone by: at the end of its path, or at the first check that finds it outside. 0 is never.
    float goneBy;
    // In radians, counterclockwise from the right: pi flies to the left and pi / 2 straight up.
    float heading = pi;
    // In pixels. The rows with speed coefficients, rage or a homer that leaves allow more, up to
    // 15.
    float tolerance = 1;
};

// Speed 5 is 600 pixels a second. A sine easing has covered 70.7, 29.3 or 50 percent at half time. The flock is at
// (400, 576). Swarms and snakes are in GroupTest.cpp.
// clang-format off
const Path paths[] = {
    {"straightMovement", R"("speed": 5)", {2000, 500}, {{1, {1400, 500}}, {4, {-400, 500}}}, 10},
    {"straightMovement", R"("speed": 1)", {500, 0}, {{1, {500, 120}}, {19, {500, 2280}}}, 20, pi / 2},
    {"aimingMovement", R"("speed": 5)", {1200, 1176}, {{1, {720, 816}}, {2, {240, 456}}}, 10},
    {"aimingMovement", R"("speed": 5)", {400, 1176}, {{1, {400, 576}}}, 10},
    {"aimingMovement", R"("speed": 5)", {400, -24}, {{1, {400, 576}}}, 10},
    {"burstMovement", R"("speed": 2.5, "burstDistance": 300)", {800, 0},
     {{0.5f, {800, 326.3f}}, {1, {800, 300}}, {3, {800, 900}}}, 10, pi / 2},
    {"waveMovement", R"("speed": 5, "heightPercentAmplitude": 25, "period": 2)", {2000, 100},
     {{0.5f, {1700, 244}}, {1, {1400, 388}}, {2, {800, 100}}, {3, {200, 388}}}, 10},
    {"easeWaveMovement", R"("speed": 1, "heightPercentAmplitude": 25, "period": 2, "initialSpeedCoefficient": 3,
                            "initialPeriodDuration": 1, "transitionDuration": 2)", {2000, 100},
     {{1, {1640, 388}}, {3, {1160, 388}}, {4, {1040, 100}}}, 20, pi, 4},
    {"randomWaveMovement", R"("speed": 5, "heightPercentAmplitude": 0, "period": 1)", {2000, 100},
     {{1, {1400, 100}}, {3, {200, 100}}}, 10},
    {"enterWaitExitMovement", R"("speed": 5, "widthPercentageStopX": 50, "waitDuration": 1,
                                 "isDestinationAbsolute": true, "widthPercentageTravelDistance": 0)", {2224, 300},
     {{1, {1375.5f, 300}}, {2, {1024, 300}}, {3, {1024, 300}}, {4, {741.7f, 300}}, {6, {-500, 300}}}, 0},
    {"enterWaitExitMovement", R"("speed": 5, "widthPercentageStopX": 50, "waitDuration": 1,
                                 "isDestinationAbsolute": false, "widthPercentageTravelDistance": -25)", {2224, 300},
     {{1, {1712, 300}}, {5, {-500, 300}}}, 0},
    {"enterWaitGoBackMovement", R"("speed": 5, "widthPercentageStopX": 50, "waitDuration": 1)", {2224, 300},
     {{2, {1024, 300}}, {4, {1025, 300}}, {5, {2028.1f, 300}}}, 5.05f},
    {"dropWaitGoUpMovement", R"("speed": 5, "heightPercentageStopY": 50, "waitDuration": 1)", {900, 1776},
     {{0.6f, {900, 426}}, {2, {900, 576}}, {2.9f, {900, 576}}, {5, {900, 922}}}, 5.55f},
    {"swoopMovement", R"("speed": 5, "widthPercentageSwoopDestinationX": 50, "heightPercentageSwoopDestinationY": 50)",
     {2224, 76}, {{1, {1624, 429.6f}}, {2, {1024, 576}}, {3, {424, 576}}, {6, {-700, 576}}}, 10},
    {"swoopMovement", R"("speed": 5, "widthPercentageSwoopDestinationX": 50, "heightPercentageSwoopDestinationY": 50)",
     {-176, 76}, {{2, {1024, 576}}, {8, {4100, 576}}}, 10},
    {"soarMovement", R"("speed": 5, "widthPercentageSoarDestinationX": 50, "heightPercentageSoarDestinationY": 50)",
     {2224, 76}, {{1, {1624, 32.2f}}, {2, {1024, 576}}, {6, {-700, 576}}}, 10},
    {"straightStopMovement", R"("speed": 5, "widthPercentageSoarDestinationX": 50,
                                "heightPercentageSoarDestinationY": 50)", {1984, 1296},
     {{1, {1144, 666}}, {2, {1024, 576}}, {12, {1024, 576}}}, 0},
    {"verticalSweepMovement", R"("speed": 2.4, "widthPercentageX": 50, "heightPercentageY": 25,
                                 "numberOfOscillations": 2)", {1600, 576},
     {{2, {1024, 576}}, {3, {1024, 864}}, {5, {1024, 288}}, {9, {1024, 288}}, {11, {1024, 864}}, {12, {1024, 576}},
      {23, {4100, 576}}}, 25},
    {"enterTurnGoBackMovement", R"("speed": 5, "widthPercentageStopX": 50, "exitHeightPercentage": 0)", {2224, 1000},
     {{1, {1375.5f, 750}}, {2, {1024, 500}}, {3, {1375.5f, 250}}, {4, {2224, 0}}, {5, {4100, 0}}}, 10},
    {"enterTurnGoBackMovement", R"("speed": 5, "widthPercentageStopX": 50, "exitHeightPercentage": 100)", {-176, 0},
     {{2, {1024, 576}}, {5, {-700, 0}}}, 10},
    {"enterHorizontallyExitVerticallyMovement", R"("speed": 6.544985, "widthPercentageX": 50, "topOrBottom": 1)",
     {2024, 1100}, {{1, {1316.9f, 1392.9f}}, {2, {1024, 2100}}}, 10},
    {"enterHorizontallyExitVerticallyMovement", R"("speed": 6.544985, "widthPercentageX": 50, "topOrBottom": 0)",
     {2024, -100}, {{2, {1024, -1100}}}, 10},
    {"enterRotateGoBackMovement", R"("speed": 5.235988, "widthPercentageX": 50, "heightPercentageY": 50,
                                     "numberOfRotations": 1)", {1652.3f, 976},
     {{1, {1024, 976}}, {1.5f, {741.2f, 858.8f}}, {2, {624, 576}}, {3, {1024, 176}}, {4, {1424, 576}},
      {5, {1024, 976}}, {7, {1024, 176}}, {7.5f, {1338.2f, 176}}, {9, {4100, 0}}}, 10},
    {"homingMovement", R"("speed": 5, "homingPower": 1, "ragePower": 0)", {1200, 1176}, {{1, {720, 816}}}, 0},
    {"homingMovement", R"("speed": 1, "homingPower": 0, "ragePower": 1000)", {2000, 576},
     {{1, {1850, 576}}, {2, {1640, 576}}}, 0, pi, 2},
    {"easeHomingMovement", R"("speed": 1, "homingPower": 0.1, "ragePower": 0, "initialSpeedCoefficient": 3,
                              "initialPeriodDuration": 1, "transitionDuration": 2, "lifeTime": 5)", {2000, 576},
     {{1, {1640, 576}}, {4, {1040, 576}}, {14, {-160, 576}}}, 20, pi, 4},
    {"homingLeaveFromLeftMovement", R"("speed": 5, "homingPower": 1, "ragePower": 0, "lifeTime": 1)", {400, 1776},
     {{1, {400, 1176}}, {2, {-200, 1158}}}, 10, pi, 15},
    // Straight above the flock, each frame takes 1.2 percent off the gap in height.
    {"verticalFollowMovement", R"("speed": 0.001, "homingPower": 1)", {400, 1076},
     {{1, {400, 818.3f}}, {2, {400, 693.4f}}}, 0},
};
// clang-format on

TEST_F(MovementTest, EachPatternFollowsItsPathAndLeavesNothing) {
    for (const Path& path : paths) {
        SCOPED_TRACE(fmt::format("{} from ({}, {})", path.type, path.from.x, path.from.y));
        const WeakRef<Probe> mover = addMover(path.type, path.keys, path.from, path.heading);
        float now = 0;
        for (const Waypoint& waypoint : path.waypoints) {
            // Waypoint times are absolute, so only the difference to the last one is run:
            // waypoints at 1 and 4 seconds run 1 and then 3. The exchange hands back the old time
            // and stores the new one.
            run(waypoint.seconds - std::exchange(now, waypoint.seconds));
            // Has to stop the test, because the next check reads through the reference.
            ASSERT_TRUE(mover) << "at " << now;
            EXPECT_TRUE(isNear(mover->getPosition(), waypoint.place, path.tolerance)) << "at " << now;
        }

        // Allows 3 frames beyond goneBy: with the last waypoint at 4 and goneBy 10 this runs 6.05
        // seconds. A path without an end gets 15 more seconds, in which its owner must not vanish.
        run(path.goneBy > 0 ? path.goneBy + 0.05f - now : 15);
        EXPECT_EQ(mover == nullptr, path.goneBy > 0);
        // A mover that stays is removed by hand, so that the layer must be empty after each row
        // and the next one starts alone.
        if (mover)
            mover->removeFromParent();
        EXPECT_TRUE(stage::layer(stage::Layer::enemies)->getChildren().empty());
    }
}

TEST_F(MovementTest, ARandomWaveWandersWithinItsBand) {
    const auto mover =
        addMover("randomWaveMovement", R"("speed": 0.1, "heightPercentAmplitude": 25, "period": 1)", {2000, 500});
    float lowest = 500;
    float highest = 500;
    // 30 seconds give the wave 30 periods to come near its limits. At speed 0.1 the mover drifts
    // just 360 pixels meanwhile.
    for (int frame = 0; frame < 1800; ++frame, tick()) {
        lowest = std::min(lowest, mover->getPositionY());
        highest = std::max(highest, mover->getPositionY());
    }
    // A quarter of the height of 1152 is 288, or 144 to each side. The check accepts 104 to 144,
    // so the wave must come near its limit but not pass it.
    EXPECT_NEAR(lowest, 500 - 124, 20);
    EXPECT_NEAR(highest, 500 + 124, 20);
}

TEST_F(MovementTest, AStopIsReachedEvenByAnOwnerThatWasPushedOffItsPath) {
    // Built without addMover, whose tick would start the movement before the push. The push must
    // fall between the creation of the component and the first frame, and the expected height of
    // 300 is that of the place at creation.
    Probe* mover = addProbe(R"({"AI": {"type": "enterWaitGoBackMovement", "speed": 5, "widthPercentageStopX": 50,
                                       "waitDuration": 1, "isFixedAngle": 1, "isFliping": 0}})",
                            {2224, 300});
    mover->addComponent(AIComponent::create(mover, "AI"));
    mover->setPosition(2400, 500);
    // The stop is reached after 2 seconds and the wait lasts until 3, so this looks at the owner
    // in the middle of its wait.
    run(2.5f);
    EXPECT_TRUE(isNear(mover->getPosition(), {1024, 300}));
}

TEST_F(MovementTest, HeightsFollowATallerScreen) {
    // The width stays 2048 and the height follows the frame: 2048 * 768 / 1024 is 1536, so 50
    // percent is 768 instead of 576.
    director().setFrameSize({1024, 768});
    const auto mover = addMover(
        "straightStopMovement",
        R"("speed": 9, "widthPercentageSoarDestinationX": 50, "heightPercentageSoarDestinationY": 50)", {2000, 0});
    // The way is about 1242 pixels long, which takes 1.15 seconds at 1080 a second. The rest of
    // the time shows that the mover stays there.
    run(2);
    EXPECT_TRUE(isNear(mover->getPosition(), {1024, 768}, 0.1f));
}

TEST_F(MovementTest, APassingHomerFliesThroughTheFlockAndComesBack) {
    const auto mover = addMover("straightMovement", R"("speed": 5)", {1500, 700});
    aiOf(mover).homingMovementPassThrough(5, 0.1f, 0);
    // This wait has to come first: the mover starts at x 1500, where the condition of the second
    // wait would already hold.
    EXPECT_TRUE(runUntil([&] { return mover->getPositionX() < flockPlace.x + 100; }));
    EXPECT_TRUE(runUntil([&] { return mover->getPositionX() > flockPlace.x + 100; }));
}

TEST_F(MovementTest, ThePlayAreaIncludesItsBoundsAndIsNotCheckedAtFirst) {
    // Both fly straight down at 0.12 pixels a second, so their x does not change and each stays on
    // its side of the bound at 4000.
    const auto onBound = addMover("straightMovement", R"("speed": 0.001)", {4000, 500}, -pi / 2);
    const auto outside = addMover("straightMovement", R"("speed": 0.001)", {4000.5f, 500}, -pi / 2);
    // Even an owner that starts outside is left alone until the first check at 10 seconds. The two
    // runs end just before and just after it.
    run(9.9f);
    EXPECT_TRUE(outside);
    run(0.2f);
    EXPECT_FALSE(outside);
    EXPECT_TRUE(onBound);
}

TEST_F(MovementTest, TheShootingWindowOpensOnce) {
    const auto mover =
        addMover("enterTurnGoBackMovement", R"("speed": 5, "widthPercentageStopX": 10, "exitHeightPercentage": 50,
                                                "startShootingX": 1800, "endShootingX": 1000)",
                 {2400, 500});
    std::vector<std::pair<bool, float>> calls;
    aiOf(mover).initShootingCallBack([&](bool open) { calls.emplace_back(open, mover->getPositionX()); });
    // Long enough for the way back. The turn comes at 10 percent of the width, x 204.8, after
    // about 3.7 seconds, and the mover then crosses 1000 and 1800 again, which must not cause
    // further calls.
    run(8);
    // The ranges are 1700 to 1800 and 900 to 1000: a call may come a little after its line is
    // crossed but not before.
    EXPECT_THAT(calls, testing::ElementsAre(testing::Pair(true, testing::FloatNear(1750, 50)),
                                            testing::Pair(false, testing::FloatNear(950, 50))));
}

TEST_F(MovementTest, ARemovedComponentLeavesItsOwnerAlone) {
    const auto mover =
        addMover("homingLeaveFromLeftMovement", R"("speed": 5, "homingPower": 1, "ragePower": 0, "lifeTime": 1)",
                 {5000, 500}, pi, R"("isFixedAngle": 0, "isFliping": 1)");
    // The start at x 5000 is outside the play area and the life time is 1 second. A leftover
    // action, timer or bounds check would move or remove the owner during the 11 seconds that
    // follow.
    mover->removeComponent("AI");
    EXPECT_EQ(mover->countRunningActions(), 0);
    run(11);
    ASSERT_TRUE(mover);
    EXPECT_EQ(mover->getPosition(), Vec2(5000, 500));
}

TEST_F(MovementTest, AFreeFlyerTurnsAlongItsPathAndKeepsItsHeadUp) {
    const auto mover =
        addMover("enterTurnGoBackMovement", R"("speed": 5, "widthPercentageStopX": 50, "exitHeightPercentage": 0)",
                 {2224, 1000}, pi, R"("isFixedAngle": 0, "isFliping": 1)");
    run(2);
    // Rotation counts clockwise and the picture faces left at 0, so 270 points it down.
    EXPECT_NEAR(mover->getRotation(), 270, 6) << "straight down";
    EXPECT_EQ(mover->getScaleY(), 1);
    run(1);
    // Flying to the right takes a half turn, which would leave the picture upside down. The
    // negative scale puts it upright again.
    EXPECT_EQ(mover->getScaleY(), -1);
    EXPECT_EQ(addMover("straightMovement", R"("speed": 5)", {}, 0)->getScaleY(), -1) << "one that starts to the right";
}

TEST_F(MovementTest, AFlipMayBeReversedAtAnyMoment) {
    for (int frames = 3; frames < 15; ++frames) {
        const auto mover =
            addMover("straightMovement", R"("speed": 5)", {1000, 500}, pi, R"("isFixedAngle": 1, "isFliping": 1)");
        // The movement makes 10 pixels a frame to the left and this adds 30 to the right, so the
        // owner heads right at 20 a frame and must turn around. When the push ends, 3 to 14 frames
        // later, it heads left again, which reverses the flip at a different moment in each round.
        mover->runAction(moveBy(static_cast<float>(frames) / 60, {30.0f * static_cast<float>(frames), 0}));
        float narrowest = 1;
        // 40 frames outlast the longest push of 14 and leave time to turn back.
        for (int frame = 0; frame < 40; ++frame, tick())
            narrowest = std::min(narrowest, mover->getScaleX());
        // Proves that a flip began. Without it, an owner that never turned would pass the check of
        // the final scale.
        EXPECT_LT(narrowest, 1) << frames;
        EXPECT_EQ(mover->getScaleX(), 1) << frames;
    }
}

TEST_F(MovementTest, BrokenEntriesAreNamed) {
    using testing::HasSubstr, testing::ThrowsMessage;
    // An unknown type is reported by its path in the definition, an absent key by its name.
    EXPECT_THAT([&] { addMover("zigzag", R"("speed": 5)", {}); }, ThrowsMessage<AssetError>(HasSubstr("AI/type")));
    EXPECT_THAT([&] { addMover("burstMovement", R"("speed": 5)", {}); },
                ThrowsMessage<AssetError>(HasSubstr("burstDistance")));
}

} // namespace
} // namespace torvane
