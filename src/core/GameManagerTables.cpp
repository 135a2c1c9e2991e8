// The tables that fix the game's balance and progression, and the numbering of its levels.

#include "core/GameManager.h"

#include <numeric>

namespace torvane {

namespace {

// Squads and skins both use these constants, so a misspelt name stops the build instead of making
// a squad bird that has no skins.
constexpr const char* parsia = "parsia";
constexpr const char* nokBala = "nokBala";
constexpr const char* sorkheSavar = "sorkheSavar";
constexpr const char* gholChomagh = "gholChomagh";
constexpr const char* sabzeGhaba = "sabzeGhaba";
constexpr const char* ghatreTala = "ghatreTala";

// Only `isNumberedInOrder` reads `index`; `initTables` goes by a row's position and copies the
// other fields.
struct LevelRow {
    int index;
    float difficultyDivisor;
    int twoStarCoins;
    /// With 0, every win earns three stars.
    int threeStarCoins;
    // A list of fewer than three names leaves null pointers at the end, which `initTables` skips.
    std::array<const char*, 3> squad;
};

// A row's position is its overall level. A row added in the middle moves every later level, and
// the level counts of the zones have to move with it.
constexpr LevelRow playedLevels[] = {
    // Meadow
    {0, 0.5f, 80, 0, {parsia}},
    {1, 1, 100, 0, {nokBala}},
    {2, 0.5f, 120, 0, {ghatreTala}},
    {3, 1, 140, 170, {parsia, nokBala, ghatreTala}},
    {4, 1, 200, 260, {parsia, nokBala, ghatreTala}},
    {5, 1, 200, 240, {nokBala}},
    {6, 1, 80, 120, {gholChomagh}},
    {7, 1, 80, 120, {sabzeGhaba}},
    {8, 1, 210, 270, {gholChomagh, sabzeGhaba, nokBala}},
    {9, 1, 45, 55, {sorkheSavar}},
    {10, 1, 120, 160, {parsia}},
    {11, 2, 320, 400, {ghatreTala, gholChomagh, sabzeGhaba}},
    {12, 1.7f, 300, 350, {sorkheSavar, parsia, nokBala}},
    {13, 1.5f, 160, 200, {gholChomagh}},
    {14, 2.3f, 240, 280, {parsia}},
    {15, 3.5f, 210, 250, {gholChomagh, nokBala, sabzeGhaba}},
    {16, 2, 480, 550, {sorkheSavar, nokBala, gholChomagh}},
    {17, 1, 150, 190, {sorkheSavar}},
    {18, 1.7f, 380, 470, {ghatreTala, nokBala, sabzeGhaba}},
    {19, 0.8f, 1000, 0, {sabzeGhaba}},
    // Jungle
    {20, 2.2f, 180, 220, {sorkheSavar}},
    {21, 2.2f, 170, 210, {nokBala}},
    {22, 1.6f, 600, 680, {ghatreTala, nokBala, parsia}},
    {23, 1.3f, 80, 120, {ghatreTala}},
    {24, 1.3f, 300, 350, {parsia}},
    {25, 1.1f, 480, 550, {gholChomagh, nokBala, sabzeGhaba}},
    {26, 2.7f, 150, 190, {sabzeGhaba}},
    {27, 3.6f, 80, 110, {sorkheSavar}},
    {28, 3, 590, 670, {sorkheSavar, parsia, sabzeGhaba}},
    {29, 2, 360, 440, {parsia}},
    {30, 1.4f, 220, 260, {gholChomagh}},
    {31, 3, 600, 680, {sorkheSavar, ghatreTala, sabzeGhaba}},
    {32, 4, 520, 590, {parsia, nokBala, sabzeGhaba}},
    {33, 4, 720, 820, {parsia, nokBala, ghatreTala}},
    {34, 5, 300, 350, {gholChomagh}},
    {35, 2.4f, 730, 830, {ghatreTala, nokBala, sabzeGhaba}},
    {36, 4.5f, 490, 560, {parsia, gholChomagh, ghatreTala}},
    {37, 3.2f, 700, 790, {gholChomagh, nokBala, sabzeGhaba}},
    {38, 3, 640, 720, {parsia, nokBala, gholChomagh}},
    {39, 3, 2000, 0, {parsia}},
    // Sea
    {40, 5, 830, 950, {sorkheSavar, ghatreTala, gholChomagh}},
    {41, 7, 450, 520, {gholChomagh, nokBala, sorkheSavar}},
    {42, 7, 750, 850, {parsia, ghatreTala, sabzeGhaba}},
    {43, 4, 1000, 1200, {parsia, sorkheSavar, sabzeGhaba}},
    {44, 5.5f, 850, 1000, {parsia, nokBala, sabzeGhaba}},
    {45, 4.5f, 1350, 1600, {sorkheSavar, nokBala, sabzeGhaba}},
    {46, 5, 1450, 1750, {gholChomagh, nokBala, ghatreTala}},
    {47, 6, 800, 980, {parsia, nokBala, sabzeGhaba}},
    {48, 6, 900, 1050, {parsia, gholChomagh, sorkheSavar}},
    {49, 5, 1450, 1700, {ghatreTala, nokBala, sabzeGhaba}},
    {50, 5, 1750, 2080, {parsia, nokBala, sabzeGhaba}},
    {51, 6.5f, 1250, 1460, {parsia, gholChomagh, sabzeGhaba}},
    {52, 10, 900, 1070, {parsia, sorkheSavar, sabzeGhaba}},
    {53, 10, 1350, 1600, {parsia, nokBala, ghatreTala}},
    {54, 10, 1600, 1900, {sorkheSavar, nokBala, sabzeGhaba}},
    {55, 15, 1000, 1200, {parsia, nokBala, sabzeGhaba}},
    {56, 10, 1350, 1600, {parsia, nokBala, sabzeGhaba}},
    {57, 10.5f, 2400, 2800, {parsia, gholChomagh, ghatreTala}},
    {58, 10, 3000, 3500, {gholChomagh, nokBala, sorkheSavar}},
    {59, 10, 5000, 0, {parsia, gholChomagh, ghatreTala}},
    // Under the sea
    {60, 40, 580, 680, {parsia, sabzeGhaba, ghatreTala}},
    {61, 40, 760, 880, {gholChomagh, nokBala, sorkheSavar}},
    {62, 40, 660, 760, {sabzeGhaba}},
    {63, 40, 940, 1120, {nokBala, gholChomagh, parsia}},
    {64, 40, 660, 800, {sorkheSavar}},
    {65, 40, 940, 1140, {ghatreTala, sabzeGhaba, gholChomagh}},
    {66, 40, 660, 800, {nokBala}},
    {67, 50, 1200, 1500, {sabzeGhaba, parsia, gholChomagh}},
    {68, 50, 660, 800, {gholChomagh}},
    {69, 50, 720, 880, {sorkheSavar, nokBala, ghatreTala}},
    {70, 60, 900, 1100, {parsia, nokBala, sabzeGhaba}},
    {71, 60, 840, 1000, {gholChomagh, sorkheSavar, parsia}},
    {72, 60, 600, 700, {ghatreTala}},
    {73, 60, 1060, 1280, {sorkheSavar, parsia, sabzeGhaba}},
    {74, 60, 1400, 2000, {nokBala, gholChomagh, sorkheSavar}},
    {75, 60, 600, 720, {parsia}},
    {76, 80, 1400, 2000, {sorkheSavar, nokBala, ghatreTala}},
    {77, 80, 1600, 2400, {sabzeGhaba, gholChomagh, sorkheSavar}},
    {78, 80, 1800, 2600, {parsia, nokBala, ghatreTala}},
    {79, 60, 10000, 0, {gholChomagh, nokBala, parsia}},
    // Boss rush
    {80, 20, 10000, 0, {parsia}},
};

/// Fills the rows beyond the last level.
constexpr LevelRow spareLevel{0, 10, 10, 20, {parsia, nokBala, ghatreTala}};

// Levels count from 0, so 0, 1 and 2 lie below this bound and get `levelStartsInGame` set.
constexpr int firstLevelWithUpgrades = 3;
constexpr int firstLevelWithPowerUps = 5;
constexpr int secondSkinPrice = 50000;

// Compares each row's `index` with a running count from 0, so a gap, a repeat or a swap gives
// false.
constexpr bool isNumberedInOrder() {
    int expected = 0;
    for (const LevelRow& row : playedLevels)
        if (row.index != expected++)
            return false;
    return true;
}
// Guards the lookup by position in `initTables`: a row out of order would hand its values to
// another level.
static_assert(isNumberedInOrder());

} // namespace

// Fills every per-level table and then the skins. Squad names are appended to what `levelSquads`
// already holds, so a second call would list each bird twice; the other tables are simply
// overwritten.
void GameManager::initTables() {
    for (int level = 0; level < levelTableSize; ++level) {
        // Levels 0 to 80 take their own rows, and 81 to 99 all share the spare one.
        const LevelRow& row = level < std::ssize(playedLevels) ? playedLevels[level] : spareLevel;
        levelDifficultyDivisors[level] = row.difficultyDivisor;
        levelCoinThresholds[level] = {row.twoStarCoins, row.threeStarCoins};
        for (const char* tookanName : row.squad)
            if (tookanName)
                levelSquads[level].emplace_back(tookanName);
        levelStartsInGame[level] = level < firstLevelWithUpgrades;
        levelPowerUpsEnabled[level] = level >= firstLevelWithPowerUps;
        levelReturnButtonEnabled[level] = true;
    }

    // Each skin pairs its price with its name, and the one that costs 0 comes first.
    tookanSkins = {
        {parsia, {{0, "soldier_level0"}, {secondSkinPrice, "soldier_level0_variation"}}},
        {nokBala, {{0, "enginier_level0"}, {secondSkinPrice, "enginier_level1"}}},
        {sorkheSavar, {{0, "sniper_level0"}, {secondSkinPrice, "sniper_level1"}}},
        {ghatreTala, {{0, "rifleman_level0"}, {secondSkinPrice, "rifleman_level1"}}},
        {gholChomagh, {{0, "tank_level1"}, {secondSkinPrice, "tank_level1_variation"}}},
        {sabzeGhaba, {{0, "medic_level0"}, {secondSkinPrice, "medic_level1"}}},
    };
}

// Takes off whole zones until the rest fits into one. With counts of 20, 20, 20, 20, 0 and 1,
// level 45 becomes 25 and then 5, which is below 20, so the zone is 2.
int GameManager::zoneOfLevel(int overallLevel) const {
    int zone = 0;
    // A zone without levels is passed over: level 80 reaches zone 4 with 0 left, and 0 >= 0 moves
    // it on to zone 5. The bound is tested before the count is read, so a level past the last one
    // gives the number of zones.
    while (zone < std::ssize(zoneLevelCounts) && overallLevel >= zoneLevelCounts[zone])
        overallLevel -= zoneLevelCounts[zone++];
    return zone;
}

// Subtracts the overall number of the zone's first level: 45 lies in zone 2, which starts at 40,
// so the answer is 5.
int GameManager::localLevelOf(int overallLevel) const {
    return overallLevel - overallLevelOf(0, zoneOfLevel(overallLevel));
}

// Adds the counts of all earlier zones: local level 5 of zone 2 gives 5 + 20 + 20 = 45. `zone`
// must lie between 0 and the number of zones, or the sum runs outside the counts.
int GameManager::overallLevelOf(int localLevel, int zone) const {
    return std::accumulate(zoneLevelCounts.begin(), zoneLevelCounts.begin() + zone, localLevel);
}

int GameManager::starsFor(int overallLevel, int coins) const {
    const auto [twoStarCoins, threeStarCoins] = levelCoinThresholds.at(overallLevel);
    // Tested first, because a three-star threshold of 0 lies below the two-star one: level 0 asks
    // 80 coins for two stars, yet a win with 10 earns three.
    if (coins >= threeStarCoins)
        return 3;
    return coins >= twoStarCoins ? 2 : 1;
}

} // namespace torvane
