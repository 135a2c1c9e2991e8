/*
 * Checks the resource bar: the layout of its coin, star and fuel rows, how it answers update
 * events, and how coins are counted up by hand. Each test puts a bar into the fixture's shared
 * pointer first, because the helpers look rows and labels up through it. Only the tests that
 * follow effects over time add the bar to a scene.
 */
#include "ui_kit/ResourceNode.h"

#include "core/Events.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "support/GameFixture.h"
#include "ui_kit/CoinParticle.h"

#include <algorithm>

namespace torvane {
namespace {

class ResourceNodeTest : public GameFixture {
protected:
    ResourceNodeTest() { game().preloadGame(); }

    const Label* label(std::string_view name) const { return bar->getChildByName<Label>(name); }
    Rect rowBox(std::string_view name) const { return bar->getChildByName(name)->getBoundingBox(); }
    // Looks at the direct children of the bar; a cast that yields null counts as no match.
    auto countSparkles() const {
        return std::ranges::count_if(bar->getChildren(),
                                     [](Node* child) { return dynamic_cast<CoinParticle*>(child); });
    }

    ResourceNode* bar = nullptr;
};

TEST_F(ResourceNodeTest, RowsHangFromTheTopRightCorner) {
    bar = ResourceNode::create(true, false, true);
    const Rect coins = rowBox("coinNode");
    const Rect digit = label("coinLabel")->getBoundingBox();
    EXPECT_TRUE(isNear({coins.maxX(), coins.maxY()}, {0, 0}));
    // A digit 40 wide makes the row 90 + 40 + 90 + 80 = 300.
    EXPECT_NEAR(coins.width, 90 + digit.width + 90 + 80, 0.01f);
    EXPECT_TRUE(isNear({digit.maxX(), digit.center().y}, {-130, coins.center().y}));
    EXPECT_FLOAT_EQ(rowBox("starNode").maxY(), -coins.height / 2 - 20);
    EXPECT_TRUE(isNear(label("starLabel")->getPosition(), {-130, rowBox("starNode").center().y}));
    EXPECT_FALSE(bar->getChildByName("coinNode")->getChildByName("coinAdd")->isVisible());

    bar = ResourceNode::create(true, true, true);
    const Rect fuel = rowBox("fuelNode");
    // With coins 100 high and fuel 60 high, the fuel row tops out at 20 - 50 - 30 = -60, and the
    // star row below at -50 - 60 - 20 = -130.
    EXPECT_FLOAT_EQ(fuel.maxY(), 20 - coins.height / 2 - fuel.height / 2);
    EXPECT_FLOAT_EQ(rowBox("starNode").maxY(), -coins.height / 2 - fuel.height - 20);
    EXPECT_EQ(bar->getChildByName("fuelNode")->getChildByName("fuelAdd"), nullptr);

    bar = ResourceNode::create(true, true, true, true, true);
    EXPECT_NEAR(rowBox("fuelNode").width, fuel.width + 90, 0.01f);
    bar->disableButtons();
    EXPECT_FALSE(bar->getChildByName("fuelNode")->getChildByName<Button>("fuelAdd")->isTouchEnabled());
}

TEST_F(ResourceNodeTest, RefreshesWithEffectsOnlyWhatChangedAndIsShown) {
    bar = scene()->addChild(ResourceNode::create(true, false, true));
    saved().coins.value = 1250;
    saved().feather.value = 7;
    dispatch(events::updateResourceNode);
    // The count is still under way at 0.35 seconds and must be done by 0.45.
    run(0.35f);
    EXPECT_NE(bar->getApparentCoinValue(), 1250);
    run(0.1f);
    EXPECT_EQ(bar->getApparentCoinValue(), 1250);
    // The feather value did change, but this bar was created without its fuel row.
    EXPECT_EQ(bar->getApparentFuelValue(), 0);
    EXPECT_EQ(countSparkles(), 1);
    EXPECT_TRUE(isSounding("ching"));

    // Lets the first effects die out, so that the zeros below speak for the simple update and the
    // unchanged coin value.
    run(2);
    saved().stars.value = 12;
    dispatch(events::updateResourceNodeSimple);
    bar->setCoinValueManually(1250, true, true);
    EXPECT_EQ(label("starLabel")->getString(), "12");
    EXPECT_EQ(countSparkles(), 0);
    EXPECT_EQ(label("coinLabel")->countRunningActions() + label("starLabel")->countRunningActions(), 0);
}

TEST_F(ResourceNodeTest, CountsUpInPersianAndAtRealSpeedWithoutSaving) {
    restartGame(e_persian);
    game().preloadGame();
    bar = scene()->addChild(ResourceNode::create());
    director().setTimeScale(0.01f);
    bar->setCoinValueManually(1234567890, true, true);
    EXPECT_EQ(bar->getApparentCoinValue(), 1234567890);
    EXPECT_NE(saved().coins.value, 1234567890);

    run(0.05f);
    // If the effect followed the time scale, 0.05 seconds would count as 0.0005.
    EXPECT_GT(label("coinLabel")->getScale(), 1.2f);
    run(1.1f);
    EXPECT_EQ(label("coinLabel")->getScale(), 1);
    EXPECT_EQ(countSparkles(), 0);
}

} // namespace
} // namespace torvane
