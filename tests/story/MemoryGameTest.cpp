/*
 * Plays the memory game by touch, from single tries to whole levels, and checks tries, coins, the
 * saved progress and the menus. start opens a level and learns which tiles belong together, so
 * that tests can match or mismatch at will. A tap that opens a tile costs one try, and a found
 * pair pays 50 coins. The later tests measure screens of many shapes, then press random fingers on
 * the board and count physics bodies.
 */
#include "core/Screens.h"
#include "engine/base/Random.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "objects/PhysicsBody.h"
#include "story/memory/MemoryScene.h"
#include "story/memory/MemoryTileNode.h"
#include "support/GameFixture.h"
#include "support/Pixels.h"
#include "ui_kit/MessageNode.h"
#include "ui_kit/PausePanel.h"
#include "ui_kit/ResourceNode.h"
#include "ui_kit/SettingRow.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

namespace torvane {
namespace {

// From the second tap of a try until both tiles are open and compared.
constexpr float secondsToTurn = 0.8f;
// Together with the time above, 1.35 seconds: a whole mismatch, from the tap until both tiles lie
// face down.
constexpr float secondsToTurnBack = 0.55f;
/// Until the ways out of the end screen take touches and have faded in.
constexpr float leavingSeconds = 5.1f;

class MemoryGame : public GameFixture {
protected:
    using Pair = std::vector<MemoryTileNode*>;

    // The level has to be set before the scene opens, and the board can be learned only
    // afterwards.
    void start(int level) {
        game().currentMemoryLevel = level;
        open(Screen::memory);
        learnBoard();
    }

    // Has to run again whenever the tiles are replaced, because pairs points into the running
    // scene. It also restarts the count of coinsWon.
    void learnBoard() {
        // Sorted by id, so the order of the pairs does not depend on where the tiles lie.
        std::map<int, Pair> byId;
        for (const Ref<MemoryTileNode>& tile : getGameScene()->getTiles())
            byId[tile->pairId].push_back(tile.get());
        pairs.clear();
        for (const auto& [id, pair] : byId)
            pairs.push_back(pair);
        coinsAtStart = saved().coins;
    }

    // Needs both tiles face down, and costs two tries.
    void findPair(int index) {
        tap(pairs.at(index)[0]);
        tap(pairs.at(index)[1]);
        run(secondsToTurn);
    }

    void findAllPairs() {
        for (int i = 0; i < std::ssize(pairs); ++i)
            findPair(i);
    }

    /// Mismatches the last two pairs until only so many tries are left.
    void blunderDownTo(int tries) {
        // Reads the label once and then counts along, two tries a mismatch: from 16 down to 6
        // takes five rounds. The last two pairs must still be unfound, and the gap must be even.
        for (int left = triesShown(); left > tries; left -= 2) {
            tap(pairs.back()[0]);
            tap(pairs[pairs.size() - 2][0]);
            run(secondsToTurn + secondsToTurnBack);
        }
    }

    // Counted from the last learnBoard, not from the start of the test.
    int coinsWon() const { return saved().coins - coinsAtStart; }
    static int triesShown() { return std::stoi(getGameScene()->getChildByName<Label>("triesLabel")->getString()); }
    // Includes the tiles of found pairs, which stay open.
    static int countTurned() {
        return static_cast<int>(
            std::ranges::count_if(getGameScene()->getTiles(), [](auto& tile) { return tile->isTurned; }));
    }
    // The pause menu and the end screen share this name, so null means that neither is open.
    static Node* menu() { return getGameScene()->getChildByName("pauseMenuNode"); }
    // Needs an open menu or end screen, as menu() is not checked.
    static Node* inMenu(std::string_view name) { return menu()->getChildByName(name); }
    static Node* menuButton() { return getGameScene()->getChildByName("menuButton"); }
    // A bounding box is in its parent's coordinates, hence the parent's transform.
    static Rect inWorld(const Node* node) {
        return node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox());
    }
    // Heights grow upwards, so the smaller y is the lower edge of the two labels.
    static float triesBottom() {
        return std::min(inWorld(getGameScene()->getChildByName("triesTitleLabel")).y,
                        inWorld(getGameScene()->getChildByName("triesLabel")).y);
    }
    static bool awaitEndScreen() {
        return runUntil([] { return menu() != nullptr; }, 2.1f);
    }

    // Looks at direct children only, and skips those that are not a T.
    template <class T, class Test>
    static bool hasChild(const Node* parent, Test test) {
        return std::ranges::any_of(parent->getChildren(), [&](const Ref<Node>& child) {
            const auto* match = dynamic_cast<const T*>(child.get());
            return match && test(*match);
        });
    }
    static bool showsMessage() {
        return hasChild<MessageNode>(getGameScene(), [](auto&) { return true; });
    }
    static bool menuSays(std::string_view key) {
        return hasChild<Label>(menu(), [&](const Label& label) { return label.getString() == game().getText(key); });
    }

    // Borrowed from the scene, which owns the tiles.
    std::vector<Pair> pairs;
    int coinsAtStart = 0;
};

TEST_F(MemoryGame, EveryLevelIsWonByTouchesPaysForItsPairsAndOpensTheNext) {
    const struct {
        int pairs;
        // Tries at the start. Level 0 gives 16 for 3 pairs, so a perfect game leaves 16 - 6 = 10
        // and earns 150 coins.
        int tries;
    } levels[] = {{3, 16}, {4, 24}, {9, 52}, {12, 68}, {14, 80}, {30, 168}};

    for (int level = 0; const auto& expected : levels) {
        SCOPED_TRACE(level);
        start(level);
        ASSERT_EQ(std::ssize(pairs), expected.pairs);
        findAllPairs();
        EXPECT_EQ(triesShown(), expected.tries - 2 * expected.pairs);
        EXPECT_EQ(coinsWon(), 50 * expected.pairs);
        EXPECT_EQ(getGameScene()->getChildByName<ResourceNode>("resourceNode")->getApparentCoinValue(), saved().coins);

        ASSERT_TRUE(awaitEndScreen());
        EXPECT_TRUE(menuSays(level == 5 ? "memory_win_final_message" : "memory_win_message"));
        EXPECT_TRUE(inMenu("youWin"));
        // The increment also moves the loop on: after level 0 the save must say 1, after level 5
        // it must say 6.
        EXPECT_EQ(saved().lastMemoryLevelUnlocked, ++level);
    }

    start(0);
    findAllPairs();
    // Taken after the replay, whose coins count too; only the unlocked level stays as it was.
    const int coins = saved().coins;
    restartGame();
    EXPECT_EQ(saved().lastMemoryLevelUnlocked, 6) << "a replay changes nothing";
    EXPECT_EQ(saved().coins, coins);
}

TEST_F(MemoryGame, TheSixthLevelLeavesTriesForThePairsAPerfectMemoryMustFirstSee) {
    start(5);
    // One tap on each tile in turn, in an order in which no try is a pair: the first tiles of all pairs, then the
    // second ones, and round again.
    std::vector<MemoryTileNode*> order;
    for (const int half : {0, 1})
        for (const Pair& pair : pairs)
            order.push_back(pair[half]);
    ASSERT_EQ(std::ssize(order), 60);

    // One round over the 60 tiles and 22 more, so that every tile has been seen at least once. 168
    // - 82 leaves 86 tries, and the next tap makes it 85.
    constexpr int taps = 82;
    for (int i = 0; i < taps; i += 2) {
        tap(order[i % 60]);
        tap(order[(i + 1) % 60]);
        run(secondsToTurn + secondsToTurnBack);
    }
    EXPECT_EQ(triesShown(), 168 - taps);
    EXPECT_EQ(coinsWon(), 0);
    EXPECT_FALSE(awaitEndScreen()) << "the game goes on";

    tap(order[taps % 60]);
    EXPECT_TRUE(order[taps % 60]->isTurned);
    EXPECT_EQ(triesShown(), 168 - taps - 1);
}

TEST_F(MemoryGame, TilesFillTheBoardInCentredColumns) {
    start(0);
    const auto& tiles = getGameScene()->getTiles();
    // Six tiles in three columns of two, filled from the bottom up, column by column. The outer
    // columns average (571.8 + 1476.2) / 2 = 1024, the middle of the screen, and the step is 452.2
    // both across and up.
    EXPECT_TRUE(isNear(tiles.front()->getWorldPosition(), {571.8f, 249.9f}));
    EXPECT_TRUE(isNear(tiles[1]->getWorldPosition(), {571.8f, 702.1f}));
    EXPECT_TRUE(isNear(tiles.back()->getWorldPosition(), {1476.2f, 702.1f}));
    EXPECT_NEAR(tiles.front()->getParent()->getBoundingBox().width, 404.6f, 0.01f);
}

TEST_F(MemoryGame, EveryScreenShowsTheWholeBoardBelowTheTries) {
    for (const Size frame : {Size{2000, 900}, Size{1280, 720}, Size{1024, 768}}) {
        SCOPED_TRACE(frame.width);
        director().setFrameSize(frame);
        // The two fullest boards, with 14 and 30 pairs.
        for (const int level : {4, 5}) {
            start(level);
            const auto& tiles = getGameScene()->getTiles();
            // The first tile is the bottom left one and the last the top right, so these two give
            // the extent of the board.
            const Rect bottomLeft = tiles.front()->getParent()->getBoundingBox();
            const Rect topRight = tiles.back()->getParent()->getBoundingBox();
            EXPECT_GT(bottomLeft.x, 0) << level;
            EXPECT_GT(bottomLeft.y, 0) << level;
            EXPECT_LT(topRight.x + topRight.width, visibleSize().width) << level;
            EXPECT_LT(topRight.y + topRight.height,
                      getGameScene()->getChildByName("triesTitleLabel")->getBoundingBox().y)
                << level;
        }
    }
}

TEST_F(MemoryGame, AMismatchShowsBothAvatarsAndHidesThemAgain) {
    start(0);
    const Pair wrong{pairs[0][0], pairs[1][0]};
    const auto avatarsShown = [&] {
        return std::ranges::count_if(wrong, [](Node* tile) { return tile->getChildByName("avatar")->isVisible(); });
    };
    tap(wrong[0]);
    tap(wrong[1]);
    // Straight after the taps the tiles have not turned far enough to show anything.
    EXPECT_EQ(avatarsShown(), 0);
    run(0.7f);
    EXPECT_EQ(avatarsShown(), 2);
    run(0.65f);
    EXPECT_EQ(avatarsShown(), 0);
    EXPECT_EQ(coinsWon(), 0);

    tap(wrong[1]);
    EXPECT_TRUE(wrong[1]->isTurned) << "the tile chosen last can be chosen again";
}

TEST_F(MemoryGame, NeitherASlipOffATileNorATapOnAnOpenOneCostsATry) {
    start(0);
    // The finger lifts in the corner of the screen, off the tile, so nothing is chosen.
    touchDown(pairs[0][0]->getWorldPosition());
    touchUp({5, 5});
    EXPECT_EQ(triesShown(), 16);
    EXPECT_EQ(countTurned(), 0);

    // A second try begins while the first turns back, which clears the group's selection under the waiting tile.
    tap(pairs[0][0]);
    tap(pairs[1][0]);
    run(secondsToTurn);
    tap(pairs[2][0]);
    run(secondsToTurn);
    touchDown(pairs[0][0]->getWorldPosition());
    touchUp({5, 5});
    // This tile is open already. Only the three taps that opened a tile count, so 16 goes to 13.
    tap(pairs[2][0]);
    EXPECT_EQ(triesShown(), 13);
    EXPECT_EQ(coinsWon(), 0);
}

TEST_F(MemoryGame, ATileThatHasTurnedBackWaitsForTheTryUnderWay) {
    start(0);
    tap(pairs[0][0]);
    tap(pairs[1][0]);
    run(secondsToTurn);
    tap(pairs[2][0]);
    tap(pairs[2][1]);
    // The first tile is face down again while the second try is still being compared, so the next
    // tap must be ignored: 16 - 4 = 12.
    ASSERT_TRUE(runUntil([&] { return pairs[0][0]->liesFaceDown(); }, secondsToTurnBack));
    tap(pairs[0][0]);
    EXPECT_EQ(triesShown(), 12);

    run(secondsToTurn);
    findPair(0);
    // The pair of the second try and the one just found.
    EXPECT_EQ(coinsWon(), 100);
}

TEST_F(MemoryGame, TheLastTryCanStillWin) {
    start(0);
    // Six tries are exactly enough for the three pairs.
    blunderDownTo(6);
    findAllPairs();
    EXPECT_EQ(triesShown(), 0);
    ASSERT_TRUE(awaitEndScreen());
    EXPECT_TRUE(menuSays("memory_win_message"));
}

TEST_F(MemoryGame, ALossKeepsItsCoinsAndOffersARetryAfterFourSeconds) {
    start(0);
    findPair(0);
    blunderDownTo(0);
    // No try is left, so the tile stays shut and only the found pair is open.
    tap(pairs[1][0]);
    EXPECT_EQ(countTurned(), 2);
    ASSERT_TRUE(awaitEndScreen());
    EXPECT_TRUE(menuSays("memory_lose_message"));
    EXPECT_TRUE(menuSays("lose_title"));
    EXPECT_EQ(coinsWon(), 50);
    EXPECT_EQ(saved().lastMemoryLevelUnlocked, 0);

    // Half a second short of the four, so neither way out may react yet. After the next half
    // second the retry works.
    run(3.5f);
    tap(inMenu("returnButton"));
    tap(inMenu("resumeButton"));
    ASSERT_TRUE(getGameScene() && menu());
    run(0.5f);
    tap(inMenu("resumeButton"));
    EXPECT_EQ(triesShown(), 16);
    // The retry has a new board, so the tiles and the starting coins must be read again before the
    // next pair is found.
    learnBoard();
    findPair(0);
    EXPECT_EQ(coinsWon(), 50);
}

TEST_F(MemoryGame, TheEndScreenLeavesTheTriesInSightOnEveryScreen) {
    for (const Size frame : {Size{2340, 1080}, Size{1280, 720}, Size{1024, 768}}) {
        SCOPED_TRACE(frame.width);
        director().setFrameSize(frame);
        for (const bool win : {true, false}) {
            start(0);
            win ? findAllPairs() : blunderDownTo(0);
            ASSERT_TRUE(awaitEndScreen());
            run(leavingSeconds);

            EXPECT_LT(inWorld(inMenu(win ? "youWin" : "menuTitle")).maxY(), triesBottom()) << win;
            // Up to 16:9 the menu must keep its full size; only a wider screen may scale it.
            if (frame.width / frame.height <= 16.0f / 9) {
                EXPECT_EQ(menu()->getScale(), 1) << "the board keeps its layout where it fits";
            }

            tap(inMenu("returnButton"));
            EXPECT_EQ(runningScreen(), Screen::map) << win;
        }
    }
}

TEST_F(MemoryGame, AVideoDoublesTheCoinsAndEndsTheOffer) {
    start(0);
    findAllPairs();
    ASSERT_TRUE(awaitEndScreen());
    ads().initRewardedVideoSdk();
    // The end screen has only just arrived and its buttons do not take touches yet; a second later
    // the same tap works.
    tap(inMenu("watchButton"));
    EXPECT_FALSE(getGameScene()->getChildByName("loadingNode")) << "too early";

    run(1);
    tap(inMenu("watchButton"));
    run(6);
    // The 150 coins of three pairs, doubled.
    EXPECT_EQ(coinsWon(), 300);
    EXPECT_FALSE(inMenu("watchButton"));
    EXPECT_FALSE(inMenu("doubleLabel"));
    EXPECT_FALSE(getGameScene()->getChildByName("loadingNode"));
}

TEST_F(MemoryGame, WithoutAVideoAMessageSaysSoAndTheOfferStays) {
    hostOptions.ads = AdMode::none;
    restartGame();
    start(0);
    findAllPairs();
    ASSERT_TRUE(awaitEndScreen());
    run(1.1f);
    tap(inMenu("watchButton"));
    run(6);
    EXPECT_TRUE(showsMessage());
    EXPECT_TRUE(inMenu("watchButton"));
    EXPECT_EQ(coinsWon(), 150);
}

TEST_F(MemoryGame, ThePauseMenuCoversTheTilesAndKeepsTheEndScreenAway) {
    start(0);
    tap(menuButton());
    tap(getGameScene()->getTiles().back().get());
    EXPECT_EQ(triesShown(), 16);
    tap(inMenu("resumeButton"));

    findAllPairs();
    // The level is won but the end screen has not come. Three seconds are longer than it normally
    // takes, and the pause menu must still be the one shown, with the win already saved.
    tap(menuButton());
    run(3);
    EXPECT_TRUE(menuSays("game_paused"));
    EXPECT_EQ(saved().lastMemoryLevelUnlocked, 1);
    tap(inMenu("returnButton"));
    EXPECT_EQ(runningScreen(), Screen::map);
}

TEST_F(MemoryGame, ThePauseMenuLeavesTheTriesInSightAndWorksByTouchOnEveryScreen) {
    // If joining the inner rectangle to the outer one changes nothing, the inner one lies within.
    const auto encloses = [](const Rect& outer, const Rect& inner) { return outer.unitedWith(inner) == outer; };
    // A point at this share of the slider's length, half way up, in world coordinates.
    const auto placeOn = [](const Slider* slider, float share) {
        return slider->convertToWorldSpace(
            {share * slider->getContentSize().width, slider->getContentSize().height / 2});
    };
    int round = 0;
    for (const GameLanguage language : {e_english, e_persian, e_arabic}) {
        restartGame(language);
        for (const Size frame : {Size{2340, 1080}, Size{1920, 1080}, Size{1280, 720}, Size{1024, 768}}) {
            SCOPED_TRACE(testing::Message() << language << " " << frame.width << "x" << frame.height);
            director().setFrameSize(frame);
            // Alternates between a quarter and three quarters, so that a slider is sent somewhere
            // else than in the round before. The level alternates along with it, between the
            // emptiest board and the fullest.
            const float share = ++round % 2 ? 0.25f : 0.75f;
            start(round % 2 ? 0 : 5);
            tap(menuButton());
            auto& panel = dynamic_cast<PausePanel&>(*menu());

            // The board as drawn, ribbon and all, alone on black.
            for (const Ref<Node>& child : getGameScene()->getChildren())
                child->setVisible(child == menu());
            const Rect board = inkBounds(screenshot());
            for (const Ref<Node>& child : getGameScene()->getChildren())
                child->setVisible(true);
            EXPECT_LT(board.maxY(), triesBottom());
            EXPECT_GT(board.y, 0) << "the frame is cut by the screen's bottom edge";
            // 16:9 or narrower, multiplied out to avoid a division: 1920 * 9 equals 1080 * 16 and
            // counts, while 2340 * 9 is more and does not.
            if (frame.width * 9 <= frame.height * 16) {
                EXPECT_EQ(panel.getScale(), 1.0f) << "where the menu fitted, it keeps its size";
            }
            for (const Node* control : std::initializer_list<const Node*>{
                     inMenu("resumeButton"), inMenu("returnButton"), panel.musicRow->control, panel.effectsRow->control,
                     panel.musicRow->slider, panel.effectsRow->slider, panel.sensitivityRow->slider})
                EXPECT_TRUE(encloses(board, inWorld(control))) << control->getName();

            // Noted beforehand, because the taps toggle whatever was saved by the round before.
            const bool musicOn = saved().isMusicSoundOn;
            const bool effectsOn = saved().isSfxSoundOn;
            tap(panel.musicRow->control);
            tap(panel.effectsRow->control);
            tap(placeOn(panel.musicRow->slider, share));
            tap(placeOn(panel.effectsRow->slider, share));
            tap(placeOn(panel.sensitivityRow->slider, share));
            EXPECT_NE(saved().isMusicSoundOn, musicOn);
            EXPECT_NE(saved().isSfxSoundOn, effectsOn);
            EXPECT_NEAR(saved().musicVolume, share, 0.1f);
            EXPECT_NEAR(saved().sfxVolume, share, 0.1f);
            // Sensitivity runs to 100 instead of 1, so the share is scaled, and so is the
            // tolerance.
            EXPECT_NEAR(saved().controlSensivity, 100 * share, 10);

            tap(inMenu("resumeButton"));
            EXPECT_FALSE(menu());
            tap(menuButton());
            tap(inMenu("returnButton"));
            EXPECT_EQ(runningScreen(), Screen::map);
        }
    }
}

TEST_F(MemoryGame, TheVeilOfTheMenuAndOfTheEndScreenCoversTheWholeScreenOnEveryShape) {
    const auto brightness = [](Color color) { return color.r + color.g + color.b; };
    // In the same frame with the veil and without: the corners, the middles of the edges and the tries lose half.
    const auto expectVeiled = [&](std::string_view what) {
        const Image veiled = screenshot();
        // No time passes between the two pictures, so the menu with its veil is their only
        // difference.
        menu()->setVisible(false);
        const Image bare = screenshot();
        menu()->setVisible(true);
        const Size screen = visibleSize();
        // The tries label and eight points around the edge. The middle of the screen is left out,
        // as the menu's own board covers it.
        std::vector<Vec2> places{inWorld(getGameScene()->getChildByName("triesLabel")).center()};
        // One unit in from the edges, to stay inside the picture.
        for (const float x : {1.0f, screen.width / 2, screen.width - 1})
            for (const float y : {1.0f, screen.height / 2, screen.height - 1})
                if (x != screen.width / 2 || y != screen.height / 2)
                    places.push_back({x, y});
        for (const Vec2 place : places)
            EXPECT_LT(brightness(colorAt(veiled, place)), brightness(colorAt(bare, place)) / 2)
                << what << " at " << place.x << ", " << place.y;
    };
    for (const Size frame : {Size{3840, 1080}, Size{2560, 1080}, Size{1920, 1080}, Size{1024, 768}, Size{1280, 1024}}) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        director().setFrameSize(frame);
        start(0);
        tap(menuButton());
        expectVeiled("menu");
        const Rect lowest = getGameScene()->getTiles().front()->getParent()->getBoundingBox();
        // Just above the lower edge of the lowest tile.
        tap(Vec2{lowest.center().x, lowest.y + 5});
        EXPECT_EQ(countTurned(), 0) << "a finger reached the tiles past the veil";

        for (const bool win : {true, false}) {
            start(0);
            win ? findAllPairs() : blunderDownTo(0);
            ASSERT_TRUE(awaitEndScreen());
            // The end screen fades in, so its veil is measured only when it has settled.
            run(leavingSeconds);
            expectVeiled(win ? "won" : "lost");
        }
    }
}

TEST_F(MemoryGame, TheMenuButtonMayBeLetGoOverTheEndScreen) {
    start(0);
    findAllPairs();
    const Vec2 place = menuButton()->convertToWorldSpace(menuButton()->getContentSize().center());
    // Pressed before the end screen arrives and released after, which must not open the pause menu
    // on top of it.
    touchDown(place);
    ASSERT_TRUE(awaitEndScreen());
    touchUp(place);
    EXPECT_EQ(std::ranges::count(getGameScene()->getChildren(), menu(), &Ref<Node>::get), 1);
}

TEST_F(MemoryGame, FranticFingersNeverOpenAThirdTileNorEarnMoreThanTheirPairs) {
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const int level = round % 3;
        start(level);
        const auto& tiles = getGameScene()->getTiles();
        const auto countMatched = [&] {
            return std::ranges::count_if(tiles, [](auto& tile) { return tile->isStabilized; });
        };

        // Where each finger is held down, or empty while it is lifted.
        std::optional<Vec2> fingers[3];
        for (int step = 0; step < 20'000 && !menu(); ++step) {
            const int finger = randomInt(0, 2);
            const Vec2 elsewhere = randomElement(tiles)->getWorldPosition();
            // Empties the finger's place while reading it, so a held finger is lifted and a free
            // one pressed. One lift in five happens over another tile, as a slip.
            if (const auto held = std::exchange(fingers[finger], std::nullopt))
                touchUp(randomInt(0, 4) == 0 ? elsewhere : *held, finger);
            else
                touchDown(fingers[finger].emplace(elsewhere), finger);
            // With 0 ticks several touches fall into the same frame.
            tick(randomInt(0, 3));
            // Open tiles beyond the found pairs are those of the try under way, two at most.
            ASSERT_LE(countTurned() - countMatched(), 2);
        }
        // Lifts all three before the next round, whatever they hold.
        for (int finger = 0; finger < 3; ++finger)
            touchUp({}, finger);

        ASSERT_TRUE(menu()) << "the board has locked up";
        // 50 coins a pair are 25 for each matched tile.
        EXPECT_EQ(coinsWon(), 25 * countMatched());
        EXPECT_EQ(countTurned(), countMatched());
        // The game may end only with the tries used up or the whole board found.
        EXPECT_TRUE(triesShown() == 0 || countMatched() == std::ssize(tiles));
        for (const Pair& pair : pairs)
            EXPECT_EQ(pair[0]->isStabilized, pair[1]->isStabilized);
    }
}

TEST_F(MemoryGame, AvatarsStayInTheirTilesAndLeaveNoBodyBehind) {
    start(5);
    // Long enough for an avatar that drifts to get noticeably out of its tile.
    run(15);
    for (const Ref<MemoryTileNode>& tile : getGameScene()->getTiles()) {
        const Node* avatar = tile->getChildByName("avatar");
        ASSERT_TRUE(avatar) << tile->pairId;
        EXPECT_LT(avatar->getPosition().length(), 100) << tile->pairId;
    }
    EXPECT_EQ(PhysicsBody::countAlive(), 2) << "those of the raging cows";

    // An empty scene takes the place of the game, and after a tick the bodies must have gone with
    // the old one.
    director().replaceScene(Scene::create());
    tick();
    EXPECT_EQ(PhysicsBody::countAlive(), 0);
}

} // namespace
} // namespace torvane
