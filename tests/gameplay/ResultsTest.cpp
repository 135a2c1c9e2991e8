/*
 * Plays levels to a win, a loss or an early exit and checks what reaches the save, the analytics
 * and the next screen. The tests feed coins and events to a level through the fixture, then read
 * the stored values back and press the buttons of the result screen. A win stores its coins at
 * once, while those of a lost level, or caught after the win, are stored on leaving. Star records
 * read 0 for not won, 2 for newly won and 1 for already shown.
 */
#include "core/Screens.h"
#include "core/SpecialLevels.h"
#include "engine/base/Random.h"
#include "engine/text/Label.h"
#include "gameplay/HudFixture.h"
#include "gameplay/hud/StarBoard.h"
#include "menus/MainScene.h"

#include <limits>

namespace torvane {
namespace {

// The plain level gives its second star for 120 coins and its third for 160, and pays 240 a star.
class ResultsTest : public HudFixture {
protected:
    std::vector<int> storedStars(int level) const {
        std::vector<int> stars;
        for (const char* star : {"-0", "-1", "-2"})
            stars.push_back(stored("levelStarStat-" + std::to_string(level) + star));
        return stars;
    }

    // The coins have to come before the win, because the stars are worked out from them on
    // completion: 119 coins give one star, 120 two and 160 three.
    static void winWith(int coins, int level = plainLevel) {
        startEmptyLevel(level);
        catchCoins(coins);
        win();
    }

    // Fits plainLevel alone, as the level is fixed at 10.
    static AnalyticsEvent playEvent(const char* stars, const char* state) {
        return {"Play", {{"LEVEL", "10"}, {"STARS", stars}, {"STATE", state}}};
    }
};

TEST_F(ResultsTest, AFirstWinIsSavedBeforeItsScreenIsLeft) {
    winWith(120);
    EXPECT_EQ(storedStars(plainLevel), (std::vector{2, 2, 0}));
    // Two new stars pay 2 x 240 = 480, which with the 120 caught makes 600. No button has been
    // pressed yet, so none of this can come from leaving the screen.
    const std::pair<const char*, int> expected[] = {
        {"stars", 2},
        {"coins", 600},
        {"enemyCoins", 120},
        {"levelBonusCoins", 480},
        {"currentTutorialLevel", 11},
        {"lastWonLevelZone0", 10},
        {"totalNumberOfUniqueWins", 1},
        {"totalNumberOfWinsAndLoses", 1},
        {"totalNumberOfLoses", 0},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(stored(key), value) << key;
    EXPECT_EQ(analyticsNamed("Play"), std::vector{playEvent("2", "complete")});
    EXPECT_EQ(analyticsNamed("CoinSource").at(0).parameters.at("TOTAL_COINS"), "600");
}

TEST_F(ResultsTest, LaterWinsAddStarsAndTakeNothingBack) {
    winWith(119);
    EXPECT_EQ(storedStars(plainLevel), (std::vector{2, 0, 0}));
    // With the first star marked as shown, a later win that rewrote old records would turn its 1
    // back into 2.
    saved().levelStarStat[plainLevel][0].store(e_starShown);
    winWith(160);
    EXPECT_EQ(stored("levelBonusCoins"), 240 + 480);
    // The first of these wins earns fewer stars than are held and must not lower a record. The
    // second is on an earlier level and must not pull the progress back from levels 10 and 11.
    winWith(0);
    winWith(0, 1);

    EXPECT_EQ(storedStars(plainLevel), (std::vector{1, 2, 2}));
    EXPECT_EQ(storedStars(1), (std::vector{2, 2, 2})) << "the first levels give all their stars";
    EXPECT_EQ(stored("stars"), 6);
    EXPECT_EQ(stored("totalNumberOfUniqueWins"), 2);
    EXPECT_EQ(stored("currentTutorialLevel"), 11);
    EXPECT_EQ(stored("lastWonLevelZone0"), 10);
}

TEST_F(ResultsTest, TheWinScreenDropsInOnlyTheNewStarsAndSaysWhetherAnyAreLeft) {
    const auto expectScreen = [](std::vector<bool> dropped, const char* messageKey) {
        // The board hangs beside the next button. An entry in winStars is null for a star that
        // does not drop in on this screen, even if the player already holds it.
        const auto& board = *hud().getNextButton()->getParent()->getChildByName<StarBoard>("starBoard");
        for (int star = 0; star < starsPerLevel; ++star)
            EXPECT_EQ(board.winStars.at(star) != nullptr, dropped.at(star)) << "star " << star;
        EXPECT_EQ(board.getChildByName<Label>("starMessage")->getString(), game().getText(messageKey));
    };
    winWith(119);
    expectScreen({true, false, false}, "not_all_stars_earned");
    saved().levelStarStat[plainLevel][0].store(e_starShown);
    winWith(160);
    expectScreen({false, true, true}, "all_stars_earned");
}

TEST_F(ResultsTest, ARecordOfAStarThatTheGameDoesNotKnowLetsTheStarBeWon) {
    // 7 and -1 are no known states and count as not won, so 160 coins win both stars again as 2.
    // The valid 1 is kept and not raised to 2.
    restartWithStored({{"levelStarStat-10-0", "7"}, {"levelStarStat-10-1", "-1"}, {"levelStarStat-10-2", "1"}});
    winWith(160);
    EXPECT_EQ(storedStars(plainLevel), (std::vector{2, 2, 1}));
    // The one star that was known is counted on load, and the two won again on top of it.
    EXPECT_EQ(stored("stars"), 3);
}

TEST_F(ResultsTest, CoinsStopAtTheMostABalanceCanHoldAndTheMapShowsThem) {
    const int most = std::numeric_limits<int>::max();
    // There is room for 100 more coins, but the win brings 160 + 3 x 240 = 880, so a plain sum
    // would overflow the int.
    restartWithStored({{"coins", std::to_string(most - 100)}});
    winWith(160);
    EXPECT_EQ(saved().coins, most);
    EXPECT_EQ(saved().enemyCoins, 160);
    ASSERT_TRUE(runUntil([] { return shownCoins() == std::numeric_limits<int>::max(); }, 10));
    EXPECT_EQ(stored("coins"), most);

    director().replaceScene(Scene::create());
    tick();
    open(Screen::map);
    run(1);
    const auto* bar = MainScene::running()->getChildByName<ResourceNode>("resourceNode");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getApparentCoinValue(), most);
}

TEST_F(ResultsTest, ALevelThatIsCompletedTwicePaysOnce) {
    startEmptyLevel();
    // Still pending when win() completes the level. The three seconds afterwards let it come due,
    // and a second payment would then show in the balance.
    dispatch(events::levelComplete, 1);
    win();
    run(3);
    EXPECT_EQ(stored("coins"), 240);
    EXPECT_EQ(stored("totalNumberOfWinsAndLoses"), 1);
}

TEST_F(ResultsTest, TheCountUpEndsOnTheSavedBalance) {
    // A bonus of 2002 is counted in fours.
    game().levelCoinThresholds[plainLevel + 1] = {1001, 2000};
    game().levelCoinThresholds[plainLevel + 2] = {1001, 2000};
    // Two levels are needed, because winning the same one again brings no new star and no bonus.
    // 2002 is not a multiple of four, so full steps alone would overshoot by 2. The second round
    // also adds 7 coins after the win, which moves the target.
    for (const auto& [level, lateCoins] : {std::pair{plainLevel + 1, 0}, {plainLevel + 2, 7}}) {
        startEmptyLevel(level);
        dispatch(events::levelComplete, 0);
        run(1);
        if (lateCoins > 0)
            catchCoins(lateCoins);
        // Expected to time out: the counter may not pass the balance even for one frame.
        EXPECT_FALSE(runUntil([] { return shownCoins() > saved().coins; }, 8));
        EXPECT_EQ(shownCoins(), saved().coins);
    }
}

TEST_F(ResultsTest, WhatIsCaughtDuringTheFlyOffIsSavedOnLeaving) {
    startEmptyLevel();
    // The win is saved first, and the magnet and 5 coins come a second later. Leaving has to add
    // them: 240 + 5 = 245.
    dispatch(events::levelComplete, 0);
    run(1);
    dispatch(events::powerUpGrabbed, PowerUpCode::e_magnet);
    catchCoins(5);
    run(6);
    press(hud().getNextButton());
    EXPECT_EQ(runningScreen(), Screen::game) << "the show cannot be skipped";

    pressWhenReady(hud().getNextButton());
    EXPECT_EQ(runningScreen(), Screen::map);
    EXPECT_EQ(stored("magnetNumber"), 1);
    EXPECT_EQ(stored("coins"), 245);
    EXPECT_EQ(analyticsNamed("Play").size(), 1u);
}

TEST_F(ResultsTest, TheBossRushLeadsToTheEnding) {
    winWith(0, bossRushLevel);
    EXPECT_EQ(stored("lastWonLevelZone5"), 0);
    pressWhenReady(hud().getNextButton());
    EXPECT_EQ(runningScreen(), Screen::outro);
}

TEST_F(ResultsTest, TheThirdBossHasItsOwnScreenOnce) {
    // The second pass wins the same level with the first win on record, so the ordinary board has
    // to appear.
    for (const bool isFirstWin : {true, false}) {
        winWith(0, 59);
        const Node* board = hud().getNextButton()->getParent()->getChildByName("starBoard");
        EXPECT_EQ(board->getChildByName("bossShadow") != nullptr, isFirstWin);
        run(8.1f);
        EXPECT_TRUE(hud().getNextButton()->acceptsTouches());
    }
}

TEST_F(ResultsTest, AVideoDoublesTheTakeOnce) {
    winWith(120);
    ads().initRewardedVideoSdk();
    pressWhenReady(hud().getWatchButton());
    // The press alone pays nothing. The reward follows within the six seconds and repeats the
    // whole take, star bonus included.
    EXPECT_EQ(stored("coins"), 600);
    run(6);
    EXPECT_EQ(stored("coins"), 1200);
    EXPECT_EQ(shownCoins(), 1200);
    EXPECT_EQ(hud().getWatchButton(), nullptr);
    EXPECT_EQ(analyticsNamed("DoubleCoinAd").size(), 1u);
}

TEST_F(ResultsTest, WithoutAVideoTheOfferStays) {
    hostOptions.ads = AdMode::none;
    restartGame();
    winWith(120);
    pressWhenReady(hud().getWatchButton());
    run(6);
    EXPECT_NE(stage::gameLayer()->getChildren().back()->getChildByName("closeButton"), nullptr);
    EXPECT_NE(hud().getWatchButton(), nullptr);
    EXPECT_EQ(stored("coins"), 600);
    EXPECT_TRUE(analyticsNamed("DoubleCoinAd").empty());
}

TEST_F(ResultsTest, DyingBeforeADelayedWinLosesTheLevel) {
    startEmptyLevel();
    catchCoins(200);
    // The win is due in five seconds, so the bird dies first. Running for ten goes past that
    // moment and shows that the late win cannot overturn the loss, although 200 coins would have
    // been enough for three stars.
    dispatch(events::levelComplete, 5);
    kill(bird());
    run(10);
    EXPECT_EQ(storedStars(plainLevel), (std::vector{0, 0, 0}));
    EXPECT_EQ(stored("coins"), 0);
    EXPECT_EQ(stored("totalNumberOfLoses"), 1);
    EXPECT_EQ(stored("totalNumberOfWinsAndLoses"), 1);

    press(hud().getReturnButton());
    EXPECT_EQ(runningScreen(), Screen::map);
    EXPECT_EQ(stored("coins"), 200);
    EXPECT_EQ(analyticsNamed("Play"), std::vector{playEvent("0", "Fail")});
}

TEST_F(ResultsTest, RetryStartsAfreshAtFullSpeedAndLeavesNothingBehind) {
    startLevel(squadLevel);
    std::vector<std::pair<int, int>> alive;
    for (int attempt = 0; attempt < 3; ++attempt) {
        holdTrigger();
        run(4);
        releaseTrigger();
        slowTimeDown();
        for (int index = 0; index < 3; ++index)
            kill(bird(index));
        press(hud().getRetryButton());
        EXPECT_FALSE(director().isPaused());
        EXPECT_EQ(director().getTimeScale(), 1);
        alive.emplace_back(Node::countAlive(), PhysicsBody::countAlive());
        // Seeding here gives the second and third attempts the same random numbers, which makes
        // their counts comparable. The first attempt ran before any seeding in this test, so
        // alive[0] is left out.
        seedRandom(1);
    }
    EXPECT_EQ(alive[1], alive[2]);
    EXPECT_EQ(stored("totalNumberOfGames"), 4);
}

TEST_F(ResultsTest, EveryWayBackToTheMapLeavesNothingOfTheLevelBehind) {
    const auto onTheMap = [] {
        run(2);
        EXPECT_EQ(runningScreen(), Screen::map);
        return std::pair{Node::countAlive(), PhysicsBody::countAlive()};
    };
    // Leaves the level with a power-up, fired shots and slowed time, so that each exit has
    // something to clear away.
    const auto playAWhile = [] {
        startLevel(squadLevel);
        dispatch(events::powerUpAcquired, PowerUpCode::e_invulnerable);
        holdTrigger();
        run(6);
        releaseTrigger();
        slowTimeDown();
    };
    open(Screen::map);
    const auto fresh = onTheMap(); // its zones are bodies too

    playAWhile();
    press(hud().getPauseButton());
    press(hud().getResumeButton());
    press(hud().getPauseButton());
    press(hud().getReturnButton());
    EXPECT_EQ(onTheMap(), fresh) << "from the pause";

    playAWhile();
    for (int index = 0; index < 3; ++index)
        kill(bird(index));
    press(hud().getReturnButton());
    EXPECT_EQ(onTheMap(), fresh) << "from the lose screen";

    playAWhile();
    win();
    pressWhenReady(hud().getNextButton());
    // The map opens the level list, to show the new stars.
    EXPECT_EQ(onTheMap().second, fresh.second) << "from the win screen";
}

TEST_F(ResultsTest, LeavingFromThePauseKeepsTheCoins) {
    startEmptyLevel();
    catchCoins(30);
    slowTimeDown();
    press(hud().getPauseButton());
    press(hud().getReturnButton());
    EXPECT_EQ(runningScreen(), Screen::map);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(director().getTimeScale(), 1);
    EXPECT_EQ(stored("coins"), 30);
    EXPECT_EQ(stored("enemyCoins"), 30);
    EXPECT_EQ(analyticsNamed("Play"), std::vector{playEvent("0", "Incomplete")});
}

} // namespace
} // namespace torvane
