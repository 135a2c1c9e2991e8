/*
 * Plays the map screen through simulated touches and checks which list, panel or screen results. A
 * test first writes the save it needs, then opens the map, which acts on that save, and then taps
 * and lets time run before looking again. Restarting the game separates what was really stored
 * from what was only in memory. Many tests end by asking whether the map still answers a tap on
 * the first zone, because a leftover panel, veil or held finger would show up there. The last test
 * does this after long random play.
 */
#include "core/Events.h"
#include "drive/LevelPilot.h"
#include "drive/MonkeyPilot.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Slider.h"
#include "gameplay/hud/HUD.h"
#include "menus/MapFixture.h"
#include "menus/RewardButton.h"
#include "menus/SettingNode.h"
#include "objects/Stage.h"
#include "shop/ShopNode.h"
#include "story/memory/MemoryScene.h"
#include "story/memory/MemoryTileNode.h"
#include "ui_kit/MessageNode.h"
#include "ui_kit/SettingRow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace torvane {
namespace {

using MapTest = MapFixture;

// A star is a child of its slot and an empty slot has none, so this counts the stars on show at
// this moment, not those in the save.
int countStars(const Node* button) {
    int stars = 0;
    for (const Ref<Node>& holder : button->getChildByName("starSlotNode")->getChildren())
        stars += static_cast<int>(holder->getChildren().size());
    return stars;
}

TEST_F(MapTest, TheHandLeadsANewPlayerToLevelOneAndNothingElseAnswers) {
    openMap();
    EXPECT_TRUE(isSounding("menu_music"));
    // The map has had only its settling time, so this tap on the first zone must be swallowed. The
    // two seconds that follow bring the hand into place.
    EXPECT_FALSE(mapAnswers()) << "the hand is still on its way";
    run(2);
    press(&map(), "settingButton");
    EXPECT_EQ(panel<SettingNode>(), nullptr);

    press(map().getChildByName("tutorialHand"));
    ASSERT_NE(list(), nullptr);
    press(list()->getCloseButton());
    // Neither the close button nor the arrow may work while the hand points at level one, so the
    // list must still be there and on its first page.
    press(list()->getRightArrow());
    run(2);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->getCurrentPage(), 0);

    press(map().getChildByName("tutorialHand"));
    EXPECT_EQ(runningScreen(), Screen::game);
    EXPECT_EQ(game().currentLevel, 0);
    EXPECT_FALSE(isSounding("menu_music"));
    restartGame();
    // Read after a restart, this shows that the end of the introduction was written to the save
    // and not just remembered by the running game.
    EXPECT_FALSE(saved().isMainFirstTime);
}

TEST_F(MapTest, AFirstWinByRealTouchesComesBackToTheListWithItsStars) {
    openMap();
    // The first hint opens the zone's list and the second starts the level. Each needs the hand to
    // have arrived, hence the wait before the tap.
    for (int hint = 0; hint < 2; ++hint) {
        run(3);
        press(map().getChildByName("tutorialHand"));
    }
    ASSERT_EQ(runningScreen(), Screen::game);

    const auto& hud = dynamic_cast<HUD&>(*stage::hud());
    LevelPilot pilot(LevelPilot::Zeal::keen);
    // Gives the pilot at most three minutes at 60 frames a second and stops as soon as the button
    // for going on exists. Running out of frames leaves it null, which the assertion after the
    // loop reports.
    for (int frame = 0; frame < 60 * 180 && !hud.getNextButton(); ++frame) {
        pilot.act(frame / 60.0);
        tick();
    }
    ASSERT_NE(hud.getNextButton(), nullptr);
    run(12);
    tap(hud.getNextButton());
    run(3);

    ASSERT_EQ(runningScreen(), Screen::map);
    ASSERT_NE(list(), nullptr);
    EXPECT_GT(saved().stars, 0);
    // Only the first level has been played, so the total in the save must be exactly the stars on
    // its button.
    EXPECT_EQ(countStars(list()->getLevelButtons()[0]), saved().stars);
    press(list()->getLevelButtons()[1]);
    EXPECT_EQ(runningScreen(), Screen::game);
    EXPECT_EQ(game().currentLevel, 1);
}

TEST_F(MapTest, AfterAWinTheListReopensAndItsNewStarsArriveOnce) {
    winLevels(1);
    saved().levelStarStat[0][0].store(e_starShown);
    saved().levelStarStat[0][1].store(e_starJustEarned);
    // This flag is what makes the map open the list by itself; no zone is tapped before the list
    // is expected.
    game().hasFinishedLevel = true;
    openMap();
    ASSERT_NE(list(), nullptr);
    const auto& buttons = list()->getLevelButtons();
    EXPECT_TRUE(buttons[1]->acceptsTouches());
    EXPECT_FALSE(buttons[2]->acceptsTouches());
    // Only the star already shown is there when the list has opened. The one just earned follows
    // within the next 0.4 seconds, with its sound.
    EXPECT_EQ(countStars(buttons[0]), 1);
    run(0.4f);
    EXPECT_EQ(countStars(buttons[0]), 2);
    EXPECT_TRUE(isSounding("ching"));

    restartGame();
    openMap();
    tapZone(e_meadowZone);
    // After the restart both stars are there at once and silent, so the earned star must have been
    // stored as shown during the first visit.
    EXPECT_EQ(countStars(list()->getLevelButtons()[0]), 2);
    EXPECT_FALSE(isSounding("ching"));
}

TEST_F(MapTest, NewStarsTurnTheListToTheirPageAndNeverPastTheLast) {
    winLevels(40);
    saved().lastPlayedZone.store(e_jungleZone);
    game().hasFinishedLevel = true;
    // Levels here count from 1 and the zone begins at 21, with ten to a page. Level 30 is the
    // tenth and stays on page 0, 31 is the eleventh and goes to page 1. Level 40, the twentieth,
    // must not lead to a page 2, and two starred levels on one page must not turn it twice.
    const std::pair<std::vector<int>, int> cases[] = {{{30}, 0}, {{31}, 1}, {{40}, 1}, {{32, 33}, 1}};
    for (const auto& [levels, page] : cases) {
        for (const int level : levels)
            saved().levelStarStat[level - 1][0].store(e_starJustEarned);
        openMap();
        EXPECT_EQ(list()->getCurrentPage(), page) << "level " << levels[0];
    }
}

TEST_F(MapTest, ArrowsTurnThePagesAndOnlyButtonsInSightAnswer) {
    // Winning all twenty levels of the zone unlocks every tile, so a tap that does nothing in this
    // test is due to the tile being out of sight, not to a lock.
    winLevels(20);
    openMap();
    tapZone(e_meadowZone);
    EXPECT_FALSE(list()->getLeftArrow()->isVisible());
    const Vec2 firstPlace = centreOf(*list()->getLevelButtons()[0]);
    // Tile 10 belongs to the second page. Its button exists already and the tap goes to where it
    // lies, but it must not start a level.
    press(list()->getLevelButtons()[10]);
    ASSERT_FALSE(map().isLeaving());

    press(list()->getRightArrow());
    EXPECT_FALSE(list()->getRightArrow()->isVisible());
    // The eleventh tile now stands where the first one stood, which shows that the turn moved by
    // exactly one page and came to rest.
    EXPECT_TRUE(isNear(centreOf(*list()->getLevelButtons()[10]), firstPlace));
    press(list()->getLevelButtons()[9]);
    ASSERT_FALSE(map().isLeaving());

    press(list()->getLeftArrow());
    EXPECT_TRUE(isNear(centreOf(*list()->getLevelButtons()[0]), firstPlace));
    press(list()->getCloseButton());
    EXPECT_TRUE(mapAnswers());
}

TEST_F(MapTest, EachTileLeadsToItsScreenAndASecondFingerChangesNothing) {
    winLevels(10);
    saved().zoneUnlockStat[e_memoryZone].store(e_zoneOpen);
    saved().lastMemoryLevelUnlocked.store(1);
    // Opens a zone and taps one tile while a second finger rests on the first tile. That finger
    // lifts only after the choice, so if its release counted too, the wrong level would start.
    // Returns the screen reached.
    const auto choose = [](int zone, int index) {
        openMap();
        tapZone(zone);
        const Vec2 other = centreOf(*list()->getLevelButtons()[0]);
        touchDown(other, 1);
        tap(list()->getLevelButtons()[index]);
        touchUp(other, 1);
        run(0.7f);
        return runningScreen();
    };
    EXPECT_EQ(choose(e_memoryZone, 1), Screen::memory);
    EXPECT_EQ(game().currentMemoryLevel, 1);
    // Tile indices count from 0 as currentLevel does: index 2 goes straight into the game, while
    // index 3 passes through the upgrade screen first.
    EXPECT_EQ(choose(e_meadowZone, 2), Screen::game);
    EXPECT_EQ(game().currentLevel, 2);
    EXPECT_EQ(choose(e_meadowZone, 3), Screen::upgrade);
    EXPECT_EQ(game().currentLevel, 3);
}

TEST_F(MapTest, TheSixthMemoryLevelOpensOnceTheFifthIsWonAndEndsTheGameWithItsOwnWords) {
    winLevels(10);
    saved().zoneUnlockStat[e_memoryZone].store(e_zoneOpen);
    saved().lastMemoryLevelUnlocked.store(4);
    openMap();
    tapZone(e_memoryZone);
    ASSERT_EQ(std::ssize(list()->getLevelButtons()), 6);
    const Vec2 first = centreOf(*list()->getLevelButtons()[0]);
    const Vec2 sixth = centreOf(*list()->getLevelButtons()[5]);
    // Same x and a smaller y put the sixth tile directly below the first, since y grows upwards. A
    // row therefore holds five.
    EXPECT_NEAR(sixth.x, first.x, 0.5f) << "it begins the second row";
    EXPECT_LT(sixth.y, first.y);
    press(list()->getLevelButtons()[5]);
    EXPECT_FALSE(map().isLeaving()) << "still locked";

    // The stored value is the highest index that may be entered: 4 keeps the sixth tile, index 5,
    // shut and 5 opens it.
    saved().lastMemoryLevelUnlocked.store(5);
    openMap();
    tapZone(e_memoryZone);
    press(list()->getLevelButtons()[5]);
    ASSERT_TRUE(runUntil([] { return getGameScene() != nullptr; }, 1));
    const auto& tiles = getGameScene()->getTiles();
    ASSERT_EQ(std::ssize(tiles), 60);
    // Tiles run down the columns: tile 5 is level with tile 0 and to the right of tile 4. Five in
    // a column makes 60 / 5 = 12 columns.
    EXPECT_NEAR(tiles[5]->getWorldPosition().y, tiles[0]->getWorldPosition().y, 0.5f) << "five rows";
    EXPECT_GT(tiles[5]->getWorldPosition().x, tiles[4]->getWorldPosition().x);

    // Collects both tiles of each pair before the first tap, so that the game can be won without a
    // single wrong guess and without walking the scene's own list while it is being played.
    std::map<int, std::vector<const Node*>> pairs;
    for (const Ref<MemoryTileNode>& tile : tiles)
        pairs[tile->pairId].push_back(tile.get());
    for (const auto& [id, pair] : pairs) {
        tap(pair[0]);
        tap(pair[1]);
        run(0.8f);
    }
    ASSERT_TRUE(runUntil([] { return getGameScene()->getChildByName("pauseMenuNode") != nullptr; }, 2.1f));
    // Looks only at the menu's direct children for a label whose whole text equals the one stored
    // under the key.
    const auto says = [](std::string_view key) {
        const Node* menu = getGameScene()->getChildByName("pauseMenuNode");
        return std::ranges::any_of(menu->getChildren(), [&](const Ref<Node>& child) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            return label && label->getString() == game().getText(key);
        });
    };
    EXPECT_TRUE(says("memory_win_final_message"));
    EXPECT_FALSE(says("memory_win_message"));
    // The value goes one past the last index, 5, after the final win. The list opened next must
    // cope with that and still show its six tiles, all open.
    EXPECT_EQ(saved().lastMemoryLevelUnlocked, 6);

    openMap();
    tapZone(e_memoryZone);
    for (const LevelTile* button : list()->getLevelButtons())
        EXPECT_TRUE(button->acceptsTouches()) << button->getLevel();
}

TEST_F(MapTest, EveryZoneOpensItsOwnListOnEveryScreenShape) {
    // Level 81 is the only one in the last zone, after four zones of twenty. The memory zone is
    // not reached by winning levels and is opened separately.
    winLevels(81);
    saved().zoneUnlockStat[e_memoryZone].store(e_zoneOpen);
    // Indexed by zone, with the number on the first tile and the number of tiles. The memory zone,
    // index 4, starts its numbers at 0.
    const std::pair<int, std::size_t> firstLevelAndCount[] = {{1, 20}, {21, 20}, {41, 20}, {61, 20}, {0, 6}, {81, 1}};
    for (const Size frame : {Size{1024, 768}, Size{1600, 720}}) {
        director().setFrameSize(frame);
        openMap();
        for (int zone = 0; zone < zoneCount; ++zone) {
            tapZone(zone);
            ASSERT_NE(list(), nullptr) << "zone " << zone;
            const auto& buttons = list()->getLevelButtons();
            EXPECT_EQ(std::pair(buttons[0]->getLevel(), buttons.size()), firstLevelAndCount[zone]);
            EXPECT_TRUE(fitsOnScreen(*list())) << "zone " << zone << " on " << frame.width << "x" << frame.height;
            // The list must be gone before the next turn of the loop, which taps another zone on
            // the bare map.
            press(list()->getCloseButton());
        }
    }
}

TEST_F(MapTest, ZonesOpenAtTheirStarCountsOnceThePadlockHasSprung) {
    winLevels(1);
    saved().zoneUnlockStat[e_memoryZone].store(e_zoneOpen);
    // Stars rise from case to case, so zones opened earlier stay open. Zone 4 is missing because
    // it was opened beforehand and has no part in this rule.
    for (const auto& [zone, stars] : {std::pair{1, 35}, {2, 100}, {3, 150}, {5, 240}}) {
        saved().stars.store(stars - 1);
        openMap();
        tapZone(zone);
        // One star short, the zone neither opens a list nor changes its stored state.
        EXPECT_EQ(list(), nullptr);
        EXPECT_EQ(saved().zoneUnlockStat[zone], e_zoneLocked);

        saved().stars.store(stars);
        openMap();
        // With the exact count the unlocking starts as the map opens. Until the padlock has gone
        // even the first zone, long open, ignores taps.
        EXPECT_FALSE(mapAnswers());
        EXPECT_EQ(saved().zoneUnlockStat[zone], e_zoneJustUnlocked);
        run(6);
        EXPECT_EQ(map().getChildByName("lockNode" + std::to_string(zone)), nullptr);
        tapZone(zone);
        ASSERT_NE(list(), nullptr);
        EXPECT_EQ(list()->getZone(), zone);
    }
}

TEST_F(MapTest, AZoneOrItsStateThatTheMapDoesNotKnowCountsAsTheFirst) {
    winLevels(1);
    // Zones run from 0 to 5, so 6 is the first number that names none. The list that reopens must
    // then be the first zone's.
    restartWithStored({{"lastPlayedZone", "6"}});
    game().hasFinishedLevel = true;
    openMap();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->getZone(), e_meadowZone);

    // The stars are counted from the levels' records when the game starts.
    for (int star = 0; star < 35; ++star)
        saved().levelStarStat[star / starsPerLevel][star % starsPerLevel].store(e_starShown);
    saved().stars.store(35);
    saved().zoneUnlockStat[e_memoryZone].store(e_zoneOpen);
    // Neither 99 nor -1 is a known state. Zone 1 must count as locked, so that its 35 stars unlock
    // it in the usual way, and the first zone must be open whatever was stored.
    restartWithStored({{"zoneUnlockStat0", "99"}, {"zoneUnlockStat1", "-1"}});
    openMap();
    EXPECT_EQ(saved().zoneUnlockStat[e_jungleZone], e_zoneJustUnlocked);
    ASSERT_TRUE(runUntil([] { return !map().getChildByName("lockNode1"); }, 10));
    EXPECT_EQ(map().getChildByName("lockNode0"), nullptr);
    EXPECT_TRUE(mapAnswers());
    press(list(), "closeButton");
    tapZone(e_jungleZone);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->getZone(), e_jungleZone);
}

TEST_F(MapTest, TheMemoryZoneIsAnnouncedAndPointedOut) {
    winLevels(4);
    saved().stars.store(10);
    openMap();
    run(5);
    ASSERT_NE(panel<MessageNode>(), nullptr);
    press(panel<MessageNode>(), "closeButton");
    // Closing does not get rid of the announcement; a message is still up afterwards. Only the yes
    // button leads on to the hand that points at the memory zone.
    ASSERT_NE(panel<MessageNode>(), nullptr);
    press(panel<MessageNode>(), "yesButton");
    press(map().getChildByName("tutorialHand"));
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->getZone(), e_memoryZone);
    EXPECT_TRUE(list()->getLevelButtons()[0]->acceptsTouches());
    EXPECT_FALSE(list()->getLevelButtons()[1]->acceptsTouches());
}

TEST_F(MapTest, TwoFingersOnZonesLeaveNoVeilBehind) {
    winLevels(21);
    openMap();
    const Vec2 jungle = map().getZoneTapPoint(e_jungleZone);
    // This finger stays on the second zone while the first zone's list opens, and lifts over it.
    // If the release opened something as well, its veil would remain after the list is closed and
    // swallow the last tap.
    touchDown(jungle, 1);
    tapZone(e_meadowZone);
    touchUp(jungle, 1);
    run(1);
    press(list()->getCloseButton());
    EXPECT_TRUE(mapAnswers());
}

TEST_F(MapTest, TheQuitQuestionEndsTheGameOnlyOnYes) {
    winLevels(1);
    openMap();
    // The yes button comes last because it ends the game. The check at the top of each turn proves
    // that the answer before it did not.
    for (const auto answer : {"noButton", "closeButton", "yesButton"}) {
        EXPECT_FALSE(director().hasEnded());
        press(&map(), "closeAppButton");
        ASSERT_NE(panel<MessageNode>(), nullptr) << answer;
        press(panel<MessageNode>(), answer);
    }
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(MapTest, TheShopOpensAgainAfterItWasClosed) {
    winLevels(1);
    openMap();
    for (int visit = 0; visit < 2; ++visit) {
        press(&map(), "shopButton");
        ASSERT_NE(panel<ShopNode>(), nullptr);
        press(panel<ShopNode>(), "closeButton");
    }
    EXPECT_TRUE(mapAnswers());
}

TEST_F(MapTest, SettingsSurviveARestart) {
    // Opens the panel only if it is not up yet, so that calls can follow each other. A row is
    // found by using the setting's value as a child index, which holds only while the rows are
    // laid out in that same order.
    const auto openRow = [](Setting setting) {
        if (!panel<SettingNode>())
            press(&map(), "settingButton");
        const Node* rows = panel<SettingNode>()->getChildByName("panel")->getChildByName("settingNode");
        return dynamic_cast<SettingRow*>(rows->getChildren()[static_cast<std::size_t>(setting)].get());
    };
    winLevels(1);
    openMap();
    tap(openRow(Setting::music)->control);
    // A tap lands on the middle of the slider, which gives 50 percent after the restart. The drag
    // of 400 below ends at the full 100.
    tap(openRow(Setting::effects)->slider);
    const Slider* steering = openRow(Setting::sensitivity)->slider;
    touchDown(centreOf(*steering));
    touchMove(centreOf(*steering) + Vec2{400, 0});
    touchUp(centreOf(*steering) + Vec2{400, 0});
    press(panel<SettingNode>(), "closeButton");
    EXPECT_TRUE(mapAnswers());

    restartGame();
    openMap();
    EXPECT_FALSE(saved().isMusicSoundOn);
    EXPECT_EQ(openRow(Setting::effects)->slider->getPercent(), 50);
    EXPECT_EQ(openRow(Setting::sensitivity)->slider->getPercent(), 100);
}

TEST_F(MapTest, EnglishLinksToThePrivacyPolicyAndPersianToTheSocialPage) {
    hostOptions.settings = {.privacyPolicyUrl = "https://example.org/privacy",
                            .socialPageUrl = "https://example.org/us"};
    winLevels(1);
    // Each language presses whichever of the two buttons it has. The exact list at the end shows
    // that English opened only the first link, Persian only the second and Arabic neither.
    for (const GameLanguage language : {e_english, e_persian, e_arabic}) {
        restartGame(language);
        openMap();
        if (const Node* privacy = map().getChildByName("privacyButton"))
            press(privacy);
        press(&map(), "settingButton");
        if (const Node* social = panel<SettingNode>()->getChildByName("socialButton"))
            press(social);
    }
    EXPECT_THAT(openedUrls, testing::ElementsAre("https://example.org/privacy", "https://example.org/us"));
}

class MapMonkeyTest : public MapFixture {
protected:
    // Upper bound for the fingers lifted after a run; it must cover every finger the monkey can
    // put down, or one would stay pressed during the checks.
    static constexpr int mostFingers = 16;

    /// Lets the monkey loose. Whenever it quits or chooses a level, it is sent back as if it had played.
    void rampage(std::uint32_t seed, int seconds) {
        MonkeyPilot monkey(seed);
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            monkey.act(frame / 60.0);
            tick();
            // Runs after every frame, so the monkey never goes on playing on a screen other than
            // the map.
            returnIfLeaving();
        }
        for (int finger = 0; finger < mostFingers; ++finger)
            touchUp({}, finger);
    }

    void returnIfLeaving() {
        // An ended game is restarted and then goes on to the code below, as does a map that is
        // leaving. Only a map that stays put returns early.
        if (director().hasEnded())
            restartGame();
        else if (!map().isLeaving())
            return;
        // Uses the count before it is raised, so every third return looks like a finished level.
        // Each also brings six stars and six hours, so zones unlock and every fourth return falls
        // on a new day.
        game().hasFinishedLevel = saved().totalNumberOfWinsAndLoses % 3 == 0;
        game().previousScene = PreviousScene::e_game;
        saved().totalNumberOfWinsAndLoses.add(1);
        saved().stars.add(6);
        now += secondsPerDay / 4;
        open(Screen::map);
    }

    /// Does what a player would to get back to the bare map: turns cards, and closes or confirms what is on top.
    void closeAllPanels() {
        for (int attempt = 0; attempt < 12; ++attempt) {
            run(6);
            returnIfLeaving();
            // Asked anew on each attempt, since the tap before may have removed a panel or
            // uncovered another one.
            const std::vector<Widget*> widgets = reachableWidgets();
            const auto named = [&](std::string_view name) { return std::ranges::find(widgets, name, &Node::getName); };
            // Closing is tried before confirming because yes to the quit question would end the
            // game. Cards come last: they are turned when a reward offers neither button. If
            // nothing fits, the attempt just waits.
            auto way = named("closeButton");
            if (way == widgets.end())
                way = named("yesButton");
            if (way == widgets.end())
                way = std::ranges::find_if(widgets, [](Widget* each) { return dynamic_cast<RewardButton*>(each); });
            if (way != widgets.end())
                tap(*way);
        }
    }
};

TEST_F(MapMonkeyTest, TenMinutesOfRandomFingersNeverLeaveTheMapDeaf) {
    winLevels(12);
    saved().totalNumberOfUniqueWins.store(12);
    // Forty seeds of 15 seconds make the ten minutes. The save is not reset between them, so later
    // seeds meet a richer map. The seed in a failure message is therefore not enough alone; the
    // ones before it matter too.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        openMap();
        rampage(seed, 15);
        closeAllPanels();
        // Stops at the first deaf map, since the next line needs the list that this tap opened.
        ASSERT_TRUE(mapAnswers()) << "seed " << seed;
        press(list()->getCloseButton());
        for (const auto name : {"settingButton", "closeAppButton", "shopButton", "privacyButton"})
            EXPECT_TRUE(map().getChildByName<Button>(name)->acceptsTouches()) << name << ", seed " << seed;
    }
}

} // namespace
} // namespace torvane
