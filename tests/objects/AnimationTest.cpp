/*
 * Plays the looks of an owner frame by frame and checks which picture shows, when the callbacks
 * come and where the display node hangs. One JSON text holds the looks, and the tests pick an
 * entry by its name. Loops and timed cycles sit on the owner, a part hangs on a mark of the
 * owner's shape, and an explosion plays in a layer of its own. The last test checks damageStage by
 * itself, without the fixture.
 */
#include "objects/AnimationComponent.h"
#include "objects/Frames.h"
#include "objects/ObjectFixture.h"
#include "objects/Stage.h"

#include <gmock/gmock.h>

namespace torvane {
namespace {

using testing::ElementsAre;

constexpr const char* looks = R"({
    "properties": {"scale": 2},
    "physics": {"plist": "shapes", "body": "ball", "arm": "plank"},
    "loop": {"frames": "crow_%d.png", "SPF": 0.1, "scale": 0.5},
    "still": {"frames": "crow_1.png", "SPF": 0, "scale": 1},
    "timed": {"frames": "crow_%d.png", "SPF": 0.1, "scale": 1,
              "initialDelay": 0, "interval": 0.5, "callbackFrame": 2, "repeat": 2}})";

class AnimationTest : public ObjectFixture {
protected:
    static const SpriteFrame* frameOf(const AnimationComponent* look) {
        return dynamic_cast<Sprite&>(*look->displayNode).getFrame();
    }

    // Initialised after the base fixture is built, so that addProbe can be used here and each test
    // gets a fresh owner.
    Probe* owner = addProbe(looks, {300, 200});
};

TEST_F(AnimationTest, ALoopGoesRoundAndLeavesWithItsComponent) {
    const auto frames = collectFrames("crow_%d.png");
    ASSERT_GT(frames.size(), 2u);
    const auto* look = owner->addComponent(AnimationComponent::createMainAnimation(owner, "loop"));
    EXPECT_EQ(look->displayNode->getScale(), 0.5f);

    run(0.05f);
    // The 0.05 seconds before the loop put each look in the middle of a picture's 0.1, away from
    // the switch. The last round wraps to the first picture.
    for (std::size_t i = 0; i <= frames.size(); ++i, run(0.1f))
        EXPECT_EQ(frameOf(look), frames[i % frames.size()]) << i;

    owner->removeComponent("loop");
    EXPECT_TRUE(owner->getChildren().empty());
}

TEST_F(AnimationTest, TimedCyclesCallBackOnTime) {
    // A picture lasts 6 frames and the interval 30. With 4 pictures a cycle would be 54, and the
    // calls would come at 12, 54, 66, 108 and 108.
    const int cycle = 6 * static_cast<int>(collectFrames("crow_%d.png").size()) + 30;
    const auto start = director().getFrameCount();
    std::string order;
    std::vector<double> times;
    const auto note = [&](char what) {
        // `what` is copied because it is a parameter of a call that has returned by the time the
        // callback runs.
        return [&, what] {
            order += what;
            times.push_back(static_cast<double>(director().getFrameCount() - start));
        };
    };
    owner->addComponent(AnimationComponent::createMainAnimation(owner, "timed", {note('f'), note('c'), note('d')}));
    run(10);

    const auto at = [](int frame) { return testing::DoubleNear(frame + 1, 1); };
    EXPECT_EQ(order, "fcfcd");
    EXPECT_THAT(times, ElementsAre(at(12), at(cycle), at(cycle + 12), at(2 * cycle), at(2 * cycle)));
}

TEST_F(AnimationTest, APartHangsOnItsMarkByItsOwnAnchor) {
    const auto* part = owner->addComponent(AnimationComponent::createPartAnimation(owner, "still", {"arm", "hook"}));
    EXPECT_EQ(part->displayNode->getPosition(), Vec2(20, 40));
    EXPECT_EQ(part->displayNode->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(frameOf(part), pictures::findFrame("crow_1.png"));
    EXPECT_EQ(part->displayNode->countRunningActions(), 0);
}

TEST_F(AnimationTest, AnExplosionPlaysInItsOwnLayerAndMayRemoveItsOwner) {
    const Node* layer = stage::layer(stage::Layer::explosion);
    const WeakRef<Node> watched = owner;
    owner->addComponent(
        AnimationComponent::createExplosionAnimation(owner, "loop", [&] { owner->removeFromParent(); }));
    ASSERT_EQ(layer->getChildren().size(), 1u);
    EXPECT_EQ(layer->getChildren().front()->getPosition(), Vec2(300, 200));

    EXPECT_TRUE(runUntil([&] { return !watched; }));
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST(DamageStageTest, StagesChangeAtEqualSharesOfTheHitPoints) {
    // The first element spells out the pair so that the list has a type. A share is 10 points
    // here, and its lower bound already belongs to the next stage.
    for (const auto& [hp, expected] : {std::pair{30.0f, 0}, {20.5f, 0}, {20.0f, 1}, {10.0f, 2}, {0.1f, 2}, {0.0f, 3}})
        EXPECT_EQ(damageStage(hp, 30, 3), expected) << hp;
}

} // namespace
} // namespace torvane
