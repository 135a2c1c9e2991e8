#include "playthrough/DriveFixture.h"
#include "support/SaveFile.h"

#include <string_view>

namespace torvane {
namespace {

struct Outing {
    const char* name;
    std::vector<std::string> start;

    friend void PrintTo(const Outing& outing, std::ostream* out) { *out << outing.name; }
};

class Background : public DriveFixture, public testing::WithParamInterface<Outing> {};

// Away every few seconds, at moments that fall anywhere in a frame's work: the save holds all that the game holds
// each time, and the game carries on where it was.
TEST_P(Background, AtAnyMomentLosesNothing) {
    std::vector<std::string> options = GetParam().start;
    options.insert(options.end(), {"--seconds", "240", "--background-every", "1.37"});
    const Report report = drive(options);
    EXPECT_GT(report.backgrounds, 10);
    EXPECT_EQ(report.lostInBackground, 0);
    EXPECT_LT(report.unansweredSeconds, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Playthrough, Background,
    testing::Values(Outing{"Level", {"--level", "14", "--upgrades", "3", "--pilot", "monkey"}},
                    Outing{"Map", {"--scene", "map", "--progress", "40", "--coins", "3000", "--pilot", "monkey"}},
                    Outing{"Shop", {"--scene", "upgrade", "--level", "20", "--coins", "90000", "--pilot", "monkey"}},
                    Outing{"Memory", {"--scene", "memory", "--level", "2", "--pilot", "monkey", "--seed", "3"}}),
    [](const auto& info) { return info.param.name; });

// The daily reward marks its day at once and saves it with its first prize, so that a game ended before a pick
// leaves the day to be played: that is no loss, and the prizes picked are on the disk at every visit.
using BackgroundOnTheMap = DriveFixture;

TEST_F(BackgroundOnTheMap, WithTheDailyRewardOpenLosesNothingAndKeepsTheDayUntilAPick) {
    const std::filesystem::path save = temporaryFolder / "MyDatabase.db3";
    drive({"--scene", "map", "--progress", "40", "--save-dir", temporaryFolder.string(), "--seconds", "1"});
    storeRows(save, {{"totalNumberOfUniqueWins", "10"}});
    const Rows before = readRows(save);
    for (const char* pilot : {"none", "monkey"}) {
        writeRows(save, before);
        const Report report = drive({"--scene", "map", "--save-dir", temporaryFolder.string(), "--pilot", pilot,
                                     "--seconds", "20", "--background-every", "0.5"});
        EXPECT_GT(report.backgrounds, 30) << pilot;
        EXPECT_EQ(report.lostInBackground, 0) << pilot;
        EXPECT_EQ(readRows(save).at("lastDayOfDailyReward"), pilot == std::string_view("none") ? "-1" : "0") << pilot;
    }
}

// The pilot plays on as if nothing happened: the level ends as it would have, coins and all.
using BackgroundInALevel = DriveFixture;

TEST_F(BackgroundInALevel, ChangesNothingOfItsCourse) {
    for (const char* level : {"3", "23", "47"}) {
        const std::vector<std::string> options{"--level", level, "--upgrades", "6"};
        std::vector<std::string> withVisits = options;
        withVisits.insert(withVisits.end(), {"--background-every", "0.93"});
        const Report straight = drive(options);
        const Report interrupted = drive(withVisits);
        EXPECT_EQ(interrupted.outcome, "won") << level;
        EXPECT_GT(interrupted.backgrounds, 20) << level;
        EXPECT_EQ(interrupted.lostInBackground, 0) << level;
        EXPECT_EQ(interrupted.coins, straight.coins) << level;
        EXPECT_EQ(interrupted.stateHash, straight.stateHash) << level;
    }
}

using DeadScreen = DriveFixture;

// The story that the first start tells cannot be skipped, and is the longest that the monkey is not answered.
TEST_F(DeadScreen, IsTimedFromTheLastAnsweredTouch) {
    const std::vector<std::string> monkey{"--pilot", "monkey", "--seed", "5", "--seconds", "100"};
    const Report firstStart = drive(monkey);
    EXPECT_GT(firstStart.unansweredSeconds, 60);
    EXPECT_LT(firstStart.unansweredSeconds, 80);
    std::vector<std::string> later = monkey;
    later.insert(later.end(), {"--progress", "1"});
    EXPECT_LT(drive(later).unansweredSeconds, 10);
}

} // namespace
} // namespace torvane
