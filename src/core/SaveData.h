#pragma once

#include "core/GameTypes.h"
#include "core/SaveSlot.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace torvane {

class SQLManager;

/// The save record: every setting and counter that survives a restart. Whoever changes a slot saves it at once.
struct SaveData {
    /// Upgrade levels of a bird's stats; index 0 is stat 1.
    using Stats = std::array<SaveSlot<int>, statsPerTookan>;
    /// 1 for each skin a bird owns. The spare last slot has no key and is never stored.
    using Skins = std::array<SaveSlot<int>, skinsPerTookan + 1>;
    using PerZone = std::array<SaveSlot<int>, zoneCount>;

    /// A `GameLanguage`.
    SaveSlot<int> currentLanguage{"currentLanguage", e_english};
    /// A `StarState` by overall level index and star.
    std::array<std::array<SaveSlot<int>, starsPerLevel>, levelTableSize> levelStarStat;

    Stats sabzeGhabaStat, gholChomaghStat, gholChomaghII, sorkheSavarStat, nokBalaStat, nokBalaIIStat, ghatreTalaStat,
        parsiaStat, parsiaIIStat, cheshZaghStat, sabaStat;
    Skins parsiaSkinStat, nokBalaSkinStat, sorkheSavarSkinStat, gholChomaghSkinStat, ghatreTalaSkinStat,
        sabzeGhabaSkinStat;
    SaveSlot<int> parsiaCurrentSkin{"parsiaCurrentSkin"};
    SaveSlot<int> nokBalaCurrentSkin{"nokBalaCurrentSkin"};
    SaveSlot<int> sorkheSavarCurrentSkin{"sorkheSavarCurrentSkin"};
    SaveSlot<int> gholChomaghCurrentSkin{"gholChomaghCurrentSkin"};
    SaveSlot<int> ghatreTalaCurrentSkin{"ghatreTalaCurrentSkin"};
    SaveSlot<int> sabzeGhabaCurrentSkin{"sabzeGhabaCurrentSkin"};

    SaveSlot<bool> isMusicSoundOn{"isMusicSoundOn", true};
    SaveSlot<bool> isSfxSoundOn{"isSfxSoundOn", true};
    SaveSlot<float> musicVolume{"musicVolume", 1.0f};
    SaveSlot<float> sfxVolume{"sfxVolume", 1.0f};
    /// In percent.
    SaveSlot<float> controlSensivity{"controlSensivity", 50.0f};

    SaveSlot<int> coins{"coins"};
    SaveSlot<int> feather{"feather"};
    SaveSlot<int> stars{"stars"};

    // Where the coins came from and went, for analytics.
    SaveSlot<int> shopCoins{"shopCoins"};
    SaveSlot<int> dailyRewardCoins{"dailyRewardCoins"};
    SaveSlot<int> adRewardCoins{"adRewardCoins"};
    SaveSlot<int> levelBonusCoins{"levelBonusCoins"};
    SaveSlot<int> enemyCoins{"enemyCoins"};
    SaveSlot<int> numberOfPurchases{"numberOfPurchases"};
    SaveSlot<int> upgradeSpentCoins{"upgradeSpentCoins"};
    SaveSlot<int> skinSpentCoins{"skinSpentCoins"};

    /// One more than the highest level index won.
    SaveSlot<int> currentTutorialLevel{"currentTutorialLevel"};
    /// The stat (1 to 3) last upgraded under the tutorial's hand.
    SaveSlot<int> lastUpgradedStatTutorial{"lastUpgradedStatTutorial"};

    SaveSlot<int> magnetNumber{"magnetNumber"};
    SaveSlot<int> superTookanNumber{"superTookanNumber"};
    SaveSlot<int> doubleCoinNumber{"doubleCoinNumber"};
    SaveSlot<int> slowMotionNumber{"slowMotionNumber"};
    SaveSlot<int> invulnerableNumber{"invulnerableNumber"};

    SaveSlot<int> lastSessionVersion{"lastSessionVersion", -1};
    /// The first start on this device, in seconds since 1970.
    SaveSlot<std::int64_t> gameStartTime{"gameStartTime"};
    SaveSlot<int> lastDayOfDailyReward{"lastDayOfDailyReward", -1};
    SaveSlot<bool> hasRatedGame{"hasRatedGame"};

    SaveSlot<int> totalNumberOfGames{"totalNumberOfGames"};
    SaveSlot<int> totalNumberOfLoses{"totalNumberOfLoses"};
    SaveSlot<int> totalNumberOfUniqueWins{"totalNumberOfUniqueWins"};
    SaveSlot<int> totalNumberOfWinsAndLoses{"totalNumberOfWinsAndLoses"};

    /// A `ZoneState` by zone.
    PerZone zoneUnlockStat;
    SaveSlot<int> lastPlayedZone{"lastPlayedZone"};
    /// The highest level won in each zone, counted from 0 within it; -1 for none.
    PerZone lastWonLevelZone;

    SaveSlot<bool> isMainFirstTime{"isMainFirstTime", true};
    SaveSlot<bool> hasShownIntro{"hasShownIntro"};
    SaveSlot<bool> isUpgradeFirstTime{"isUpgradeFirstTime", true};
    SaveSlot<bool> hasShownUpgradeHint{"hasShownUpgradeHint"};
    SaveSlot<int> lastMemoryLevelUnlocked{"lastMemoryLevelUnlocked"};

    /// The slots of a bird by its name ("parsia"). A name without such slots throws `std::out_of_range`.
    /// Stats also exist for "gholChomaghII", "nokBalaII", "parsiaII", "cheshZagh" and "saba".
    Stats& statsOf(std::string_view tookanName);
    Skins& skinsOf(std::string_view tookanName);
    SaveSlot<int>& currentSkinOf(std::string_view tookanName);

    /// How many power-ups of a kind are in stock.
    SaveSlot<int>& stockOf(PowerUpCode code);

    /// Gives the slots of the arrays their keys and defaults.
    void initFormattedSlots();
    /// Loads every keyed slot, and brings an older save up to the present format.
    void load(SQLManager& database);
    void loadPowerUpStock(SQLManager& database);

    bool operator==(const SaveData&) const = default;
};

} // namespace torvane
