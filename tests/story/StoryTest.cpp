/*
 * Plays the intro and the outro frame by frame and judges them by what can be heard, by where
 * nodes stand and by the pixels drawn. Sounds serve as time marks: one helper plays a screen to
 * its end and returns the second at which each cue was first heard, and the tests compare those
 * times. Nodes are reached by name from the layer of the running screen, so a path is good for
 * that screen alone.
 */
#include "core/Screens.h"
#include "engine/files/Files.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "objects/Stage.h"
#include "support/GameFixture.h"

#include <map>

namespace torvane {
namespace {

class Story : public GameFixture {
protected:
    /// Follows names down from the story's layer; null when one is not there.
    static Node* find(std::initializer_list<std::string_view> path) {
        Node* node = stage::gameLayer();
        // Once a name is missing the result stays null through the rest of the path, so a broken
        // path does not crash here.
        for (const std::string_view name : path)
            node = node ? node->getChildByName(name) : nullptr;
        return node;
    }

    static bool isSkipOffered() { return dynamic_cast<Button&>(*find({"skipButton"})).acceptsTouches(); }
    static bool isOnMap() { return runningScreen() == Screen::map; }

    /// Runs for as long as the screen stays, and notes when each of the sounds was first heard.
    static std::map<std::string, float> playOut(const std::vector<std::string>& cues) {
        std::map<std::string, float> heardAt;
        const auto screen = runningScreen();
        // The limit of 7200 frames, 120 seconds at 60 a second, ends the loop if the screen never
        // changes.
        for (int frame = 0; runningScreen() == screen && frame < 120 * 60; ++frame) {
            // Overwritten each frame, so "end" is left holding the last frame on which the screen
            // was still running.
            const float seconds = heardAt["end"] = static_cast<float>(frame) / 60;
            // A sound is found again on each frame that it lasts, but emplace leaves an existing
            // entry alone, which keeps the first time.
            for (const std::string& cue : cues)
                if (isSounding(cue))
                    heardAt.emplace(cue, seconds);
            tick();
        }
        return heardAt;
    }
};

TEST_F(Story, AFirstLaunchRunsToTheMapUnaidedAndTheSecondOffersTheSkip) {
    // Empties the list, so that the check after the intro speaks of this launch alone.
    files::clearMissingAssets();
    open(Screen::logo);
    ASSERT_TRUE(runUntil([] { return runningScreen() == Screen::intro; }));
    EXPECT_FALSE(isSkipOffered());
    tap(find({"skipButton"}));
    tap(visibleSize().center());
    EXPECT_EQ(runningScreen(), Screen::intro);
    // The intro outlasts the default limit of 30 seconds.
    ASSERT_TRUE(runUntil(isOnMap, 80));
    EXPECT_FALSE(isSounding("morning_song"));
    EXPECT_TRUE(files::missingAssets().empty());

    // That the intro was seen has to survive the restart, since the skip is offered on the second
    // launch.
    restartGame();
    open(Screen::logo);
    ASSERT_TRUE(runUntil([] { return runningScreen() == Screen::intro; }));
    ASSERT_TRUE(isSkipOffered());
    tap(find({"skipButton"}));
    EXPECT_TRUE(isOnMap());
}

TEST_F(Story, ATapEndsASeenIntroInAnyAct) {
    saved().hasShownIntro.store(true);
    // The opening, the roll call, the middle of the zoom, the thought and the title.
    for (const float seconds : {1.0f, 25.0f, 38.5f, 42.0f, 65.0f}) {
        SCOPED_TRACE(seconds);
        open(Screen::intro);
        // A weak reference does not keep the scene alive, so it turns null only if nothing else
        // still holds the skipped intro.
        const WeakRef<Scene> intro = scene();
        run(seconds);
        tap({300, 300});
        tick();
        EXPECT_TRUE(isOnMap());
        EXPECT_FALSE(isSounding("morning_song"));
        EXPECT_EQ(intro.get(), nullptr);
    }
}

TEST_F(Story, TheIntrosActsFollowEachOtherOnTime) {
    open(Screen::intro);
    auto at = playOut({"boing", "tik", "susp", "pop", "alert", "gun_cock", "charge", "valk2", "title_land"});
    EXPECT_GE(at["boing"], 8);
    EXPECT_GT(at["tik"], 23);

    // What follows the roll call is timed from its end, which depends on the way that the pen had to go.
    const float search = at["susp"] + 1.5f;
    // With "susp" at 30 s, the search starts at 31.5 and the arming at 45.85, which puts the title
    // at 64.85 and the end at 75.85. A cue that was never heard reads as 0 and fails.
    const float arming = search + 14.35f;
    for (const auto& [cue, seconds] : {std::pair{"pop", search + 1},
                                       {"alert", search + 7.7f},
                                       {"gun_cock", arming + 2.2f},
                                       {"charge", arming + 3},
                                       {"valk2", arming + 8},
                                       {"title_land", arming + 19},
                                       {"end", arming + 30}})
        EXPECT_NEAR(at[cue], seconds, 0.25f) << cue;
}

TEST_F(Story, TheRollCallLeavesTheLastBoxEmpty) {
    open(Screen::intro);
    ASSERT_TRUE(runUntil([] { return isSounding("susp"); }, 40));
    std::vector<float> ticks;
    // Percentages are gathered in the order of the children, so the 0 must belong to the last box.
    for (Node* box : find({"clipboardNode", "clipBoard", "tickBoxes"})->getChildren())
        ticks.push_back(dynamic_cast<LoadingBar&>(*box).getPercent());
    EXPECT_EQ(ticks, (std::vector<float>{100, 100, 100, 100, 0}));
}

TEST_F(Story, ThePlanesLeaveNoGapOnTheTallestScreen) {
    // This is 4:3, taller for its width than the 16:9 that the fixture sets.
    director().setFrameSize({320, 240});
    open(Screen::intro);
    float played = 0;
    // The middle of each of the camera's three moves, where the planes lie farthest apart.
    for (const float seconds : {8.5f, 35.0f, 57.5f}) {
        // The exchange hands back the time already played and stores the new one, so the runs last
        // 8.5, 26.5 and 22.5 seconds.
        run(seconds - std::exchange(played, seconds));
        const Image picture = screenshot();
        int blackPixels = 0;
        // Four bytes make a pixel; the fourth is left out, and a pixel counts as black when the
        // other three add up to 0.
        for (std::size_t red = 0; red < picture.pixels.size(); red += 4)
            blackPixels += picture.pixels[red] + picture.pixels[red + 1] + picture.pixels[red + 2] == 0;
        EXPECT_EQ(blackPixels, 0) << "at " << seconds << " s";
    }
}

TEST_F(Story, TheHeroCarriesTheGoldenChickIntoTheNest) {
    open(Screen::outro);
    const Node* chick = find({"frontLayer", "nestNode", "goldChick"});
    run(4.5f);
    // While carried, the chick is compared in world space, 300 below the hero; later its place is
    // read relative to its parent.
    EXPECT_TRUE(isNear(chick->getWorldPosition(), find({"hero"})->getPosition() - Vec2{0, 300}, 1));
    run(10);
    EXPECT_TRUE(isNear(chick->getPosition(), {0, 150}, 1));
}

TEST_F(Story, TheOutroDancesAndReturnsToTheMapWithSilentChicks) {
    open(Screen::outro);
    auto at = playOut({"bahar", "boing"});
    EXPECT_NEAR(at["bahar"], 15, 0.1f);
    EXPECT_NEAR(at["end"], 51.3f, 0.1f);
    // Asked with contains, since indexing the map would add the missing cue.
    EXPECT_FALSE(at.contains("boing"));
    EXPECT_TRUE(isOnMap());
    EXPECT_FALSE(isSounding("bahar"));
}

} // namespace
} // namespace torvane
