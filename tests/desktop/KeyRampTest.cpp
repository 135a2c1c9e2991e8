#include "desktop/KeyRamp.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

constexpr Vec2 up{0, 1};
constexpr Vec2 down{0, -1};
constexpr Vec2 right{1, 0};
/// The flying bird's hit box, and the height that the flock can fly across between the screen's margins.
constexpr float birdWidth = 87;
constexpr float birdHeight = 106;
constexpr float flyableHeight = 1152 - 2 * 100;

/// How far the flock flies while the keys are held for that many ticks.
float flown(KeyRamp& ramp, Vec2 direction, int ticks) {
    float distance = 0;
    for (int tick = 0; tick < ticks; ++tick)
        distance += ramp.next(direction).length();
    return distance;
}

TEST(KeyRampTest, ATapNudgesAndAHeldKeyCrossesTheScreenInAboutASecond) {
    struct Hold {
        int ticks;
        float least;
        float most;
    };
    // A tick is 1/60 s.
    const Hold table[] = {
        {1, 1, 4},                                           // a press shorter than a tick still moves
        {3, 5, birdHeight / 10},                             // 50 ms: slips into a gap a tenth of a bird wider than it
        {6, 15, birdWidth / 3},                              // 100 ms
        {18, birdHeight * 0.8f, birdHeight * 1.3f},          // 300 ms: about a bird
        {60, flyableHeight * 0.8f, flyableHeight},           // a second
        {66, flyableHeight, flyableHeight + 2 * birdHeight}, // 1.1 s: from the bottom to the top
    };
    for (const Hold& hold : table) {
        KeyRamp ramp;
        const float distance = flown(ramp, up, hold.ticks);
        EXPECT_GE(distance, hold.least) << hold.ticks << " ticks";
        EXPECT_LE(distance, hold.most) << hold.ticks << " ticks";
    }

    KeyRamp ramp;
    float before = 0;
    for (int tick = 1; tick <= 120; ++tick) {
        const float speed = ramp.next(up).y;
        EXPECT_GE(speed, before) << tick;
        if (tick >= 42) {
            EXPECT_EQ(speed, KeyRamp::fastest) << "full speed within 0.7 s; tick " << tick;
        }
        before = speed;
    }
}

TEST(KeyRampTest, LettingGoStopsAtOnceAndTheNextPressStartsSlowAgain) {
    KeyRamp ramp;
    flown(ramp, up, 90);
    EXPECT_EQ(ramp.next({}), Vec2{});
    EXPECT_EQ(ramp.next(up), (Vec2{0, KeyRamp::slowest}));

    // Both keys of an axis held at once stop it, and the one left then starts slow.
    flown(ramp, up, 90);
    EXPECT_EQ(ramp.next({0, 1 - 1}), Vec2{});
    EXPECT_EQ(ramp.next(down), (Vec2{0, -KeyRamp::slowest}));
    // So does turning back without a tick in between.
    flown(ramp, down, 90);
    EXPECT_EQ(ramp.next(up), (Vec2{0, KeyRamp::slowest}));

    flown(ramp, up, 90);
    ramp.reset();
    EXPECT_EQ(ramp.next(up), (Vec2{0, KeyRamp::slowest}));
}

TEST(KeyRampTest, ADiagonalIsNoFasterAndATapAcrossAClimbOnlyBendsIt) {
    KeyRamp straight;
    KeyRamp diagonal;
    for (int tick = 1; tick <= 60; ++tick) {
        const Vec2 along = straight.next(up);
        const Vec2 both = diagonal.next(up + right);
        EXPECT_FLOAT_EQ(both.length(), along.length()) << tick;
        EXPECT_FLOAT_EQ(both.x, both.y) << tick;
    }

    KeyRamp climb;
    flown(climb, up, 60);
    const Vec2 bent = climb.next(up + right);
    EXPECT_FLOAT_EQ(bent.length(), KeyRamp::fastest);
    EXPECT_NEAR(bent.x, KeyRamp::slowest, 0.1f);

    // Only the signs count.
    KeyRamp unit;
    KeyRamp odd;
    EXPECT_EQ(odd.next({-0.3f, 5}), unit.next({-1, 1}));
}

} // namespace
} // namespace torvane
