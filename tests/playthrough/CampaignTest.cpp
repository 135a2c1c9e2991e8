#include "core/GameTypes.h"
#include "playthrough/DriveFixture.h"

namespace torvane {
namespace {

using Campaign = DriveFixture;

TEST_F(Campaign, FindsItsWayFromTheLogoThroughTheMapAndTheUpgradeTutorial) {
    const Report report = drive({"--campaign", "--seconds", "1200"});
    ASSERT_TRUE(report.plays);
    // The first three levels start from the map, the fourth through the upgrade screen and its tutorial.
    for (int level = 1; level <= 4; ++level)
        EXPECT_GE(report.plays->count(level), 1u) << "level " << level;
    EXPECT_GE(report.totalStars.value_or(0), 4 * starsPerLevel);
    for (int level = 1; level <= 4; ++level)
        EXPECT_GT(report.winSeconds.at(level), 0) << "level " << level;
}

// The whole game from a fresh save, without help: a few minutes, and far too long under the sanitizers.
TEST_F(Campaign, ReachesTheOutroWithinItsPlaysWithEveryStar) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "a whole campaign takes too long under the sanitizers";
#endif
    const Report report = drive({"--campaign", "--seed", "1"});
    EXPECT_EQ(report.outcome, "finished");
    ASSERT_TRUE(report.plays);
    int plays = 0;
    for (auto [level, count] : *report.plays)
        plays += count;
    EXPECT_LE(plays, 250);
    EXPECT_GE(report.totalStars.value_or(0), 240);
}

} // namespace
} // namespace torvane
