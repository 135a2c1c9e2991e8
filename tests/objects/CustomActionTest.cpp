/*
 * Runs shakes and time-bending wrappers on plain nodes and measures how far the nodes have come.
 * The noise function is checked first, as pure arithmetic. Shakes are then judged by their offset
 * from the origin, and the wrappers by the distance that the move inside them covers in half a
 * real second under a given time scale.
 */
#include "engine/actions/Actions.h"
#include "objects/Noise.h"
#include "objects/ShakeAction.h"
#include "objects/SlowMotionAction.h"
#include "objects/SpeedCoefficientAction.h"
#include "support/EngineFixture.h"

namespace torvane {
namespace {

class CustomActionTest : public EngineFixture {
protected:
    /// How far a move of 100 in a second has come after half a real second.
    static float halfASecondOf(const std::function<ActionPtr(ActionPtr)>& wrap, float timeScale) {
        director().setTimeScale(timeScale);
        Node* node = scene()->addChild(Node::create());
        node->runAction(wrap(moveBy(1, {100, 0})));
        // The first tick starts the action at time 0 and the other 30 make up the half second, so
        // an unchanged move stands at 50.
        tick(31);
        return node->getPositionX();
    }
};

TEST_F(CustomActionTest, NoiseIsBoundedSmoothAndZeroAtWholeNumbers) {
    double largest = 0;
    // A sixteenth is exact in binary, so 9600 steps add up without drift.
    for (double x = -300; x < 300; x += 1.0 / 16) {
        largest = std::max(largest, std::abs(noise1(x)));
        ASSERT_NEAR(noise1(x), noise1(x + 1.0 / 16), 0.13) << x;
        ASSERT_EQ(noise1(std::floor(x)), 0) << x;
    }
    EXPECT_GT(largest, 0.3);
    EXPECT_LE(largest, 0.5);
}

TEST_F(CustomActionTest, AShakeDiesAwayAndItsNegativeHoldsAChildStill) {
    Node* shaken = scene()->addChild(Node::create());
    Node* child = shaken->addChild(Node::create());
    const Ref<ShakeAction> shake = ShakeAction::create(1, 200, 40);
    shaken->runAction(shake);
    child->runAction(shake->negativeClone());

    float largest = 0;
    for (int frame = 0; frame <= 60; ++frame) {
        tick();
        const Vec2 offset = shaken->convertToWorldSpace({});
        const float reach = std::max(std::abs(offset.x), std::abs(offset.y));
        largest = std::max(largest, reach);
        // Full strength for half the time, then a straight fall: 40 up to frame 30, 20 at frame 45
        // and 0 at frame 60.
        EXPECT_LE(reach, 40 * std::min(1.0, 2 - frame / 30.0) + 0.01) << frame;
        EXPECT_TRUE(isNear(child->convertToWorldSpace({}), {})) << frame;
    }
    EXPECT_GT(largest, 10);
}

TEST_F(CustomActionTest, AStoppedShakeLeavesNoOffset) {
    Node* shaken = scene()->addChild(Node::create());
    shaken->runAction(ShakeAction::create(1, 200, 40));
    // Waits for a visible offset, so that the stop comes in the middle of a shake and has
    // something to undo.
    ASSERT_TRUE(runUntil([&] { return shaken->convertToWorldSpace({}).length() > 5; }, 0.5f));
    shaken->stopAllActions();
    EXPECT_EQ(shaken->convertToWorldSpace({}), Vec2{});
}

TEST_F(CustomActionTest, SlowMotionFollowsOrIgnoresTheTimeScale) {
    EXPECT_NEAR(halfASecondOf([](auto move) { return SlowMotionAction::create(move, 1); }, 0.01f), 0.5, 0.01);
    EXPECT_NEAR(halfASecondOf([](auto move) { return SlowMotionAction::create(move, 2); }, 0.5f), 50, 0.01);
    EXPECT_NEAR(halfASecondOf([](auto move) { return realTime(move); }, 0.01f), 50, 0.01);
    // A clone does not keep real time: it follows the scale of 0.01 again and covers 0.5 instead
    // of 50.
    EXPECT_NEAR(halfASecondOf([](auto move) { return realTime(move)->clone(); }, 0.01f), 0.5, 0.01);
    EXPECT_NEAR(halfASecondOf([](auto move) { return SlowMotionAction::create(move, 1)->reverse(); }, 1), -50, 0.01);
    EXPECT_EQ(realTime(nullptr), nullptr);
}

TEST_F(CustomActionTest, ASpeedCoefficientSeesTheTimeThatHasPassedOutside) {
    const auto frozenAtFirst = [](auto move) {
        // Frames 1 to 15, up to 0.25 seconds, stand still and frames 16 to 30 count double: 15 * 2
        // / 60 is half a second of the move. Given the move's own time, the function would see 0
        // forever and the node would never start.
        return SpeedCoefficientAction::create(move, [](float elapsed, float) { return elapsed < 0.26f ? 0.0f : 2.0f; });
    };
    EXPECT_NEAR(halfASecondOf(frozenAtFirst, 1), 50, 0.01);
}

} // namespace
} // namespace torvane
