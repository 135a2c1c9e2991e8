/*
 * Lets random fingers loose on the upgrade screen in one visit after another until 600 seconds
 * have been spent there or a check fails. Coins may not go below zero at any tick. If a visit ends
 * on the same screen, a patient player must still get from there into the level.
 */
#include "desktop/Sight.h"
#include "drive/MonkeyPilot.h"
#include "shop/UpgradeFixture.h"

#include <algorithm>

namespace torvane {
namespace {

class UpgradeMonkey : public UpgradeFixture {
protected:
    /// Does what a patient player would: closes every panel and follows the hand. Gives whether that led into the
    /// level.
    static bool findTheWayOut() {
        // Bounded, so that a dead end fails the test instead of hanging it.
        for (int attempt = 0; attempt < 40 && runningScreen() == Screen::upgrade; ++attempt) {
            const std::vector<Widget*> reachable = reachableWidgets();
            // Panels' ways out, the go button and the buttons beside the stats; the first match
            // among the reachable widgets is tapped.
            const auto leadsOn = [](const Widget* widget) {
                return widget->getName() == "closeButton" || widget->getName() == "yesButton" ||
                       widget == screen().getGoButton() || widget->getParent()->getName() == "statButtonNode";
            };
            if (const auto button = std::ranges::find_if(reachable, leadsOn); button != reachable.end())
                tap(*button == screen().getGoButton() ? goSpot : centreOf(**button));
            else
                swipe(-1);
            run(1.1f);
        }
        return runningScreen() == Screen::game;
    }

    /// Random fingers for a while, or until they leave the screen. Gives the seconds that they stayed.
    static double rummage(std::uint32_t seed, double longest) {
        // The seed fixes the run, and the trace names it on a failure.
        MonkeyPilot monkey(seed);
        double seconds = 0;
        for (; seconds < longest && runningScreen() == Screen::upgrade; seconds += director().getFrameInterval()) {
            monkey.act(seconds);
            tick();
            EXPECT_GE(saved().coins, 0);
        }
        monkey.letGo();
        tick();
        return seconds;
    }
};

TEST_F(UpgradeMonkey, TenMinutesOfRandomFingersOverdrawNothingAndLockNobodyIn) {
    saved().totalNumberOfUniqueWins.store(10);
    std::uint32_t seed = 0;
    for (double seconds = 0; seconds < 600 && !HasFailure();) {
        SCOPED_TRACE(++seed);
        // The tutorial's stage cycles through 0 to 3 while every third visit is rich, so all
        // twelve combinations recur every 12 seeds. Seed 12 starts at stage 0 with 60,000 coins
        // and lasts up to 17 seconds.
        saved().lastUpgradedStatTutorial.store(static_cast<int>(seed % 4));
        visit(seed % 3 == 0 ? 60'000 : 150, squadLevel);
        seconds += rummage(seed, 5 + seed % 30);
        if (runningScreen() == Screen::upgrade) {
            EXPECT_TRUE(findTheWayOut());
        }
    }
    // The third stat is full at 3, and no finger may push it further.
    for (const auto& [birdName, skins] : game().tookanSkins)
        EXPECT_LE(saved().statsOf(birdName)[2], 3);
}

} // namespace
} // namespace torvane
