/*
 * Drives the upgrade screen by touch: buying, prices, locks, the roster, squad slots, the skin
 * hint and the guided tutorial. Tests set up the save first, then open the screen with a balance
 * and a level, and read results from the labels and the save. Several restart the game in between,
 * which shows what really reached the disk. The tutorial tests switch the guidance back on, which
 * the fixture turns off.
 */
#include "engine/widgets/LoadingBar.h"
#include "player/TookanAvatar.h"
#include "shop/UpgradeFixture.h"

namespace torvane {
namespace {

using Upgrades = UpgradeFixture;

// Levels as the tests use them: -1 is locked, 0 not upgraded yet, and a full stat has 20 in the
// first two places or 3 in the third.
void storeLevels(std::string_view birdName, std::array<int, statsPerTookan> levels) {
    for (int stat = 0; stat < statsPerTookan; ++stat)
        saved().statsOf(birdName)[stat].store(levels[stat]);
}

// Goes through the tree depth first. A hidden node ends its whole branch, because its children are
// not drawn whatever their own flag says.
void collectShownAvatars(Node& node, std::vector<const TookanAvatar*>& found) {
    if (!node.isVisible())
        return;
    if (const auto* avatar = dynamic_cast<const TookanAvatar*>(&node))
        found.push_back(avatar);
    for (const auto& child : node.getChildren())
        collectShownAvatars(*child, found);
}

TEST_F(Upgrades, NoRosterBirdClimbsIntoTheCoinCountOnAWideScreen) {
    for (const Size frame : {Size{1280, 720}, Size{1600, 720}}) {
        SCOPED_TRACE(frame.width);
        director().setFrameSize(frame);
        visit(0, squadLevel);
        for (int page = 0; page < 3; ++page) {
            std::vector<const TookanAvatar*> avatars;
            collectShownAvatars(screen(), avatars);
            // Keeps the loop below from passing on an empty list.
            ASSERT_GT(avatars.size(), 1u);
            // The top 150 units belong to the coin count; the 1 allows for rounding.
            for (const TookanAvatar* avatar : avatars)
                EXPECT_LE(avatar->getWorldPosition().y, visibleSize().height - 150 + 1);
            swipe(1);
        }
    }
}

TEST_F(Upgrades, APurchaseTakesItsPriceIsSavedAtOnceAndMakesTheBirdStronger) {
    startEmptyLevel(soloLevel);
    // Measured before any upgrade, for the comparison at the end.
    const float plainDamage = bird().getDamage();
    // This visit only reads the price; the next one brings exactly that many coins.
    visit(0);
    const int price = screen().getUpgradePrice(1);
    ASSERT_GT(price, 0);

    visit(price);
    tap(screen().getUpgradeButton(1));
    EXPECT_EQ(textOf({"resourceNode", "coinLabel"}), "0");
    // One level out of 20.
    EXPECT_FLOAT_EQ(find<LoadingBar>({"barNode", "stat1Bar"})->getPercent(), 5);

    // Follows the tap without any waiting, so the purchase must already be on the disk.
    restartGame();
    EXPECT_EQ(saved().coins, 0);
    EXPECT_EQ(saved().upgradeSpentCoins, price);
    EXPECT_EQ(saved().parsiaStat[0], 1);

    visit(0);
    tap(goSpot);
    ASSERT_EQ(runningScreen(), Screen::game);
    EXPECT_FLOAT_EQ(bird().getDamage(), 1.4f * plainDamage);
}

TEST_F(Upgrades, TooFewCoinsBuyNothingAndLeadToOneShop) {
    visit(0);
    const int coins = screen().getUpgradePrice(2) - 1;
    visit(coins);
    press(screen().getUpgradeButton(2));
    EXPECT_EQ(saved().coins, coins);
    EXPECT_EQ(saved().parsiaStat[1], 0);

    const Node* wayToShop = find({"message", "shopButton"});
    // Two taps with no wait between them. After closing one shop none may be left, so the second
    // tap must not have opened another.
    tap(wayToShop);
    tap(wayToShop);
    run(0.7f);
    EXPECT_FALSE(isShown("message"));
    press({"shopNode", "closeButton"});
    EXPECT_FALSE(isShown("shopNode"));
    EXPECT_FALSE(screen().isInputLocked());
}

TEST_F(Upgrades, AFullStatCannotBeBoughtEvenByAFingerThatCameDownOnAnotherBird) {
    storeLevels("nokBala", {20, 0, 3});
    visit(1'000'000);
    // The button stands in the same place for each bird. Finger 1 comes down while the first bird
    // is shown, finger 0 turns the page to nokBala, and finger 1 lifts over a stat that is full.
    const Vec2 button = screen().getUpgradeButton(1)->getWorldPosition();
    touchDown(button, 1);
    swipe(1);
    touchUp(button, 1);
    tap(screen().getUpgradeButton(3));

    EXPECT_EQ(screen().getShownTookanName(), "nokBala");
    EXPECT_EQ(textOf({"priceNode", "priceStat1"}), "FULL");
    EXPECT_EQ(textOf({"priceNode", "priceStat3"}), "FULL");
    EXPECT_EQ(saved().coins, 1'000'000);
    EXPECT_EQ(saved().nokBalaStat[0], 20);
}

TEST_F(Upgrades, PricesAreShownRoundedOrInThousandsAndChargedTruncated) {
    game().preloadGame();
    // Builds a price that ignores the stat's level.
    const auto fixed = [](float price) { return [price](int) { return price; }; };
    game().statPriceFunctions["parsia"] = {fixed(384.6f), fixed(9999.6f), fixed(12600)};
    // 384.6 is shown as 385 but charged as 384, so this balance is just enough and ends at 0.
    // 9999.6 rounds to 10000 and stays written out, while 12600 becomes 13K.
    visit(384);
    EXPECT_EQ(textOf({"priceNode", "priceStat1"}), "385");
    EXPECT_EQ(textOf({"priceNode", "priceStat2"}), "10000");
    EXPECT_EQ(textOf({"priceNode", "priceStat3"}), "13K");

    tap(screen().getUpgradeButton(1));
    EXPECT_EQ(saved().coins, 0);
}

TEST_F(Upgrades, ASlotScrollsToItsBirdWithTheButtonsLockedOnTheWay) {
    visit(0, squadLevel);
    const auto& squad = game().levelSquads[squadLevel];
    ASSERT_EQ(squad.size(), 3u);
    EXPECT_EQ(screen().getShownTookanName(), squad[0]);

    tap(screen().getSlotButton(3));
    EXPECT_TRUE(screen().isInputLocked());
    // The roster is still moving, so this tap must be ignored.
    tap(goSpot);
    ASSERT_EQ(runningScreen(), Screen::upgrade);

    run(0.6f);
    EXPECT_FALSE(screen().isInputLocked());
    EXPECT_EQ(textOf({"playerName"}), game().getText("tookan_name_" + squad[2]));
}

TEST_F(Upgrades, AFingerOnAWayOutLocksTheRestUntilItSlidesOff) {
    constexpr Vec2 returnSpot{50, 50};
    visit(0);
    touchDown(returnSpot, 1);
    tap(goSpot);
    // Lifting away from the button cancels it and must release the lock that the finger took.
    touchUp({700, 50}, 1);
    ASSERT_EQ(runningScreen(), Screen::upgrade);
    EXPECT_FALSE(screen().isInputLocked());

    tap(returnSpot);
    EXPECT_EQ(runningScreen(), Screen::map);
    EXPECT_FALSE(isSounding("upgrade"));
}

TEST_F(Upgrades, ALockedBirdSellsNothingUntilItsUnlockIsConfirmed) {
    storeLevels("parsia", {-1, -1, -1});
    // The lock is read back from the file.
    restartGame();
    visit(5000);
    EXPECT_FALSE(screen().getUpgradeButton(1)->isEnabled());
    const Vec2 padlock = rosterSpot - Vec2{0, 100};

    tap(padlock);
    press({"confirmationNode", "cancelButton"});
    EXPECT_EQ(saved().parsiaStat[0], -1);

    tap(padlock);
    press({"confirmationNode", "confirmationButton"});
    // Works only if the unlock raised the levels from -1 to 0: the first stat then ends at 1, and
    // the third, which was not bought, at 0.
    press(screen().getUpgradeButton(1));
    restartGame();
    EXPECT_EQ(saved().parsiaStat[0], 1);
    EXPECT_EQ(saved().parsiaStat[2], 0);
}

TEST_F(Upgrades, AHeldBirdIsDraggedOntoASlotOnlyWithSquadEditingOn) {
    visit(0);
    swipe(1);
    const auto dragToFirstSlot = [] {
        const Vec2 slot = find({"slot1"})->getPosition();
        touchDown(rosterSpot);
        // The bird has to be held for a moment before the finger moves, or the movement is no drag
        // of the bird.
        run(0.3f);
        touchMove(slot);
        touchUp(slot);
        run(0.6f);
        return find<TookanAvatar>({"slot1", "selectedTookanAvatar1"})->properties.name;
    };
    EXPECT_EQ(dragToFirstSlot(), "parsia");

    // nokBala is one page onwards from the start, so the refused drag must have turned the roster
    // back to parsia.
    swipe(1);
    screen().isSquadEditEnabled = true;
    EXPECT_EQ(dragToFirstSlot(), "nokBala");
    EXPECT_FALSE(screen().isInputLocked());
    // The drag changes what the slot shows, not the game's own squad for the level.
    EXPECT_EQ(game().levelSquads[soloLevel].front(), "parsia");
}

TEST_F(Upgrades, TheSkinHintComesOnceOnTheEleventhLevel) {
    // Levels count from 0, so 10 is the eleventh.
    visit(0, 10);
    press({"message", "yesButton"});
    press({"message", "closeButton"});
    EXPECT_EQ(find({"tutorialHand"})->getPosition(), find({"skinButton"})->getPosition());

    restartGame();
    visit(0, 10);
    EXPECT_FALSE(isShown("message"));
}

class UpgradeTutorial : public UpgradeFixture {
protected:
    // Undoes the fixture's defaults, which mark the tutorial as finished. Both values must be
    // stored before the visit opens the screen.
    static void swipeToTheFirstBird(int guidedSoFar, int coins) {
        saved().lastUpgradedStatTutorial.store(guidedSoFar);
        saved().isUpgradeFirstTime.store(true);
        visit(coins, squadLevel);
        followTheInvitation();
    }

    // Accepts the message, waits until the roster takes touches, then swipes back one time fewer
    // than there are pages, which reaches the first bird from wherever it stood. The last wait
    // gives the hand time to appear.
    static void followTheInvitation() {
        press({"message", "yesButton"});
        ASSERT_TRUE(runUntil([] { return screen().getRoster()->isTouchEnabled(); }));
        for (int page = screen().getRoster()->getPageCount() - 1; page > 0; --page)
            swipe(-1);
        run(1.1f);
    }

    // find throws if there is no hand, so a tutorial that has stopped fails here.
    static void tapUnderTheHand() {
        tap(find({"hand"})->getPosition());
        run(1.1f);
    }
};

TEST_F(UpgradeTutorial, TheHandLeadsThroughThreeUpgradesIntoTheLevel) {
    swipeToTheFirstBird(0, 100'000);
    // Neither the go button nor another stat may react while the hand points at the first.
    tap(goSpot);
    tap(screen().getUpgradeButton(2));
    EXPECT_EQ(saved().coins, 100'000);

    for (int stat = 1; stat <= statsPerTookan; ++stat) {
        tapUnderTheHand();
        EXPECT_EQ(saved().parsiaStat[stat - 1], 1);
        EXPECT_EQ(saved().lastUpgradedStatTutorial, stat);
    }
    tapUnderTheHand();
    EXPECT_EQ(runningScreen(), Screen::game);
    EXPECT_FALSE(saved().isUpgradeFirstTime);
}

TEST_F(UpgradeTutorial, AProgressBeyondItsEndsInTheSaveCountsAsTheNearerEnd) {
    // 9 and 4 count as 3, the finished tutorial, so nothing is shown even though the first-time
    // flag is set. -2 counts as 0, so the hand starts at the first stat.
    for (const auto& [stored, guided] : {std::pair{"9", 3}, {"4", 3}, {"-2", 0}}) {
        SCOPED_TRACE(stored);
        restartWithStored({{"lastUpgradedStatTutorial", stored}, {"isUpgradeFirstTime", "1"}});
        visit(100'000, squadLevel);
        if (guided == statsPerTookan) {
            EXPECT_FALSE(isShown("message"));
            EXPECT_FALSE(isShown("hand"));
            continue;
        }
        followTheInvitation();
        tapUnderTheHand();
        EXPECT_EQ(saved().parsiaStat[guided], 1);
        EXPECT_EQ(saved().lastUpgradedStatTutorial, guided + 1);
    }
}

TEST_F(UpgradeTutorial, ItResumesWhereItStoppedAndPassesOverAFullStat) {
    // Stat 1 is done and stat 2 is full at 20, so the hand goes straight to stat 3, and one tap
    // takes the progress from 1 to 3.
    storeLevels("parsia", {1, 20, 0});
    swipeToTheFirstBird(1, 100'000);
    run(1.1f);
    tapUnderTheHand();
    EXPECT_EQ(saved().parsiaStat[0], 1);
    EXPECT_EQ(saved().parsiaStat[2], 1);
    EXPECT_EQ(saved().lastUpgradedStatTutorial, 3);
}

TEST_F(UpgradeTutorial, ADetourThroughTheShopAndASlotIsNoDeadEnd) {
    swipeToTheFirstBird(0, 0);
    // There are no coins, so this opens the message that leads to the shop.
    tapUnderTheHand();
    press({"message", "shopButton"});
    press({"shopNode", "closeButton"});
    press(screen().getSlotButton(2));
    ASSERT_NE(screen().getShownTookanName(), "parsia");

    for (int page = screen().getRoster()->getCurrentPageIndex(); page > 0; --page)
        swipe(-1);
    run(1.1f);
    tapUnderTheHand();
    // Two taps under the hand make two steps, though neither could buy anything: progress depends
    // on the tap and not on the purchase.
    EXPECT_EQ(saved().lastUpgradedStatTutorial, 2);
}

} // namespace
} // namespace torvane
