/*
 * Plays whole levels through the driver and judges them by its report and by the save file. One
 * suite wins each level on its own, one plays the first ten in a row on a shared save, and one
 * repeats short runs to compare their state hashes. The inherited drive also fails a test on
 * missing assets or leaks.
 */
#include "core/GameTypes.h"
#include "playthrough/DriveFixture.h"
#include "support/SaveFile.h"

#include <fmt/format.h>

namespace torvane {
namespace {

class EveryLevel : public DriveFixture, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, ReachesItsWinScreen) {
    const int level = GetParam();
    // Upgrades rise by one every five levels through integer division: level 4 gets 1, level 5
    // gets 2 and level 81 gets 17.
    const Report report =
        drive({"--level", std::to_string(level), "--upgrades", std::to_string(level / 5 + 1), "--invincible"});
    EXPECT_EQ(report.outcome, "won");
    EXPECT_TRUE(report.levelCompleteAt);
    EXPECT_THAT(report.spawned, testing::Not(testing::IsEmpty()));
}

// The end of the range is excluded, so the levels are 1 to 81.
INSTANTIATE_TEST_SUITE_P(Playthrough, EveryLevel, testing::Range(1, 82), testing::PrintToStringParamName());

using FirstLevels = DriveFixture;

// Every bird flies in the first ten levels, and four of them teach something that must be done before they go on.
TEST_F(FirstLevels, AreWonOneAfterAnotherByTouchesAloneAndTheSaveKeepsTheirStarsAndCoins) {
    // Each run starts from the save that the one before it left, so the order matters and a lost
    // level ends the test.
    const std::string saveDir = temporaryFolder.string();
    std::vector<int> stars;
    int coinsCaught = 0;
    for (int level = 1; level <= 10; ++level) {
        const Report report = drive({"--level", std::to_string(level), "--save-dir", saveDir});
        ASSERT_EQ(report.outcome, "won") << "level " << level;
        EXPECT_GT(report.coins, 0) << "level " << level;
        stars.push_back(report.stars);
        coinsCaught += report.coins;
    }

    const Rows record = readRows(temporaryFolder / "MyDatabase.db3");
    // A missing key throws from at() and fails the test.
    const auto number = [&record](const std::string& key) { return std::stoi(record.at(key)); };
    int starsEarned = 0;
    for (int level = 0; level < 10; ++level) {
        // Stars fill up from index 0: a level won with two has the first two just earned and the
        // rest not earned.
        for (int star = 0; star < starsPerLevel; ++star)
            EXPECT_EQ(number(fmt::format("levelStarStat-{}-{}", level, star)),
                      star < stars[level] ? e_starJustEarned : e_starNotEarned)
                << "level " << level + 1;
        EXPECT_GE(stars[level], 1);
        starsEarned += stars[level];
    }
    EXPECT_EQ(number("stars"), starsEarned);
    EXPECT_EQ(number("currentTutorialLevel"), 10);
    EXPECT_EQ(number("totalNumberOfUniqueWins"), 10);
    // At the first zone's worth, or twice that under the double coin.
    EXPECT_GE(number("enemyCoins"), coinsCaught);
    EXPECT_GT(number("levelBonusCoins"), 0);
    // Nothing is spent in these ten runs, so the balance equals all that came in.
    EXPECT_EQ(number("coins"), number("enemyCoins") + number("levelBonusCoins"));
}

struct Start {
    const char* name;
    std::vector<std::string> options;

    // GoogleTest finds this by argument-dependent lookup and prints the name in its messages.
    friend void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }
};

class Replay : public DriveFixture, public testing::WithParamInterface<Start> {
protected:
    // The options are taken by value, so the additions stay in this call. Twenty seconds and a
    // small picture apply to all runs, so that hashes differ by the caller's options alone.
    static std::uint64_t hashOf(std::vector<std::string> options) {
        options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
        options.insert(options.end(), {"--seconds", "20", "--size", "320x180"});
        return drive(options).stateHash;
    }
};

TEST_P(Replay, TheSeedDecidesEverythingDrawnOrNot) {
    // The run without drawing is the measure: drawing each frame or every seventh must not touch
    // the state. Seed 8 has to differ, or a hash that ignored the game would pass as well.
    const std::uint64_t undrawn = hashOf({"--seed", "7"});
    EXPECT_EQ(hashOf({"--seed", "7", "--draw", "--draw-every", "7"}), undrawn);
    EXPECT_EQ(hashOf({"--seed", "7", "--draw"}), undrawn);
    EXPECT_NE(hashOf({"--seed", "8"}), undrawn);
}

// A level, and the monkey on the map, in the shop and in the memory game, each from a save of its own.
INSTANTIATE_TEST_SUITE_P(Screens, Replay,
                         testing::Values(Start{"Level", {"--level", "66", "--upgrades", "12"}},
                                         Start{"Map", {"--scene", "map", "--progress", "30", "--pilot", "monkey"}},
                                         Start{"Shop",
                                               {"--scene", "upgrade", "--level", "12", "--coins", "50000", "--pilot",
                                                "monkey", "--language", "fa"}},
                                         Start{"Memory", {"--scene", "memory", "--level", "3", "--pilot", "monkey"}}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace torvane
