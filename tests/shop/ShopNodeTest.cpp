/*
 * Plays the shop card that pays for watching a video, and the similar offer that follows an
 * upgrade. The fixture records the writes to the save, so the tests compare the rows of one grant,
 * in order, as well as the balance shown and the balance after a restart. Videos that are
 * interrupted, closed early or unavailable are covered too.
 */
#include "desktop/services/HouseVideoCard.h"
#include "player/pickups/PowerUpList.h"
#include "shop/ShopItemNode.h"
#include "shop/UpgradeFixture.h"
#include "support/SaveFile.h"
#include "ui_kit/MessageNode.h"

#include <gmock/gmock.h>

namespace torvane {
namespace {

// Searches depth first, testing a child before its descendants and leaving out the root itself.
// Gives null when nothing has the name.
Node* findBelow(Node& root, std::string_view name) {
    for (Node* child : root.getChildren())
        if (Node* found = child->getName() == name ? child : findBelow(*child, name))
            return found;
    return nullptr;
}

class Shop : public UpgradeFixture {
protected:
    /// The game plays on a save that notes every row written to it.
    Shop() {
        // The recording is set up on the file while no game is running, and the restarted game
        // then plays on it.
        stopGame();
        recordWrites(saveFile());
        restartGame();
    }

    static ShopItemNode& openShop() {
        visit(0);
        press({"shopButton"});
        // The cast is to a reference, so a card of another type throws instead of giving null.
        return dynamic_cast<ShopItemNode&>(*findBelow(screen(), "card"));
    }

    // A second more than the whole length, so the end is past even if the video started just now.
    static void watchVideo() { run(HouseVideoCard::seconds + 1); }

    /// On the first card, which is worth 4000 coins to someone who has opened the jungle. Gives what it pays.
    ItemValue startTheVideoOfAVeteran() {
        // The save and the clock are set before the screen opens. openShop starts from 0 coins, so
        // the balance read later is exactly what the card paid.
        saved().zoneUnlockStat[e_jungleZone].store(e_zoneJustUnlocked);
        saved().totalNumberOfUniqueWins.store(19);
        now += 2 * secondsPerDay + 1;
        const ShopItemNode& card = openShop();
        press(card.getChildByName("priceButton"));
        return card.getValue();
    }

    static void expectStocksOf(const ItemValue& bundle) {
        // count points to the member of ItemValue that belongs to the power-up. The whole stock is
        // compared, which works because the tests start with none.
        for (const ListedPowerUp& powerUp : listedPowerUps)
            EXPECT_EQ(saved().stockOf(powerUp.code), bundle.*powerUp.count) << powerUp.name;
    }

    /// The coins first, then what they were earned by, then the stocks that grew, in this order.
    static std::vector<std::string> grantWrites(const ItemValue& bundle) {
        // A stock whose count is 0 gets no row: a bundle with magnets alone gives coins,
        // adRewardCoins, magnetNumber.
        std::vector<std::string> keys{"coins", "adRewardCoins"};
        const std::pair<int ItemValue::*, const char*> stocks[] = {
            {&ItemValue::doubleCoinNumber, "doubleCoinNumber"},
            {&ItemValue::invulnerableNumber, "invulnerableNumber"},
            {&ItemValue::magnetNumber, "magnetNumber"},
            {&ItemValue::slowMotionNumber, "slowMotionNumber"},
            {&ItemValue::superTookanNumber, "superTookanNumber"}};
        for (const auto& [count, key] : stocks)
            if (bundle.*count != 0)
                keys.emplace_back(key);
        return keys;
    }
};

TEST_F(Shop, TheCardPaysOnceForAFinishedVideo) {
    const ItemValue bundle = startTheVideoOfAVeteran();
    // Marks where the log stands, so that only later rows are compared. As the lists must match
    // exactly, a second payment or a row out of order fails.
    const std::size_t before = writtenKeys(saveFile()).size();
    watchVideo();
    EXPECT_EQ(writtenKeys(saveFile(), before), grantWrites(bundle));

    EXPECT_EQ(textOf({"shopNode", "inventory", "coinValueLabel"}), "4000");
    EXPECT_EQ(textOf({"resourceNode", "coinLabel"}), "4000");
    EXPECT_THAT(analyticsEvents, testing::Contains(AnalyticsEvent{"Buy", {{"ITEM_NUMBER", "Item1Pn0Le1Pd2"}}}));
    restartGame();
    EXPECT_EQ(saved().coins, 4000);
    EXPECT_EQ(saved().adRewardCoins, 4000);
    expectStocksOf(bundle);
}

// The game may be ended while away: what it paid before going is on the disk, and a video under way plays on after.
TEST_F(Shop, AVisitToTheBackgroundDuringAVideoNeitherLosesNorRepeatsThePay) {
    const ItemValue bundle = startTheVideoOfAVeteran();
    // Half way through, nothing may have been paid yet, as the row on the disk shows.
    run(HouseVideoCard::seconds / 2.0f);
    application->enterBackground();
    EXPECT_EQ(readRows(saveFile()).at("coins"), "0");
    application->enterForeground();
    watchVideo();
    EXPECT_FALSE(director().getOverlay());
    // A second trip after the pay, to show that coming back does not pay again.
    application->enterBackground();
    application->enterForeground();
    run(1);

    EXPECT_EQ(textOf({"resourceNode", "coinLabel"}), "4000");
    application->enterBackground();
    restartGame();
    EXPECT_EQ(saved().coins, 4000);
    expectStocksOf(bundle);
}

TEST_F(Shop, TheCardPaysNothingForAVideoClosedEarlyOrShownElsewhere) {
    press(openShop().getChildByName("priceButton"));
    press(findBelow(*director().getOverlay(), "closeButton"));
    EXPECT_FALSE(isShown("loadingNode"));
    // Waits as long as the closed video would have lasted, so that a late payment would show.
    watchVideo();
    // A finished video with another placement is not the shop's and must not pay here either.
    dispatch(events::onRewardedVideoFinished, {.placement = placements::package});

    EXPECT_EQ(saved().coins, 0);
    expectStocksOf({});
}

TEST_F(Shop, WithoutAConnectionTheCardSaysSo) {
    // Set before the restart, so that the new game starts without ads.
    hostOptions.ads = AdMode::none;
    restartGame();
    press(openShop().getChildByName("priceButton"));
    const auto* message = dynamic_cast<MessageNode*>(screen().getChildren().back().get());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->messageLabel->getString(), game().getText("ad_no_internet"));
    EXPECT_FALSE(isShown("loadingNode"));
}

TEST_F(Shop, AVeteranIsOfferedOneVideoAVisitAfterAnUpgrade) {
    // One win short of the ten from which the offer is made.
    saved().totalNumberOfUniqueWins.store(9);
    visit(100'000);
    press(screen().getUpgradeButton(1));
    EXPECT_FALSE(isShown("videoMessage"));

    saved().totalNumberOfUniqueWins.store(10);
    press(screen().getUpgradeButton(1));
    // Read before watching, since the offer may be gone once it has paid.
    const ItemValue bundle = find<ShopItemNode>({"videoMessage", "rewardCard"})->getValue();
    const int coins = saved().coins;
    press({"videoMessage", "watchButton"});
    // Taken after the upgrade, whose own writes would otherwise mix with those of the grant.
    const std::size_t before = writtenKeys(saveFile()).size();
    watchVideo();
    EXPECT_EQ(writtenKeys(saveFile(), before), grantWrites(bundle));
    EXPECT_EQ(saved().coins, coins + 2000);
    expectStocksOf(bundle);

    // The third upgrade of this visit goes through, but brings no second offer.
    press(screen().getUpgradeButton(1));
    EXPECT_EQ(saved().parsiaStat[0], 3);
    EXPECT_FALSE(isShown("videoMessage"));
}

} // namespace
} // namespace torvane
