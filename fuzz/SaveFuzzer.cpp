// The saved game: whatever the file holds, the game starts, and every value it goes on to use is in range.

#include "Fuzzing.h"
#include "core/GameTypes.h"
#include "core/SQLManager.h"
#include "core/SaveData.h"
#include "engine/files/Files.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <numeric>

namespace {

using namespace torvane;

constexpr int most = std::numeric_limits<int>::max();
constexpr const char* birds[] = {"parsia", "nokBala", "sorkheSavar", "gholChomagh", "ghatreTala", "sabzeGhaba"};

/// Stops the run on a value that the game could not use.
template <class T>
void expectWithin(const SaveSlot<T>& slot, T low, T high) {
    if (slot.value >= low && slot.value <= high)
        return;
    std::fprintf(stderr, "%s is %s, not within %s to %s\n", slot.key.c_str(), toStoredText(slot.value).c_str(),
                 toStoredText(low).c_str(), toStoredText(high).c_str());
    std::abort();
}

/// The indices and states that the screens look things up by.
void expectKnownIndicesAndStates(SaveData& save) {
    expectWithin(save.currentLanguage, int{e_english}, int{e_arabic});
    expectWithin(save.lastPlayedZone, 0, zoneCount - 1);
    for (const auto& level : save.levelStarStat)
        for (const SaveSlot<int>& star : level)
            expectWithin(star, int{e_starNotEarned}, int{e_starJustEarned});
    for (int zone = 0; zone < zoneCount; ++zone) {
        expectWithin(save.zoneUnlockStat[zone], int{e_zoneLocked}, int{e_zoneJustUnlocked});
        expectWithin(save.lastWonLevelZone[zone], -1, levelsPerZone[zone] - 1);
    }
    for (const char* bird : birds) {
        expectWithin(save.currentSkinOf(bird), 0, skinsPerTookan - 1);
        for (int skin = 0; skin < skinsPerTookan; ++skin)
            expectWithin(save.skinsOf(bird)[skin], 0, 1);
    }
}

/// The levels of progress, which the screens compare and count on from.
void expectProgressWithinTheGame(SaveData& save) {
    for (const char* bird : birds) {
        // A bird still to be unlocked holds the locked level in every stat.
        const SaveData::Stats& stats = save.statsOf(bird);
        if (isLockedBird(stats))
            continue;
        for (int stat = 0; stat < statsPerTookan; ++stat)
            expectWithin(stats[stat], 0, lastStatLevels[stat]);
    }
    expectWithin(save.currentTutorialLevel, 0, std::accumulate(levelsPerZone.begin(), levelsPerZone.end(), 0));
    expectWithin(save.lastUpgradedStatTutorial, 0, statsPerTookan);
    expectWithin(save.lastMemoryLevelUnlocked, 0, memoryLevelCount);
    expectWithin(save.stars, 0, levelTableSize * starsPerLevel);
    expectWithin(save.lastDayOfDailyReward, -1, most);
    expectWithin(save.lastSessionVersion, -1, most);
    expectWithin(save.gameStartTime, std::int64_t{0}, std::numeric_limits<std::int64_t>::max());
}

/// What is added to, and shown.
void expectNoNegativeCounts(SaveData& save) {
    for (const SaveSlot<int>* counter :
         {&save.coins, &save.feather, &save.shopCoins, &save.dailyRewardCoins, &save.adRewardCoins,
          &save.levelBonusCoins, &save.enemyCoins, &save.numberOfPurchases, &save.upgradeSpentCoins,
          &save.skinSpentCoins, &save.totalNumberOfGames, &save.totalNumberOfLoses, &save.totalNumberOfUniqueWins,
          &save.totalNumberOfWinsAndLoses})
        expectWithin(*counter, 0, most);
    for (const PowerUpCode code : allPowerUps)
        expectWithin(save.stockOf(code), 0, most);
}

void expectSettingsWithinTheirSliders(const SaveData& save) {
    expectWithin(save.musicVolume, 0.0f, 1.0f);
    expectWithin(save.sfxVolume, 0.0f, 1.0f);
    expectWithin(save.controlSensivity, 0.0f, 100.0f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    files::setWritablePath(fuzzing::scratchFolder().string());
    std::filesystem::remove(fuzzing::scratchFolder() / "MyDatabase.db3-journal");
    fuzzing::writeScratchFile("MyDatabase.db3", fuzzing::asText(data, size));

    SaveData save;
    save.initFormattedSlots();
    {
        SQLManager database(false);
        save.load(database);
        expectKnownIndicesAndStates(save);
        expectProgressWithinTheGame(save);
        expectNoNegativeCounts(save);
        expectSettingsWithinTheirSliders(save);
        // The power-up tray reads the stock again before a level.
        save.loadPowerUpStock(database);
        expectNoNegativeCounts(save);
    }
    // A damaged input is set aside beside the save; the next input must not find it.
    for (const auto& entry : std::filesystem::directory_iterator(fuzzing::scratchFolder()))
        if (entry.path().filename().string().starts_with("MyDatabase.db3.damaged-"))
            std::filesystem::remove(entry.path());
    return 0;
}
