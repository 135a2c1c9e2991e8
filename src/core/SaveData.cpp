#include "core/SaveData.h"

#include "core/SQLManager.h"
#include "engine/base/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace torvane {

namespace {

// The save formats, by what each added.
constexpr int firstFormat = 1;
constexpr int analyticsFormat = 3;
constexpr int underSeaFormat = 4;
constexpr int levelsInFirstFormat = 60;

struct StatGroup {
    std::string_view tookanName;
    std::string_view keyStem;
    SaveData::Stats SaveData::*stats;
};

constexpr StatGroup statGroups[] = {
    {"sabzeGhaba", "sabzeGhabaStat", &SaveData::sabzeGhabaStat},
    {"gholChomagh", "gholChomaghStat", &SaveData::gholChomaghStat},
    {"gholChomaghII", "gholChomaghII", &SaveData::gholChomaghII},
    {"sorkheSavar", "sorkheSavarStat", &SaveData::sorkheSavarStat},
    {"nokBala", "nokBalaStat", &SaveData::nokBalaStat},
    {"nokBalaII", "nokBalaIIStat", &SaveData::nokBalaIIStat},
    {"ghatreTala", "ghatreTalaStat", &SaveData::ghatreTalaStat},
    {"parsia", "parsiaStat", &SaveData::parsiaStat},
    {"parsiaII", "parsiaIIStat", &SaveData::parsiaIIStat},
    {"cheshZagh", "cheshZaghStat", &SaveData::cheshZaghStat},
    {"saba", "sabaStat", &SaveData::sabaStat},
};

struct Wardrobe {
    std::string_view tookanName;
    SaveData::Skins SaveData::*skins;
    SaveSlot<int> SaveData::*currentSkin;
};

constexpr Wardrobe wardrobes[] = {
    {"parsia", &SaveData::parsiaSkinStat, &SaveData::parsiaCurrentSkin},
    {"nokBala", &SaveData::nokBalaSkinStat, &SaveData::nokBalaCurrentSkin},
    {"sorkheSavar", &SaveData::sorkheSavarSkinStat, &SaveData::sorkheSavarCurrentSkin},
    {"gholChomagh", &SaveData::gholChomaghSkinStat, &SaveData::gholChomaghCurrentSkin},
    {"ghatreTala", &SaveData::ghatreTalaSkinStat, &SaveData::ghatreTalaCurrentSkin},
    {"sabzeGhaba", &SaveData::sabzeGhabaSkinStat, &SaveData::sabzeGhabaCurrentSkin},
};

const auto& rowOf(const auto& table, std::string_view tookanName) {
    for (const auto& row : table)
        if (row.tookanName == tookanName)
            return row;
    throw std::out_of_range(fmt::format("nothing is saved for a bird named \"{}\"", tookanName));
}

void loadSince(int format, SQLManager& database, auto&... slots) {
    (database.load(slots, format), ...);
}

/// For a slot that indexes a list: a damaged save must not read beyond it.
void loadIndex(SQLManager& database, SaveSlot<int>& slot, int count) {
    database.load(slot, firstFormat);
    if (slot.value < 0 || slot.value >= count)
        slot.value = 0;
}

void loadLevels(SQLManager& database, SaveData& data) {
    for (SaveSlot<int>& lastWon : data.lastWonLevelZone)
        database.load(lastWon, firstFormat);
    for (int level = 0; level < levelTableSize; ++level)
        for (SaveSlot<int>& star : data.levelStarStat[level])
            database.load(star, level < levelsInFirstFormat ? firstFormat : underSeaFormat);
    database.load(data.lastPlayedZone, firstFormat);
}

void loadTookans(SQLManager& database, SaveData& data) {
    for (int stat = 0; stat < statsPerTookan; ++stat)
        for (const StatGroup& group : statGroups)
            database.load((data.*group.stats)[stat], firstFormat);
    for (int skin = 0; skin < skinsPerTookan; ++skin)
        for (const char* name : {"parsia", "nokBala", "gholChomagh", "sorkheSavar", "ghatreTala", "sabzeGhaba"})
            database.load(data.skinsOf(name)[skin], firstFormat);
    for (const Wardrobe& wardrobe : wardrobes)
        loadIndex(database, data.*wardrobe.currentSkin, skinsPerTookan);
}

/// The stars counter is a sum of the star records. A save torn between them by a crash (before each action was
/// written at once) kept the one and not the other, and a zone could then stay shut for good.
void mendStars(SQLManager& database, SaveData& data) {
    int earned = 0;
    for (const auto& level : data.levelStarStat)
        earned += static_cast<int>(std::ranges::count_if(level, [](int star) { return star != e_starNotEarned; }));
    if (data.stars.value == earned)
        return;
    logWarning("The save counted {} stars where its levels hold {}; the count is mended", data.stars.value, earned);
    data.stars.value = earned;
    database.save(data.stars);
}

} // namespace

SaveData::Stats& SaveData::statsOf(std::string_view tookanName) {
    return this->*rowOf(statGroups, tookanName).stats;
}

SaveData::Skins& SaveData::skinsOf(std::string_view tookanName) {
    return this->*rowOf(wardrobes, tookanName).skins;
}

SaveSlot<int>& SaveData::currentSkinOf(std::string_view tookanName) {
    return this->*rowOf(wardrobes, tookanName).currentSkin;
}

SaveSlot<int>& SaveData::stockOf(PowerUpCode code) {
    switch (code) {
    case PowerUpCode::e_doubleCoin:
        return doubleCoinNumber;
    case PowerUpCode::e_superTookan:
        return superTookanNumber;
    case PowerUpCode::e_magnet:
        return magnetNumber;
    case PowerUpCode::e_invulnerable:
        return invulnerableNumber;
    case PowerUpCode::e_slowMotion:
        return slowMotionNumber;
    }
    throw std::out_of_range(fmt::format("no power-up has the code {}", static_cast<int>(code)));
}

void SaveData::initFormattedSlots() {
    for (int zone = 0; zone < zoneCount; ++zone) {
        lastWonLevelZone[zone] = {fmt::format("lastWonLevelZone{}", zone), -1};
        zoneUnlockStat[zone] = {fmt::format("zoneUnlockStat{}", zone), zone == 0 ? e_zoneOpen : e_zoneLocked};
    }
    for (const StatGroup& group : statGroups)
        for (int stat = 0; stat < statsPerTookan; ++stat)
            (this->*group.stats)[stat] = {fmt::format("{}{}", group.keyStem, stat + 1), 0};
    for (const Wardrobe& wardrobe : wardrobes)
        for (int skin = 0; skin < skinsPerTookan; ++skin)
            (this->*wardrobe.skins)[skin] = {fmt::format("{}SkinStat{}", wardrobe.tookanName, skin), skin == 0};
    for (int level = 0; level < levelTableSize; ++level)
        for (int star = 0; star < starsPerLevel; ++star)
            levelStarStat[level][star] = {fmt::format("levelStarStat-{}-{}", level, star), e_starNotEarned};
}

void SaveData::load(SQLManager& database) {
    // A first start writes some four hundred rows: together they reach the disk once.
    const SQLManager::Transaction transaction(database);
    database.checkVersion();

    loadIndex(database, currentLanguage, e_arabic + 1);
    loadSince(analyticsFormat, database, lastSessionVersion);
    loadLevels(database, *this);
    loadTookans(database, *this);
    loadSince(firstFormat, database, currentTutorialLevel, lastUpgradedStatTutorial, isMusicSoundOn, isSfxSoundOn,
              musicVolume, sfxVolume, controlSensivity, coins, feather, stars, gameStartTime, lastDayOfDailyReward,
              hasRatedGame, totalNumberOfGames, totalNumberOfLoses, totalNumberOfUniqueWins, totalNumberOfWinsAndLoses,
              shopCoins, dailyRewardCoins, adRewardCoins, levelBonusCoins, enemyCoins);
    loadSince(analyticsFormat, database, numberOfPurchases);
    loadSince(firstFormat, database, upgradeSpentCoins, skinSpentCoins);
    loadPowerUpStock(database);
    for (SaveSlot<int>& zoneState : zoneUnlockStat)
        database.load(zoneState, firstFormat);
    loadSince(firstFormat, database, isMainFirstTime, hasShownIntro, isUpgradeFirstTime, hasShownUpgradeHint);
    loadSince(underSeaFormat, database, lastMemoryLevelUnlocked);
    mendStars(database, *this);

    database.updateVersion(SQLManager::currentVersion);
}

void SaveData::loadPowerUpStock(SQLManager& database) {
    loadSince(firstFormat, database, magnetNumber, superTookanNumber, doubleCoinNumber, slowMotionNumber,
              invulnerableNumber);
}

} // namespace torvane
