/*
 * Plays levels through the HUD with two fingers: one steers, the other taps buttons. Slow motion
 * begins when the steering finger is lifted and ends when it comes down again, and birds can be
 * switched only in between. The tests change the game's state directly or by dispatching events,
 * run frames, and read the outcome from nodes, sounds, the values in memory and the rows of the
 * database. Memory and database are checked apart because they do not change at the same moment.
 */
#include "core/SpecialLevels.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Slider.h"
#include "gameplay/HudFixture.h"
#include "gameplay/hud/PowerUpPurchase.h"
#include "gameplay/hud/PowerUpSlots.h"
#include "player/PowerUpFactors.h"
#include "support/Pixels.h"
#include "ui_kit/PausePanel.h"
#include "ui_kit/SettingRow.h"

#include <limits>
#include <tuple>
#include <vector>

namespace torvane {
namespace {

void storeLevels(std::string_view birdName, std::array<int, statsPerTookan> levels) {
    for (int stat = 0; stat < statsPerTookan; ++stat)
        saved().statsOf(birdName)[stat].store(levels[stat]);
}

class HudTest : public HudFixture {
protected:
    // Works only while a pause is open: getResumeButton gives null once the level goes on, and a
    // reference cast to a wrong type throws.
    static PausePanel& pausePanel() { return dynamic_cast<PausePanel&>(*hud().getResumeButton()->getParent()); }

    static Vec2 placeOn(const Slider& slider, float share) {
        return slider.convertToWorldSpace({share * slider.getContentSize().width, slider.getContentSize().height / 2});
    }

    /// Leaves the music half way up its swell, with the steering finger down.
    static void startMusicRamp() {
        slowTimeDown();
        holdSteering();
        run(0.6f);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_LT(musicVolume(), 0.5f);
    }
};

TEST_F(HudTest, CoinsAreWorthMoreInLaterLevelsAndUnderTheDoubleCoin) {
    for (const auto& [level, worth] : {std::pair{39, 1}, {40, 2}, {60, 5}, {80, 10}}) {
        startEmptyLevel(level);
        // Coins add up across the levels, so the difference is taken. It is (3 + 1 * 2) * worth,
        // 25 at level 60. The first catch counts singly each time because a new level clears the
        // double coin.
        const int before = saved().coins;
        catchCoins(3);
        game().isDoubleCoinActive = true;
        catchCoins(1);
        EXPECT_EQ(saved().coins - before, 5 * worth) << level;
        EXPECT_EQ(saved().enemyCoins, saved().coins);
        EXPECT_EQ(shownCoins(), saved().coins);
    }
    // Caught coins are counted in memory at once, but catching them does not write the database.
    EXPECT_EQ(stored("coins"), 0);
}

TEST_F(HudTest, CoinSoundsWalkUpAndDownTheirScale) {
    startEmptyLevel();
    // The scale turns at 7 and at 1 without repeating either. Two catches with no frame between
    // them make one sound; stopAll ends the music too, so that it is not counted.
    for (const int pitch : {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 2}) {
        sounds().stopAll();
        run(0.2f);
        catchCoins(1);
        catchCoins(1);
        ASSERT_EQ(sounds().getActiveSounds().size(), 1u);
        EXPECT_TRUE(isSounding("ching" + std::to_string(pitch))) << pitch;
    }
}

TEST_F(HudTest, TheHealthBarFollowsTheBirdAndBeatsOnlyInDanger) {
    startEmptyLevel();
    const auto* bar = hud().getChildByName<LoadingBar>("hpBar");
    for (int time = 0; time < 2; ++time) {
        sounds().stopAll();
        // Danger starts below 0.2, not at it. The second round shows that the beat stops on
        // recovery and can start again.
        bird().normalizedHp = 0.2f;
        run(0.2f);
        EXPECT_FLOAT_EQ(bar->getPercent(), 20);
        EXPECT_FLOAT_EQ(bar->getScale(), 0.3f);
        EXPECT_FALSE(isSounding("heartBeat"));

        slowTimeDown();
        bird().normalizedHp = 0.19f;
        run(0.12f);
        EXPECT_GT(bar->getScale(), 0.4f) << "it beats at real speed";
        EXPECT_TRUE(isSounding("heartBeat"));
    }
    EXPECT_TRUE(isNear(bar->getPosition(), flock().getPosition() + Vec2{0, 120}));
}

TEST_F(HudTest, TheHealthBarStaysOnScreenOverABirdAtTheTop) {
    startEmptyLevel();
    const auto* bar = hud().getChildByName<LoadingBar>("hpBar");
    holdSteering();
    for (float y = steeringSpot.y; y < 2000; y += 50) {
        touchMove({steeringSpot.x, y}, steeringFinger);
        run(0.05f);
    }
    run(1);
    ASSERT_GT(flock().getPosition().y + 120, visibleSize().height - 40) << "the bird is not high enough to test";
    // The bar otherwise hangs 120 above the bird; here its upper edge, half its scaled height
    // above its centre, has to stop at the top of the screen.
    EXPECT_LE(bar->getPosition().y + bar->getContentSize().height * bar->getScale() / 2, visibleSize().height);
}

TEST_F(HudTest, BirdsAreSwitchedOnlyWhileTimeIsSlowed) {
    startEmptyLevel(squadLevel);
    slowTimeDown();
    // Taken while the bird buttons are in place, since steering sends them away; the later tap
    // falls on the spot where the button was.
    const Vec2 thirdSocket = hud().getBirdButton(2)->getWorldPosition();
    press(hud().getBirdButton(1));
    EXPECT_EQ(flock().currentTookanIndex, 1);

    holdSteering();
    tap(thirdSocket, tappingFinger);
    EXPECT_EQ(flock().currentTookanIndex, 1);
    run(1.1f);
    EXPECT_FALSE(hud().getBirdButton(0)->isVisibleInTree());
    EXPECT_GT(hud().getPauseButton()->getBoundingBox().y, visibleSize().height);
}

TEST_F(HudTest, TheFirstLivingBirdTakesOverUntilNoneIsLeft) {
    startEmptyLevel(squadLevel);
    slowTimeDown();
    press(hud().getBirdButton(1));
    // Bird 1 is followed by 0 and not by 2: the search starts from the first bird, not from the
    // next one. A dead bird's button no longer switches.
    kill(bird());
    EXPECT_EQ(flock().currentTookanIndex, 0);
    press(hud().getBirdButton(1));
    EXPECT_EQ(flock().currentTookanIndex, 0);
    kill(bird());
    EXPECT_EQ(flock().currentTookanIndex, 2);
    EXPECT_EQ(hud().getRetryButton(), nullptr);
    kill(bird());
    EXPECT_NE(hud().getRetryButton(), nullptr);
}

TEST_F(HudTest, ASwitchRightAfterTheFatalHitStrikesOutTheDeadBird) {
    startEmptyLevel(squadLevel);
    slowTimeDown();
    const Vec2 thirdSocket = hud().getBirdButton(2)->getWorldPosition();
    touchDown(thirdSocket, tappingFinger);
    // Set without the frame that kill adds, so that the switch comes while the dead bird is still
    // the current one.
    bird().normalizedHp = 0;
    touchUp(thirdSocket, tappingFinger);

    EXPECT_EQ(flock().currentTookanIndex, 2);
    EXPECT_FALSE(hud().getBirdButton(0)->acceptsTouches());
    EXPECT_TRUE(hud().getBirdButton(2)->acceptsTouches());
}

TEST_F(HudTest, AFingerOnABirdThatDiesDoesNotBringItBack) {
    startEmptyLevel(squadLevel);
    slowTimeDown();
    const Vec2 firstSocket = hud().getBirdButton(0)->getWorldPosition();
    touchDown(firstSocket, tappingFinger);
    kill(bird());
    // The press began while bird 0 was alive. Lifting the finger over its button now leaves bird
    // 1, which has taken over, in place.
    touchUp(firstSocket, tappingFinger);
    EXPECT_EQ(flock().currentTookanIndex, 1);
}

TEST_F(HudTest, AnInterruptedSwellLeavesTheMusicAtItsVolume) {
    startEmptyLevel();
    startMusicRamp();
    // Lifting the finger starts slow motion again in the middle of the swell, and the volume
    // returns to its full value instead of staying where it was.
    liftSteering();
    EXPECT_EQ(musicVolume(), 1);

    startMusicRamp();
    kill(bird());
    press(hud().getRetryButton());
    EXPECT_EQ(musicVolume(), 1);
    liftSteering();
    slowTimeDown();
    holdSteering();
    run(1.6f);
    EXPECT_EQ(musicVolume(), 1) << "the next level has taken the right volume for its own";
}

TEST_F(HudTest, OnlyATouchThatEndsASlowMotionBringsTheMusicBack) {
    startEmptyLevel();
    // No slow motion came before this touch, so there is nothing to speed up from.
    holdSteering();
    EXPECT_FALSE(isSounding("music_speed_up"));
    liftSteering();

    // Here the finger is down before slow motion is allowed, so that lifting it is the first thing heard.
    startLevel(birdSwitchLesson);
    holdSteering();
    run(1);
    liftSteering();
    const float pausedAt = sounds().getCurrentTime(game().currentMusicId);
    run(1);
    // An unchanged play time means that the music is paused, not merely silent.
    EXPECT_EQ(sounds().getCurrentTime(game().currentMusicId), pausedAt);
    dispatch(events::sloMoDeactivated);
    run(1);
    EXPECT_GT(sounds().getCurrentTime(game().currentMusicId), pausedAt);
}

TEST_F(HudTest, APowerUpIsSpentFromStockAndBlocksItsButtonWhileItRuns) {
    startEmptyLevel();
    holdSteering();
    EventCount started(events::powerUpAcquired);
    for (const PowerUpSlot& slot : powerUpSlots) {
        SCOPED_TRACE(slot.name);
        const Widget* button = hud().getPowerUpButton(slotOf(slot.code));
        const std::string key = std::string(slot.name) + "Number";
        const int before = started();
        press(button);
        EXPECT_EQ(started(), before);

        for (int caught = 0; caught < 3; ++caught)
            dispatch(events::powerUpGrabbed, slot.code);
        // Catching changes the stock in memory only; using one writes it, so the row goes from 0
        // straight to 2.
        EXPECT_EQ(stored(key), 0);
        press(button);
        // The second press falls within the running time and costs nothing.
        press(button);
        EXPECT_EQ(started(), before + 1);
        EXPECT_EQ(stored(key), 2);
        EXPECT_EQ(button->getParent()->getChildByName<Label>(std::string(slot.name) + "Label")->getString(), "2");

        // Shortly before the power-up's duration is over the button is still blocked; it then has
        // 6 more seconds to become free.
        run(durationOf(slot.code) - 0.2f);
        EXPECT_FALSE(button->acceptsTouches());
        EXPECT_TRUE(runUntil([button] { return button->acceptsTouches(); }, 6));
    }
}

TEST_F(HudTest, ThePowerUpTrayLetsAnEnemyBehindItShowThrough) {
    startEmptyLevel();
    const Node* tray = hud().getChildByName("powerUpFrame");
    ASSERT_NE(tray, nullptr);
    const Vec2 middle = tray->convertToWorldSpace(tray->getContentSize().center());
    // This target stands 500 above the tray and must leave it opaque. Only one right behind the
    // tray makes it fade, and removing that one brings it back.
    Punchbag* high = addPunchbag(stage::fromWorld(middle + Vec2{0, 500}));
    run(0.5f);
    EXPECT_EQ(tray->getOpacity(), 255);

    Punchbag* behind = addPunchbag(stage::fromWorld(middle));
    run(0.5f);
    EXPECT_LT(tray->getOpacity(), 128);

    behind->getParent()->removeFromParent();
    run(0.5f);
    EXPECT_EQ(tray->getOpacity(), 255);
    high->getParent()->removeFromParent();
}

TEST_F(HudTest, ThePurchaseSellsOnlyForMoreCoinsThanThePrice) {
    saved().coins.store(800);
    startEmptyLevel();
    EventCount begun(events::dispatchEnemies);
    hud().getChildByName<PowerUpPurchase>("powerUpPurchase")->open();
    run(3.5f);
    // The price is 400. The first tap leaves exactly 400 of the 800 coins, and since more than the
    // price is needed, the second buys nothing.
    for (int time = 0; time < 2; ++time)
        tap({810, 315});
    EXPECT_EQ(stored("superTookanNumber"), 1);
    EXPECT_EQ(stored("coins"), 400);

    tap({1005, 0.7f * visibleSize().height - 130});
    run(1.2f);
    EXPECT_EQ(begun(), 1);
}

TEST_F(HudTest, AStockAtTheTopOfItsRangeStaysThereAndANegativeOneGivesNothing) {
    const int most = std::numeric_limits<int>::max();
    // One more than the highest int would overflow, so adding to the stock has to stop there. The
    // stored -4 is read as 0.
    restartWithStored({{"superTookanNumber", std::to_string(most)}, {"magnetNumber", "-4"}, {"coins", "800"}});
    startEmptyLevel();
    holdSteering();
    EventCount started(events::powerUpAcquired);
    press(hud().getPowerUpButton(slotOf(PowerUpCode::e_magnet)));
    EXPECT_EQ(started(), 0);
    EXPECT_EQ(saved().magnetNumber, 0);

    dispatch(events::powerUpGrabbed, PowerUpCode::e_superTookan);
    EXPECT_EQ(saved().superTookanNumber, most);
    const Node* frame = hud().getPowerUpButton(0)->getParent();
    EXPECT_EQ(frame->getChildByName<Label>("superTookanLabel")->getString(), std::to_string(most));
    hud().getChildByName<PowerUpPurchase>("powerUpPurchase")->open();
    run(3.5f);
    tap({810, 315}, tappingFinger);
    EXPECT_EQ(stored("superTookanNumber"), most);
    EXPECT_EQ(stored("coins"), 400);
}

TEST_F(HudTest, UpgradeLevelsBeyondTheLastMakeABirdNoStrongerThanTheLast) {
    const auto strength = [] { return std::tuple{bird().bulletDamage, bird().hitpoints, bird().magazineSize}; };
    startEmptyLevel();
    const auto unupgraded = strength();
    storeLevels("parsia", lastStatLevels);
    startEmptyLevel();
    const auto upgraded = strength();
    // Without a difference here, the comparison at the end would prove nothing.
    EXPECT_NE(upgraded, unupgraded);

    // An empty scene takes the level's place, and a frame runs, so that no level is in play when
    // the stored rows are exchanged.
    director().replaceScene(Scene::create());
    tick();
    restartWithStored({{"parsiaStat1", "99"}, {"parsiaStat2", "2147483647"}, {"parsiaStat3", "4"}});
    startEmptyLevel();
    EXPECT_EQ(strength(), upgraded);
}

TEST_F(HudTest, APauseHoldsTheLevelAndCanBeRepeated) {
    startLevel(plainLevel);
    dispatch(events::powerUpGrabbed, PowerUpCode::e_magnet);
    for (int time = 0; time < 2; ++time) {
        press(hud().getPauseButton());
        // Counted with the pause menu already open, so that its own nodes do not disturb the
        // comparison.
        const int nodes = Node::countAlive();
        run(10);
        holdTrigger();
        releaseTrigger();
        EXPECT_EQ(Node::countAlive(), nodes) << "nothing spawns, and nothing is fired";
        press(hud().getResumeButton());
        EXPECT_FALSE(director().isPaused());
        EXPECT_EQ(hud().getResumeButton(), nullptr);
    }
    // By now the caught magnet is in the database, though catching alone does not write it.
    EXPECT_EQ(stored("magnetNumber"), 1);
}

TEST_F(HudTest, SettingsActAtOnceAndAreSavedOnRelease) {
    startEmptyLevel();
    slowTimeDown();
    press(hud().getPauseButton());
    const Slider& music = *pausePanel().musicRow->slider;
    touchDown(placeOn(music, 0.9f));
    touchMove(placeOn(music, 0.4f));
    // The new volume is heard during the drag, while the saved one stays 1 until the finger lifts.
    // The tolerance leaves room for a handle that keeps its distance from the finger that grabbed
    // it.
    const float chosen = musicVolume();
    EXPECT_NEAR(chosen, 0.4f, 0.12f);
    EXPECT_EQ(saved().musicVolume, 1);
    touchUp(placeOn(music, 0.4f));

    tap(placeOn(*pausePanel().effectsRow->slider, 0.3f));
    tap(placeOn(*pausePanel().sensitivityRow->slider, 0.8f));
    // These turn music and effects off. The volumes are kept apart from the switches, so the swell
    // still ends at the chosen one.
    press(pausePanel().musicRow->control);
    press(pausePanel().effectsRow->control);
    press(hud().getResumeButton());
    holdSteering();
    run(1.6f);
    EXPECT_EQ(musicVolume(), chosen) << "the swell ends at the new volume";

    restartGame();
    EXPECT_FLOAT_EQ(musicVolume(), chosen);
    EXPECT_NEAR(saved().sfxVolume, 0.3f, 0.1f);
    EXPECT_NEAR(game().currentSensivity, 80, 10);
    EXPECT_FALSE(saved().isMusicSoundOn);
    EXPECT_FALSE(saved().isSfxSoundOn);
}

TEST_F(HudTest, ThePauseMenuAndTheResultsStayWholeOnEveryShapeUnderAVeilOverTheWholeScreen) {
    // A bounding box is in the space of the node's parent, so it is the parent's transform that
    // brings it to the world.
    const auto inWorld = [](const Node* node) {
        return node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox());
    };
    // The union grows as soon as a part of inner sticks out of outer.
    const auto encloses = [](const Rect& outer, const Rect& inner) { return outer.unitedWith(inner) == outer; };
    const auto brightness = [](Color color) { return color.r + color.g + color.b; };
    enum class Shown { pause, lose, win };
    // Only as wide as 32:9 is the board too tall for the screen.
    for (const auto& [frame, keepsItsSize] : {std::pair{Size{3840, 1080}, false},
                                              {Size{2560, 1080}, true},
                                              {Size{1920, 1080}, true},
                                              {Size{1280, 1024}, true}}) {
        director().setFrameSize(frame);
        for (const Shown shown : {Shown::pause, Shown::lose, Shown::win}) {
            SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height << " " << static_cast<int>(shown));
            startEmptyLevel();
            // A magnet in stock gives the press under the veil, at the end, something to start.
            dispatch(events::powerUpGrabbed, PowerUpCode::e_magnet);
            std::vector<const Node*> controls;
            if (shown == Shown::pause) {
                slowTimeDown();
                press(hud().getPauseButton());
                const PausePanel& panel = pausePanel();
                controls = {hud().getResumeButton(),     hud().getReturnButton(), panel.musicRow->control,
                            panel.effectsRow->control,   panel.musicRow->slider,  panel.effectsRow->slider,
                            panel.sensitivityRow->slider};
            } else if (shown == Shown::lose) {
                kill(bird());
                ASSERT_TRUE(runUntil([] { return hud().getRetryButton() != nullptr; }, 10));
                controls = {hud().getRetryButton(), hud().getReturnButton()};
            } else {
                win();
                const Widget* next = hud().getNextButton();
                ASSERT_TRUE(runUntil([next] { return next->acceptsTouches(); }, 10));
                run(1.1f); // as it fades in, the bonus lands
                controls = {next, hud().getWatchButton()};
            }
            // Pause, defeat and victory share this panel class, and the first control of each is a
            // direct child of it.
            auto& panel = dynamic_cast<PausePanel&>(*controls.front()->getParent());
            const Rect screen{{}, visibleSize()};
            for (const Node* control : controls)
                EXPECT_TRUE(encloses(screen, inWorld(control))) << control->getName();
            if (keepsItsSize) {
                EXPECT_EQ(panel.getScale(), 1) << "where the board fitted, it stays as it was";
            } else {
                // The board as drawn, frame, ribbon and shadow, alone on black.
                std::vector<Node*> hidden;
                // Walking from the panel to the root and hiding the siblings at each level leaves
                // the panel alone in view. Only nodes that are visible now are noted, so showing
                // them again does not bring up others that were hidden before.
                for (Node* node = &panel; node->getParent(); node = node->getParent())
                    for (const Ref<Node>& other : node->getParent()->getChildren())
                        if (other != node && other->isVisible())
                            hidden.push_back(other.get());
                for (Node* node : hidden)
                    node->setVisible(false);
                const Rect board = inkBounds(screenshot());
                for (Node* node : hidden)
                    node->setVisible(true);
                // Ink in the outermost row would mean that the drawing goes on beyond the screen.
                EXPECT_GT(board.y, 0) << "the frame is cut by the screen's bottom edge";
                EXPECT_LT(board.maxY(), screen.maxY()) << "the ribbon is cut by the screen's top edge";
                for (const Node* control : controls)
                    EXPECT_TRUE(encloses(board, inWorld(control))) << control->getName();
            }

            // In the same frame with the veil and without: the corners and the middles of the edges lose half.
            std::vector<Vec2> edges;
            // Eight places: a grid of 3 by 3, set 1 in from the border, without its centre.
            for (const float x : {1.0f, screen.width / 2, screen.width - 1})
                for (const float y : {1.0f, screen.height / 2, screen.height - 1})
                    if (x != screen.width / 2 || y != screen.height / 2)
                        edges.push_back({x, y});
            const Image veiled = screenshot();
            // The veil belongs to the panel, so hiding the panel gives the picture without it.
            panel.setVisible(false);
            const Image bare = screenshot();
            panel.setVisible(true);
            // The coin bar comes out over the veil on the win screen, to take in the bonus.
            const Rect coinBar = inWorld(hud().getChildByName("resourceNode"));
            for (const Vec2 place : edges) {
                if (shown != Shown::win || !coinBar.contains(place)) {
                    EXPECT_LT(brightness(colorAt(veiled, place)), brightness(colorAt(bare, place)) / 2)
                        << place.x << ", " << place.y;
                }
            }
            if (shown == Shown::pause) {
                // A tap that got through would end slow motion, and the press on the button would
                // spend the magnet.
                EventCount steered(events::sloMoDeactivated);
                EventCount spent(events::powerUpAcquired);
                for (const Vec2 place : edges)
                    tap(place, tappingFinger);
                press(hud().getPowerUpButton(slotOf(PowerUpCode::e_magnet)));
                EXPECT_EQ(steered() + spent(), 0) << "a finger reached the level past the veil";
                press(hud().getResumeButton());
                EXPECT_FALSE(director().isPaused());
            }
        }
    }
}

TEST_F(HudTest, AFingerLeftOnThePauseButtonDoesNotOpenItOverTheResults) {
    startEmptyLevel();
    const Vec2 button = hud().getPauseButton()->getWorldPosition();
    // The press starts before the win and ends after it, when the button must no longer pause the
    // game.
    touchDown(button, tappingFinger);
    win();
    touchUp(button, tappingFinger);
    EXPECT_FALSE(director().isPaused());
}

} // namespace
} // namespace torvane
