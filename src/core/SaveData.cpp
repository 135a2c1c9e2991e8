#include "core/SaveData.h"

#include "core/SQLManager.h"
#include "engine/base/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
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
        database.load(data.*wardrobe.currentSkin, firstFormat);
}

/// What the game can do with a slot's value. A save may hold anything: a number beyond these ends is taken as the
/// nearer end, while a state or an index that the game does not know is taken as its fallback.
template <class T>
struct Range {
    T low;
    T high;
    std::optional<T> fallback;

    void mend(T& value) const {
        if (value < low || value > high)
            value = fallback.value_or(std::clamp(value, low, high));
    }
};

constexpr int most = std::numeric_limits<int>::max();
constexpr Range<int> nonNegative{0, most, {}};

constexpr Range<int> between(int low, int high) {
    return {low, high, {}};
}

/// The first of a list is the fallback.
constexpr Range<int> indexBelow(int size) {
    return {0, size - 1, 0};
}

constexpr Range<int> state(int last, int fallback) {
    return {0, last, fallback};
}

/// The power-up stock, which is also read again on its own.
void forEachStockRange(SaveData& data, const auto& visit) {
    for (const PowerUpCode code : allPowerUps)
        visit(data.stockOf(code), nonNegative);
}

/// Every slot whose value the game uses as a number, an index or a state, with the values it can take.
void forEachRange(SaveData& data, const auto& visit) {
    visit(data.currentLanguage, indexBelow(e_arabic + 1));
    for (auto& level : data.levelStarStat)
        for (SaveSlot<int>& star : level)
            visit(star, state(e_starJustEarned, e_starNotEarned));
    // The spare stat groups are kept as they are: nothing uses them.
    for (const Wardrobe& wardrobe : wardrobes) {
        // A bird whose every stat level is the locked level is still to be unlocked, and stays so.
        SaveData::Stats& stats = data.statsOf(wardrobe.tookanName);
        if (!isLockedBird(stats))
            for (int stat = 0; stat < statsPerTookan; ++stat)
                visit(stats[stat], between(0, lastStatLevels[stat]));
        for (int skin = 0; skin < skinsPerTookan; ++skin)
            visit((data.*wardrobe.skins)[skin], between(0, 1));
        visit(data.*wardrobe.currentSkin, indexBelow(skinsPerTookan));
    }
    visit(data.musicVolume, Range<float>{0, 1, {}});
    visit(data.sfxVolume, Range<float>{0, 1, {}});
    visit(data.controlSensivity, Range<float>{0, 100, {}});

    for (SaveSlot<int>* counter :
         {&data.coins, &data.feather, &data.shopCoins, &data.dailyRewardCoins, &data.adRewardCoins,
          &data.levelBonusCoins, &data.enemyCoins, &data.numberOfPurchases, &data.upgradeSpentCoins,
          &data.skinSpentCoins, &data.totalNumberOfGames, &data.totalNumberOfLoses, &data.totalNumberOfUniqueWins,
          &data.totalNumberOfWinsAndLoses})
        visit(*counter, nonNegative);
    forEachStockRange(data, visit);
    visit(data.stars, between(0, levelTableSize * starsPerLevel));

    const int levelsInPlay = std::accumulate(levelsPerZone.begin(), levelsPerZone.end(), 0);
    visit(data.currentTutorialLevel, between(0, levelsInPlay));
    visit(data.lastUpgradedStatTutorial, between(0, statsPerTookan));
    visit(data.lastSessionVersion, between(-1, most));
    visit(data.gameStartTime, Range<std::int64_t>{0, std::numeric_limits<std::int64_t>::max(), {}});
    visit(data.lastDayOfDailyReward, between(-1, most));

    for (int zone = 0; zone < zoneCount; ++zone) {
        visit(data.zoneUnlockStat[zone], state(e_zoneJustUnlocked, zone == 0 ? e_zoneOpen : e_zoneLocked));
        visit(data.lastWonLevelZone[zone], between(-1, levelsPerZone[zone] - 1));
    }
    visit(data.lastPlayedZone, indexBelow(zoneCount));
    visit(data.lastMemoryLevelUnlocked, between(0, memoryLevelCount));
}

/// Brings a slot's value into its range. The file keeps what it holds until the game changes the value.
constexpr auto mendInMemory = [](auto& slot, const auto& range) { range.mend(slot.value); };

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

    database.load(currentLanguage, firstFormat);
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
    forEachRange(*this, mendInMemory);
    // Counted after the star records are in range, so that a record the game cannot show is not counted.
    mendStars(database, *this);

    database.updateVersion(SQLManager::currentVersion);
}

void SaveData::loadPowerUpStock(SQLManager& database) {
    loadSince(firstFormat, database, magnetNumber, superTookanNumber, doubleCoinNumber, slowMotionNumber,
              invulnerableNumber);
    forEachStockRange(*this, mendInMemory);
}

} // namespace torvane
