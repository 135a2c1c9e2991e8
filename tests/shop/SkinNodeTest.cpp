/*
 * Buys the second skin for its full price and follows it from the panel through a restart into the
 * level, then tries with one coin too few. Both tests start from the same helper, which leaves the
 * skin panel open after the attempt.
 */
#include "player/TookanAvatar.h"
#include "shop/UpgradeFixture.h"

namespace torvane {
namespace {

constexpr int skinPrice = 50'000;

class Skins : public UpgradeFixture {
protected:
    // Gives no result: the caller checks whether the purchase went through.
    static void tryToBuyTheSecondSkin(int coins) {
        visit(coins);
        press({"skinButton"});
        press({"skinNode", "rightButton"});
        EXPECT_EQ(textOf({"skinNode", "selectButton", "label"}), "50000");
        press({"skinNode", "selectButton"});
    }
};

TEST_F(Skins, ASkinIsBoughtThenChosenAndWornInPlay) {
    tryToBuyTheSecondSkin(skinPrice);
    // Buying does not put the skin on; the second press of the same button chooses it.
    EXPECT_EQ(saved().parsiaCurrentSkin, 0);
    press({"skinNode", "selectButton"});
    EXPECT_FALSE(isShown("skinNode"));
    EXPECT_EQ(find<TookanAvatar>({"slot1", "selectedTookanAvatar1"})->properties.skin, "soldier_level0_variation");

    restartGame();
    EXPECT_EQ(saved().coins, 0);
    EXPECT_EQ(saved().skinSpentCoins, skinPrice);
    visit(0);
    press({"skinButton"});
    // The panel opens at the skin being worn, the last one, so there is nothing further to the
    // right.
    EXPECT_FALSE(find({"skinNode", "rightButton"})->isVisible());
    EXPECT_EQ(textOf({"skinNode", "selectButton", "label"}), game().getText("choose_skin_button"));
    press({"skinNode", "closeButton"});

    tap(goSpot);
    ASSERT_EQ(runningScreen(), Screen::game);
    EXPECT_EQ(bird().getSkeletonFile(), "soldier_level0_variation.json");
}

TEST_F(Skins, TooFewCoinsBuyNothingAndThePanelStaysModalAfterTheShop) {
    tryToBuyTheSecondSkin(skinPrice - 1);
    EXPECT_EQ(saved().coins, skinPrice - 1);
    EXPECT_EQ(saved().parsiaSkinStat[1], 0);

    press({"message", "shopButton"});
    press({"shopNode", "closeButton"});
    // The skin panel is still open under the closed shop, so this tap must not start the level.
    tap(goSpot);
    ASSERT_EQ(runningScreen(), Screen::upgrade);
    press({"skinNode", "closeButton"});
    tap(goSpot);
    EXPECT_EQ(runningScreen(), Screen::game);
}

} // namespace
} // namespace torvane
