#include "playthrough/DriveFixture.h"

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
