/*
 * Checks what the map gives away: the daily reward with its cards, the survey after it, and the
 * rewarded videos. Tests move the clock and the saved counts of wins and plays, open the map and
 * see which panel or video appears. Prizes are compared in two places, the save and the coin count
 * shown on the map, because the save changes at the tap and the display only later. A restart then
 * shows what was kept.
 */
#include "menus/Rewards.h"
#include "core/Events.h"
#include "engine/base/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "menus/MapFixture.h"
#include "menus/RewardButton.h"
#include "menus/RewardMessage.h"
#include "menus/VideoMessage.h"
#include "support/SaveFile.h"
#include "ui_kit/MessageNode.h"
#include "ui_kit/ResourceNode.h"

#include <gmock/gmock.h>

#include <set>

namespace torvane {
namespace {

using testing::Contains;
using testing::UnorderedElementsAre;

/// By `RewardType`.
using Wealth = std::array<int, 6>;

// The order must match the values of RewardType, because tests use a card's type as the index into
// this array.
Wealth savedWealth() {
    return {saved().coins,        saved().superTookanNumber, saved().slowMotionNumber, saved().invulnerableNumber,
            saved().magnetNumber, saved().doubleCoinNumber};
}

class RewardsTest : public MapFixture {
protected:
    RewardsTest() { winLevels(10); }

    // Returns null when no reward is due, which several tests expect. It sets the wins to ten
    // itself, so the day alone decides. The panel belongs to the map and the pointer is good only
    // while it is up.
    static RewardMessage* openDailyReward() {
        saved().totalNumberOfUniqueWins.store(10);
        openMap();
        run(0.5f);
        return panel<RewardMessage>();
    }

    // Picks the first three cards and waits until the others have turned as well, since the panel
    // does not close earlier.
    static void collect(RewardMessage* reward) {
        for (int card = 0; card < 3; ++card)
            tap(reward->getCards()[card]);
        run(7);
        press(reward, "closeButton");
    }

    static void returnFromLevel(int uniqueWins, int plays) {
        saved().lastDayOfDailyReward.store(0);
        saved().totalNumberOfUniqueWins.store(uniqueWins);
        saved().totalNumberOfWinsAndLoses.store(plays);
        game().hasFinishedLevel = true;
        game().previousScene = PreviousScene::e_game;
        openMap();
    }

    static bool isVideoShowing() { return director().getOverlay() != nullptr; }
};

TEST_F(RewardsTest, TheDailyRewardPaysExactlyTheThreeCardsPicked) {
    // Several deals, for cards of different kinds.
    for (int day = 0; day < 6; ++day, now += secondsPerDay) {
        RewardMessage* reward = openDailyReward();
        ASSERT_NE(reward, nullptr);
        const auto cards = reward->getCards();
        // Taken before the touches are handled, because the prizes are saved as soon as a card is
        // tapped.
        Wealth expected = savedWealth();
        // Four fingers come down and lift in one frame.
        for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended})
            for (int finger = 0; finger < 4; ++finger)
                director().touches().push(phase, finger, centreOf(*cards[finger]));
        // Only three of the four fingers may pay. Adding up the first three cards makes a fourth
        // payment, or a different choice, fail the comparisons below.
        for (int card = 0; card < 3; ++card)
            expected[cards[card]->getRewardType()] += cards[card]->getAmount();

        run(4);
        // Too early: four seconds after the picks this press must leave the panel open. Three
        // seconds later every card, picked or not, shows its face.
        press(reward, "closeButton");
        ASSERT_EQ(panel<RewardMessage>(), reward);
        run(3);
        for (const RewardButton* card : cards)
            EXPECT_FALSE(card->isShowingBack());
        EXPECT_EQ(map().getResourceNode()->getApparentCoinValue(), expected[e_rewardCoins]);
        restartGame();
        EXPECT_EQ(savedWealth(), expected);
        // The two are equal because all coins in this save come from daily rewards.
        EXPECT_EQ(saved().dailyRewardCoins, expected[e_rewardCoins]);
    }
}

TEST_F(RewardsTest, ItComesOnceADayFromTheTenthWinOn) {
    saved().totalNumberOfUniqueWins.store(9);
    openMap();
    EXPECT_EQ(panel<RewardMessage>(), nullptr);
    RewardMessage* reward = openDailyReward();
    ASSERT_NE(reward, nullptr);
    collect(reward);
    // One second short of a full day there is still no reward; the single second added below makes
    // the difference. The refused attempt in between must not use up the new day.
    now += secondsPerDay - 1;
    restartGame();
    EXPECT_EQ(openDailyReward(), nullptr);
    now += 1;
    EXPECT_NE(openDailyReward(), nullptr);
}

TEST_F(RewardsTest, APrizeIsSavedInTheFrameOfItsTapAndTheDayWithTheFirst) {
    // Rows of the save file in the order of RewardType, so that a card's type picks its key.
    constexpr const char* prizeKeys[] = {"coins",        "superTookanNumber", "slowMotionNumber", "invulnerableNumber",
                                         "magnetNumber", "doubleCoinNumber"};
    RewardMessage* reward = openDailyReward();
    ASSERT_NE(reward, nullptr);
    // The whole file is compared after each touch, not just the prize. A row that changes without
    // being expected fails the test too.
    Rows expected = readRows(saveFile());
    Wealth wealth = savedWealth();
    for (const RewardButton* card : std::vector(reward->getCards().begin(), reward->getCards().begin() + 3)) {
        touchDown(centreOf(*card));
        // The finger going down must not write anything; the prize belongs to the release.
        EXPECT_EQ(readRows(saveFile()), expected) << "a finger only down";
        touchUp(centreOf(*card));
        const auto add = [&](const char* key) {
            // Rows hold text, so the sum goes through a number and back. The lookup throws if the
            // row is missing, so each prize key must be in the file from the start.
            expected[key] = std::to_string(std::stoi(expected.at(key)) + card->getAmount());
        };
        add(prizeKeys[card->getRewardType()]);
        if (card->getRewardType() == e_rewardCoins)
            add("dailyRewardCoins");
        // Expected from the first pick on; the later picks write the same day again.
        expected["lastDayOfDailyReward"] = std::to_string(reward->getDay());
        wealth[card->getRewardType()] += card->getAmount();
        EXPECT_EQ(readRows(saveFile()), expected);
        run(0.3f);
    }

    // Quit while the cards still spin: the prizes are kept and the day is used up.
    ASSERT_GT(reward->getCards()[0]->countRunningActions(), 0) << "the first card still spins";
    restartGame();
    EXPECT_EQ(savedWealth(), wealth);
    EXPECT_EQ(openDailyReward(), nullptr);

    // Quit before the first pick: the day is still to be played.
    now += secondsPerDay;
    restartGame();
    // The reward is dealt but no card is touched, so the second restart must offer it again.
    ASSERT_NE(openDailyReward(), nullptr);
    restartGame();
    EXPECT_NE(openDailyReward(), nullptr);
}

TEST_F(RewardsTest, TheMapCountsAPrizesCoinsWhenItsCardHasTurned) {
    // A start other than zero shows that the display begins at the saved amount and adds to it.
    saved().coins.store(500);
    RewardMessage* reward = openDailyReward();
    ASSERT_NE(reward, nullptr);
    std::vector<const RewardButton*> coinCards;
    for (const RewardButton* card : reward->getCards())
        if (card->getRewardType() == e_rewardCoins)
            coinCards.push_back(card);
    const ResourceNode& bar = *map().getResourceNode();
    const auto hasTurned = [](const RewardButton* card) { return card->countRunningActions() == 0; };

    // Two coin cards picked a frame apart, each counted as it has turned.
    tap(coinCards[0]);
    tap(coinCards[1]);
    EXPECT_EQ(saved().coins, 500 + coinCards[0]->getAmount() + coinCards[1]->getAmount());
    run(5);
    EXPECT_FALSE(coinCards[0]->isShowingBack());
    // The face is visible after five seconds, but the card's actions are not finished and the
    // display still waits for them.
    EXPECT_EQ(bar.getApparentCoinValue(), 500);
    ASSERT_TRUE(runUntil([&] { return bar.getApparentCoinValue() != 500; }, 1));
    EXPECT_TRUE(hasTurned(coinCards[0]));
    // The second card was tapped one frame later and is still busy, so the display may hold only
    // the first prize at this point.
    EXPECT_FALSE(hasTurned(coinCards[1]));
    EXPECT_EQ(bar.getApparentCoinValue(), 500 + coinCards[0]->getAmount());
    EXPECT_TRUE(isSounding("ching"));
    ASSERT_TRUE(runUntil([&] { return hasTurned(coinCards[1]); }, 1));
    EXPECT_EQ(bar.getApparentCoinValue(), saved().coins);
}

TEST_F(RewardsTest, TheDailyRewardFitsOnEveryScreenShape) {
    for (const Size frame : {Size{1024, 768}, Size{1600, 720}}) {
        director().setFrameSize(frame);
        // A new day for each shape, so that a reward is due again.
        now += secondsPerDay;
        RewardMessage* reward = openDailyReward();
        ASSERT_NE(reward, nullptr);
        run(1);
        EXPECT_TRUE(fitsOnScreen(*reward)) << frame.width << "x" << frame.height;
    }
}

TEST_F(RewardsTest, TheDealDiffersAfterARestartAndItsCoinsGrowWithTheZones) {
    // Equal orders would merge in the set, so three entries at the end mean that no two deals were
    // alike.
    std::set<std::vector<RewardType>> orders;
    for (const auto& [zone, coins] : {std::pair{e_meadowZone, 4000}, {e_jungleZone, 8000}, {e_seaZone, 16000}}) {
        saved().zoneUnlockStat[zone].store(e_zoneOpen);
        now += secondsPerDay;
        restartGame();
        std::vector<RewardType> order;
        std::vector<int> amounts;
        for (const RewardButton* card : openDailyReward()->getCards()) {
            order.push_back(card->getRewardType());
            amounts.push_back(card->getAmount());
        }
        orders.insert(order);
        // Nine cards, of which four are coins: with 4000 as the unit they hold 4000, 4000, 8000
        // and 12000. The unit doubles with each of the two further zones; the five other amounts
        // stay.
        EXPECT_THAT(amounts, UnorderedElementsAre(coins, coins, 2 * coins, 3 * coins, 3, 2, 1, 1, 1));
    }
    EXPECT_EQ(orders.size(), 3u);
}

TEST_F(RewardsTest, TheDealFollowsTheGamesSeed) {
    // The panel is created here without opening the map, so the game is loaded by hand first.
    game().preloadGame();
    const auto dealFrom = [](std::uint32_t seed) {
        seedRandom(seed);
        std::vector<int> amounts;
        const Ref<RewardMessage> reward = RewardMessage::create(0);
        for (const RewardButton* card : reward->getCards())
            amounts.push_back(card->getAmount());
        return amounts;
    };
    const std::vector<int> deal = dealFrom(1);
    EXPECT_NE(dealFrom(2), deal);
    // Going back to seed 1 after seed 2 shows that the deal depends on the seed and not on the
    // deals before it.
    EXPECT_EQ(dealFrom(1), deal);
}

TEST_F(RewardsTest, TheSurveyFollowsEachDailyRewardUntilThePlayerSaysYes) {
    // Closing the survey counts as no, and the next day's reward brings it back. After yes, the
    // reward taken below the loop must lead straight to an answering map.
    for (const auto& [button, result] : {std::pair{"closeButton", "no"}, {"yesButton", "yes"}}) {
        collect(openDailyReward());
        ASSERT_NE(panel<MessageNode>(), nullptr);
        press(panel<MessageNode>(), button);
        EXPECT_THAT(analyticsEvents, Contains(AnalyticsEvent{"LIKE_GAME_SURVEY", {{"Result", result}}}));
        EXPECT_TRUE(mapAnswers());
        now += secondsPerDay;
        restartGame();
    }
    collect(openDailyReward());
    EXPECT_TRUE(mapAnswers());
}

TEST_F(RewardsTest, TheMenuVideoComesMoreOftenWithMoreWins) {
    struct Case {
        int wins;
        int plays;
        bool isShown;
    };
    // The cases stand on both sides of the limits. With 12 plays the video needs 6 wins rather
    // than 5, and with 33 plays it needs 21 rather than 20.
    for (const auto [wins, plays, isShown] :
         {Case{5, 12, false}, {6, 12, true}, {20, 33, false}, {21, 33, true}, {40, 44, false}, {41, 46, true}}) {
        returnFromLevel(wins, plays);
        EXPECT_EQ(isVideoShowing(), isShown) << wins << " wins in " << plays << " plays";
        // Gives a video time to finish, so that it is not still showing in the next case.
        run(6);
    }
    // The wins and plays of the last case stay, and they did bring a video. Coming from the
    // upgrade screen is therefore what prevents it.
    game().previousScene = PreviousScene::e_upgrade;
    openMap();
    EXPECT_FALSE(isVideoShowing());
}

TEST_F(RewardsTest, AVideoPaysOnlyWhenFinishedAndOnlyIfItIsTheMaps) {
    returnFromLevel(6, 12);
    ASSERT_TRUE(isVideoShowing());
    press(director().getOverlay()->getChildByName("board"), "closeButton");
    ASSERT_FALSE(isVideoShowing());
    // A finished video that was started for the shop is not the map's to pay for, even right after
    // the map's own was closed early.
    dispatch(events::onRewardedVideoFinished, RewardedVideoResult{.placement = placements::shop});
    run(6);
    EXPECT_EQ(savedWealth(), Wealth{});

    returnFromLevel(6, 12);
    run(6);
    EXPECT_EQ(map().getResourceNode()->getApparentCoinValue(), 2000);
    restartGame();
    // A video watched to its end pays 2000 coins and one kind of booster: one piece of the first
    // three kinds or two of the last two.
    EXPECT_THAT(savedWealth(),
                testing::AnyOf(Wealth{2000, 1, 0, 0, 0, 0}, Wealth{2000, 0, 1, 0, 0, 0}, Wealth{2000, 0, 0, 1, 0, 0},
                               Wealth{2000, 0, 0, 0, 2, 0}, Wealth{2000, 0, 0, 0, 0, 2}));
}

TEST_F(RewardsTest, TheVideoPanelKeepsItsWatchButtonOnEveryScreenShape) {
    for (const Size frame : {Size{1024, 768}, Size{1600, 720}}) {
        director().setFrameSize(frame);
        openMap();
        map().showVideoMessage();
        run(0.5f);
        const Node* watch = panel<VideoMessage>()->getChildByName("watchButton");
        // The button's own origin in world space is its lower left corner, so this asks whether it
        // begins above the bottom edge.
        EXPECT_GT(watch->convertToWorldSpace({}).y, 0) << frame.width << "x" << frame.height;
        const Rect dimmed = inkBounds(screenshot());
        // The veil must cover the screen but for at most about one unit each way, so this panel
        // cannot be tested by keeping clear of the edges.
        EXPECT_GT(dimmed.width * dimmed.height, (visibleSize().width - 1) * (visibleSize().height - 1)) << "the veil";
    }
}

TEST_F(RewardsTest, TheVideoPanelStartsOneVideoOrSaysWhyNot) {
    openMap();
    map().showVideoMessage();
    press(panel<VideoMessage>(), "closeButton");
    // Closing the panel must not start a video, while the watch button in the next round leads to
    // the 2000 coins.
    EXPECT_EQ(panel<VideoMessage>(), nullptr);
    EXPECT_FALSE(isVideoShowing());

    map().showVideoMessage();
    press(panel<VideoMessage>(), "watchButton");
    run(6);
    EXPECT_EQ(saved().coins, 2000);
    EXPECT_TRUE(mapAnswers());

    // Set before the restart, so that the new game starts without ads. The watch button must then
    // bring a message and leave no loading sign behind to block the map.
    hostOptions.ads = AdMode::none;
    restartGame();
    openMap();
    map().showVideoMessage();
    press(panel<VideoMessage>(), "watchButton");
    EXPECT_NE(panel<MessageNode>(), nullptr);
    EXPECT_EQ(map().getChildByName("loadingNode"), nullptr);
}

} // namespace
} // namespace torvane
