/*
 * Builds level and wave scripts without playing them and compares their length, enemies, groups
 * and gold bars with a table of designed figures, then checks rules that hold across the levels.
 * Each level is built through one helper that seeds the random generator first, so a level with
 * random filler comes out the same for the same seed. The group counts used throughout hold one
 * number for each group: the kills that earn its gold bar, or zero if it has none.
 */
#include "levels/LevelScript.h"

#include "engine/base/Random.h"
#include "levels/Arrivals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace torvane {
namespace {

constexpr Size view{2048, 1152};

struct LevelFigures {
    int level;
    float seconds; // To the last step; the stages of levels 10 and 81 are added up.
    int heads;     // Without the invisible leaders.
    // The number of entries in the group counts, with or without a bar.
    int groups;
    // The groups whose count is above zero. Level 2 has 15 groups and 3 bars, so 12 of its counts
    // are zero.
    int goldBars;
};

// The designed figures, worked out apart from the scripts. The lengths and heads of levels 61 to 80 hold for seed 1;
// their groups, one for each draw of the filler and each fixed formation, hold for any seed.
constexpr LevelFigures designed[] = {{1, 44.5f, 30, 20, 0},
                                     {2, 42, 120, 15, 3},
                                     {3, 59, 43, 13, 0},
                                     {4, 99.5f, 115, 43, 1},
                                     {5, 88.5f, 151, 56, 6},
                                     {6, 39, 189, 5, 5},
                                     {7, 44.5f, 100, 24, 2},
                                     {8, 40, 120, 15, 3},
                                     {9, 67.5f, 168, 29, 7},
                                     {10, 48.5f, 44, 17, 0},
                                     {11, 38.5f, 45, 9, 6},
                                     {12, 84, 185, 26, 10},
                                     {13, 87.2f, 147, 55, 7},
                                     {14, 54, 139, 12, 7},
                                     {15, 64, 72, 12, 12},
                                     {16, 69.5f, 168, 29, 7},
                                     {17, 102.2f, 222, 62, 15},
                                     {18, 41.5f, 71, 13, 10},
                                     {19, 76.98f, 191, 37, 16},
                                     {20, 52.5f, 61, 13, 8},
                                     {21, 46.5f, 73, 13, 10},
                                     {22, 40.5f, 68, 43, 2},
                                     {23, 89.95f, 250, 28, 20},
                                     {24, 46, 34, 14, 0},
                                     {25, 61, 76, 7, 3},
                                     {26, 103.1f, 114, 55, 6},
                                     {27, 38.6f, 182, 22, 20},
                                     {28, 44.3f, 36, 16, 0},
                                     {29, 100.3f, 144, 21, 7},
                                     {30, 56.5f, 158, 18, 15},
                                     {31, 50, 29, 9, 4},
                                     {32, 97.5f, 154, 61, 9},
                                     {33, 105.5f, 142, 34, 10},
                                     {34, 109, 182, 93, 8},
                                     {35, 41.6f, 182, 22, 20},
                                     {36, 94.8f, 211, 68, 13},
                                     {37, 85, 91, 21, 6},
                                     {38, 107, 198, 51, 8},
                                     {39, 103.3f, 95, 53, 7},
                                     {40, 4, 1, 1, 0},
                                     {41, 148.2f, 273, 99, 29},
                                     {42, 88.75f, 120, 30, 11},
                                     {43, 132, 263, 66, 18},
                                     {44, 136.1f, 264, 81, 16},
                                     {45, 122.02f, 274, 80, 14},
                                     {46, 136.9f, 292, 64, 22},
                                     {47, 170.4f, 353, 105, 37},
                                     {48, 164, 453, 35, 24},
                                     {49, 122.5f, 334, 50, 34},
                                     {50, 143.3f, 249, 59, 6},
                                     {51, 187.66f, 474, 82, 38},
                                     {52, 166.6f, 325, 89, 24},
                                     {53, 122.02f, 274, 80, 14},
                                     {54, 136.9f, 292, 64, 22},
                                     {55, 201.7f, 460, 123, 40},
                                     {56, 164, 453, 35, 24},
                                     {57, 172.5f, 459, 69, 45},
                                     {58, 178.5f, 398, 83, 11},
                                     {59, 217.46f, 611, 104, 56},
                                     {60, 0, 0, 0, 0},
                                     {61, 156.52f, 173, 173, 0},
                                     {62, 150, 247, 66, 15},
                                     {63, 113.19f, 223, 145, 6},
                                     {64, 157.84f, 164, 160, 0},
                                     {65, 99.04f, 229, 111, 10},
                                     {66, 147.52f, 193, 167, 2},
                                     {67, 119.42f, 238, 121, 9},
                                     {68, 145.96f, 258, 112, 14},
                                     {69, 95.04f, 202, 132, 2},
                                     {70, 131.12f, 195, 143, 4},
                                     {71, 138.28f, 224, 107, 9},
                                     {72, 126.88f, 142, 118, 1},
                                     {73, 104.95f, 148, 64, 8},
                                     {74, 143.96f, 372, 187, 9},
                                     {75, 164.22f, 724, 77, 24},
                                     {76, 88.58f, 149, 58, 6},
                                     {77, 151.37f, 544, 180, 28},
                                     {78, 157.22f, 665, 210, 35},
                                     {79, 156.06f, 747, 240, 39},
                                     {80, 446.04f, 81, 81, 0},
                                     {81, 15, 4, 4, 0}};
// A level added or removed without its row in the table stops the build here.
static_assert(std::size(designed) == LevelScript::levelCount);

// Takes the level as players count it, from 1, and passes on an index from 0. Seeding has to come
// before the script is built, because the filler is drawn while building. The default seed is the
// one that the table was worked out for.
LevelScript build(int level, unsigned seed = 1) {
    seedRandom(seed);
    return LevelScript::wholeLevel(level - 1, view);
}

TEST(LevelScript, EveryLevelHasItsDesignedLengthAndHeadCount) {
    for (const LevelFigures& figures : designed) {
        SCOPED_TRACE(testing::Message() << "level " << figures.level);
        const LevelScript script = build(figures.level);
        // The table gives at most two decimals and the length is a float, hence the small
        // tolerance.
        EXPECT_NEAR(script.getDuration(), figures.seconds, 0.01f);
        EXPECT_EQ(std::ranges::count(listArrivals(script), true, &Arrival::isVisible), figures.heads);
        EXPECT_EQ(std::ssize(script.getGroupCounts()), figures.groups);
        // Counts the groups that can earn a bar, not the kills that they need.
        EXPECT_EQ(std::ranges::count_if(script.getGroupCounts(), [](int kills) { return kills > 0; }),
                  figures.goldBars);
    }
}

// Compares the groups alone, because the lengths and heads of these levels change with the seed.
TEST(LevelScript, TheFillerOfAnUnderSeaLevelDrawsAsManyGroupsWhateverTheSeed) {
    for (const LevelFigures& figures : designed) {
        if (figures.level < 61 || figures.level > 80)
            continue;
        // Seed 1 is left out, as the test above has already compared it with the table.
        for (unsigned seed : {2u, 3u})
            EXPECT_EQ(std::ssize(build(figures.level, seed).getGroupCounts()), figures.groups)
                << "level " << figures.level << ", seed " << seed;
    }
}

TEST(LevelScript, WavesThatNoLevelPlaysHaveTheirDesignedLengthAndHeadCount) {
    struct WaveFigures {
        // The parameter is the delay in seconds before the wave.
        void (WaveBuilder::*wave)(float);
        float seconds; // After the wave's delay.
        int heads;
    };
    constexpr WaveFigures unplayed[] = {{&WaveBuilder::addSingleCrows, 92.8f, 106},
                                        {&WaveBuilder::addWaveShooterCrow, 32.5f, 26},
                                        {&WaveBuilder::addFastSnake, 8, 42},
                                        {&WaveBuilder::addWaveHedgehogAndAligator, 2, 3},
                                        {&WaveBuilder::addWaveGorillaAndSnakeLong, 16, 62}};
    for (const WaveFigures& figures : unplayed) {
        // The address of the row less the start of the array gives its index. This works because
        // the loop takes the row by reference; a copy would lie outside the array.
        SCOPED_TRACE(testing::Message() << "wave " << &figures - unplayed);
        // A new script for each wave, so that lengths and heads do not add up from one wave to the
        // next.
        WaveBuilder script(view);
        (script.*figures.wave)(1);
        // The wave was given a delay of 1, which must lengthen the script by just that: the last
        // wave of the table ends at 17 seconds, 1 and 16.
        EXPECT_NEAR(script.getDuration(), 1 + figures.seconds, 0.01f);
        EXPECT_EQ(std::ranges::count(listArrivals(script), true, &Arrival::isVisible), figures.heads);
    }
}

TEST(LevelScript, OnlyLevelsWithoutABossEndInAWin) {
    // A step holds one of several deeds, and this asks whether it is the win.
    const auto isWin = [](const TimelineStep& step) { return std::holds_alternative<steps::Win>(step.deed); };
    for (int level = 1; level <= LevelScript::levelCount; ++level) {
        const LevelScript script = build(level);
        // The levels 20, 40, 60 and 80 have a boss, and so does the last one, 81, which the
        // division by 20 does not catch.
        const bool hasBoss = level % 20 == 0 || level == LevelScript::levelCount;
        EXPECT_EQ(std::ranges::count_if(script.getSteps(), isWin), hasBoss ? 0 : 1) << "level " << level;
        // Together with the count above, this puts the single win at the very end, so that no step
        // follows it. Taking the last step needs a script that has at least one.
        EXPECT_EQ(isWin(script.getSteps().back()), !hasBoss) << "level " << level;
    }
}

TEST(LevelScript, EveryGoldBarFallsWithTheLastMortalMemberOfItsGroup) {
    for (int level = 1; level <= LevelScript::levelCount; ++level) {
        const LevelScript script = build(level);
        std::map<int, int> mortals;
        // Adds 1 for a visible member and 0 for an invisible leader. A leader still enters its
        // group in the map, but a bar must not wait for its death.
        for (const Arrival& arrival : listArrivals(script))
            mortals[arrival.order.group] += arrival.isVisible;
        for (auto [group, members] : mortals) {
            // Groups are numbered from 1 and the counts are stored from 0. A group number without
            // a count throws here instead of reading past the end.
            const int kills = script.getGroupCounts().at(group - 1);
            // Zero means that the group has no bar. Otherwise the count must match the members
            // exactly: in a group of five, a count of 3 would be reached with two members left,
            // and a count of 6 could not be reached at all.
            EXPECT_TRUE(kills == 0 || kills == members) << "level " << level << ", group " << group;
        }
    }
}

TEST(LevelScript, OnlyUnderSeaLevelsChangeFromPlayToPlay) {
    for (int level = 1; level <= LevelScript::levelCount; ++level) {
        // An exact comparison of floats is right here, since a script without random parts adds up
        // the same numbers in the same order under both seeds. For the under-sea levels the two
        // seeds must give different lengths.
        const bool changes = build(level, 1).getDuration() != build(level, 2).getDuration();
        EXPECT_EQ(changes, level >= 61 && level <= 80) << "level " << level;
    }
}

TEST(LevelScript, ReservedLevelsAreEmptyAndOtherNumbersGiveTheTestLevel) {
    // The first and the last of the reserved numbers, which lie past the last level of the table.
    for (int level : {82, 100})
        EXPECT_TRUE(build(level).getSteps().empty());
    for (int level : {0, 101}) {
        const auto arrivals = listArrivals(build(level));
        // Stops the test if the list is not of this size, since the lines below read its first
        // element.
        ASSERT_EQ(arrivals.size(), 1u);
        EXPECT_EQ(arrivals[0].order.kind, EnemyKind::e_aimingCock);
        // The one enemy of this level is due only after 1000 seconds.
        EXPECT_EQ(arrivals[0].seconds, 1000);
    }
}

} // namespace
} // namespace torvane
