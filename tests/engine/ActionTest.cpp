/*
 * Checks the timing and composition of node actions: sequences, repeats, stopping, sharing, easing
 * and tags. Most tests run actions on a node and let the director tick at 60 frames a second,
 * while the curve tests step an action by hand through `playTo`. Callbacks append to `marks`, so
 * its content shows which ran and in what order. An action's first step has no time gone, so a
 * movement of n frames needs n + 1 ticks.
 */
#include "engine/actions/Actions.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace torvane {
namespace {

using testing::ElementsAre;

class ActionTest : public EngineFixture {
protected:
    // An action that takes no time and records its mark when it runs.
    IntervalPtr note(int mark) {
        return call([this, mark] { marks.push_back(mark); });
    }

    /// Steps the action by hand to the given time.
    void playTo(const ActionPtr& action, float time) {
        action->start(node);
        // Gives the action its first step without time, as the director does.
        action->step(0);
        action->step(time);
    }

    Ref<Node> node = scene()->addChild(Node::create());
    std::vector<int> marks;
};

TEST_F(ActionTest, FirstStepsInTheNextPassWithNoTimeGone) {
    // An action started from a callback waits for the next pass, so mark 2 comes a tick later. The
    // move covers 60 in 60 frames, hence 1 after the second tick.
    node->runAction(sequence(note(1), call([this] { node->runAction(note(2)); }), moveBy(1, {60, 0})));
    EXPECT_TRUE(marks.empty());
    tick();
    EXPECT_THAT(marks, ElementsAre(1));
    EXPECT_EQ(node->getPositionX(), 0);
    tick();
    EXPECT_THAT(marks, ElementsAre(1, 2));
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
}

TEST_F(ActionTest, LongSequencesKeepTimeAndFireEveryCallOnce) {
    // The first row takes 259 seconds in long waits. The second packs 60000 calls into 2 seconds,
    // which is 500 in each frame. Rounding must not build up in either.
    for (const auto& [count, wait] : {std::pair{700, 0.37f}, {60000, 1.0f / 30000}}) {
        int calls = 0;
        std::vector<IntervalPtr> members;
        for (int i = 0; i < count; ++i)
            members.insert(members.end(), {delay(wait), call([&calls] { ++calls; })});
        node->runAction(sequence(members));
        const auto start = director().getFrameCount();
        ASSERT_TRUE(runUntil([this] { return node->countRunningActions() == 0; }, 300));
        EXPECT_EQ(calls, count);
        // The 1 taken off is the first pass, in which no time goes by.
        EXPECT_NEAR(director().getFrameCount() - start - 1, count * wait * 60, 1.01);
    }
}

TEST_F(ActionTest, RemovingTheOwnerLetsOnlyTheFollowingInstantsRun) {
    const WeakRef<Node> doomed = scene()->addChild(Node::create());
    // The calls directly after `removeSelf` take no time and run in the same step. The short delay
    // needs a later step, which the removed node does not get, so mark 3 is missing.
    doomed->runAction(sequence(delay(0.1f), removeSelf(), note(1), hide(), note(2), delay(0.001f), note(3)));
    run(1);
    EXPECT_THAT(marks, ElementsAre(1, 2));
    EXPECT_EQ(doomed.get(), nullptr);
}

TEST_F(ActionTest, StoppingFromInsideEndsEverythingAfterTheCallback) {
    // Mark 3 is started after the stop and survives it. It still comes after mark 1, because new
    // actions wait for the next pass.
    const auto stopAndRestart = [this] {
        node->stopAllActions();
        node->runAction(note(3));
        marks.push_back(1);
    };
    // The mark 2 actions stand in the same sequence, in the parallel branch and in a separate
    // action, so any that outlives the stop would show.
    node->runAction(forever(parallel(sequence(call(stopAndRestart), note(2)), note(2))));
    node->runAction(note(2));
    run(0.1f);
    EXPECT_THAT(marks, ElementsAre(1, 3));
}

TEST_F(ActionTest, RepeatsAreExactEvenWhenShorterThanAFrame) {
    // Seven rounds of 0.004 seconds make 0.028, less than two frames, so several rounds must fit
    // into one step.
    node->runAction(repeat(sequence(note(1), delay(0.004f)), 7));
    node->runAction(repeat(note(2), 0));
    run(1);
    EXPECT_EQ(marks, std::vector(7, 1));

    node->runAction(forever(moveBy(0.01f, {1, 0})));
    // 61 ticks are 60 frames of time, or one second: 100 rounds of 0.01. Time left over from a
    // round must carry into the next.
    tick(61);
    EXPECT_NEAR(node->getPositionX(), 100, 0.01);
}

// The second run starts while the first is halfway through a hop. Three hops of 10 must give 30,
// so running state cannot be shared between uses.
TEST_F(ActionTest, OneActionCanBeUsedInSeveralPlacesAtOnce) {
    const IntervalPtr hop = sequence(moveBy(0.5f, {10, 0}), note(1));
    node->runAction(sequence(hop, hop));
    run(0.25f);
    node->runAction(hop);
    run(2);
    EXPECT_TRUE(isNear(node->getPosition(), {30, 0}));
    EXPECT_EQ(marks.size(), 3);
}

TEST_F(ActionTest, MovesStackAndOppositeOnesCancel) {
    node->setPosition(100, 50);
    node->runAction(moveBy(1.3f, {333.3f, 7}));
    node->runAction(moveBy(1.3f, {-333.3f, -7}));
    run(2);
    EXPECT_TRUE(isNear(node->getPosition(), {100, 50}, 1e-3f));

    node->runAction(jumpTo(1, {0, 0}, 80, 2));
    // A quarter of the time has gone, the top of the first of two jumps: x is 100 - 25 = 75, and y
    // is 50 - 12.5 + 80 = 117.5.
    tick(16);
    EXPECT_TRUE(isNear(node->getPosition(), {75, 117.5f}));
    // A push from outside is kept, so the jump ends 5 beside its target.
    node->setPositionX(node->getPositionX() + 5);
    run(1);
    EXPECT_TRUE(isNear(node->getPosition(), {5, 0}));
}

TEST_F(ActionTest, RotateToTakesTheShorterWay) {
    // From 180 to -90 the short way is 90 forwards, so halfway is 225. A start of 730 counts as
    // 10, which makes 20 halfway to 30. Half turns keep the sign of the plain difference.
    const float rows[][3] = {{180, -90, 225}, {-180, 0, -90}, {0, -180, -90}, {90, -90, 0}, {730, 30, 20}};
    for (const auto [from, to, halfway] : rows) {
        node->setRotation(from);
        playTo(rotateTo(1, to), 0.5f);
        EXPECT_FLOAT_EQ(node->getRotation(), halfway) << from << " to " << to;
    }
}

TEST_F(ActionTest, EasingsFollowTheirCurvesAndReverseSwapsInAndOut) {
    const auto move = [] { return moveBy(1, {1000, 0}); };
    const std::pair<IntervalPtr, float> rows[] = {
        {easeSineIn(move()), 76.12f},
        {easeSineOut(move()), 382.68f},
        {easeSineInOut(move()), 146.45f},
        {easeBackIn(move()), -64.14f},
        {easeCubicOut(move()), 578.13f},
        {easeCircleIn(move()), 31.75f},
        {easeElasticOut(move()), 911.61f},
        {easeOut(move(), 2), 500},
        {easeBounceOut(move()), 472.66f},
        {reversed(easeSineIn(move())), -382.68f},
        {easeBackIn(parallel(move(), delay(0.1f))), -64.14f},
    };
    // The curves are read at a quarter of the time: sine in gives 1 - cos(22.5°) = 0.0761, which
    // is 76.12 of 1000. The reversed one follows the sine out curve backwards.
    for (const auto& [action, atQuarter] : rows) {
        node->setPosition(0, 0);
        playTo(action, 0.25f);
        EXPECT_NEAR(node->getPositionX(), atQuarter, 0.01);
        // Steps far past the end, which must land exactly on the target.
        action->step(5);
        EXPECT_EQ(std::abs(node->getPositionX()), 1000);
    }
}

TEST_F(ActionTest, TweenDtsAddUpThroughEasingsAndWrappers) {
    float total = 0;
    float last = 0;
    const IntervalPtr counting = tween(2, 0, 7, [&](float value, float dt) {
        total += dt;
        last = value;
    });
    // The wrapped 2.1 seconds pass in 0.7 at triple speed. The easing overshoots and comes back,
    // so some steps are negative, but they still add up to the tween's own 2 seconds.
    node->runAction(atSpeed(sequence(delay(0.1f), easeBackOut(counting)), 3));
    run(1);
    EXPECT_NEAR(total, 2, 1e-4);
    EXPECT_EQ(last, 7);
}

TEST_F(ActionTest, TagsFindTheOldestAndZeroIsATag) {
    node->runAction(after(0.1f, [this] { marks.push_back(1); }), 0);
    node->runAction(after(0.1f, [this] { marks.push_back(2); }), 0);
    // Stops the older of the two with tag 0, so mark 2 remains. A tag that nobody has is ignored.
    node->stopActionByTag(0);
    node->stopActionByTag(99);
    run(0.2f);
    EXPECT_THAT(marks, ElementsAre(2));
    EXPECT_EQ(node->getActionByTag(0), nullptr);
}

} // namespace
} // namespace torvane
