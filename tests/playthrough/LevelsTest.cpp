#include "playthrough/DriveFixture.h"

namespace torvane {
namespace {

class EveryLevel : public DriveFixture, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, ReachesItsWinScreen) {
    const int level = GetParam();
    const Report report =
        drive({"--level", std::to_string(level), "--upgrades", std::to_string(level / 5 + 1), "--invincible"});
    EXPECT_EQ(report.outcome, "won");
    EXPECT_TRUE(report.levelCompleteAt);
    EXPECT_THAT(report.spawned, testing::Not(testing::IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(Playthrough, EveryLevel, testing::Range(1, 82), testing::PrintToStringParamName());

using Replay = DriveFixture;

TEST_F(Replay, TheSeedDecidesEverythingDrawnOrNot) {
    const auto hashOf = [](std::vector<std::string> options) {
        options.insert(options.end(), {"--level", "66", "--upgrades", "12", "--seconds", "20", "--size", "320x180"});
        return drive(options).stateHash;
    };
    const std::uint64_t undrawn = hashOf({"--seed", "7"});
    EXPECT_EQ(hashOf({"--seed", "7", "--draw", "--draw-every", "7"}), undrawn);
    EXPECT_NE(hashOf({"--seed", "8"}), undrawn);
}

} // namespace
} // namespace torvane
