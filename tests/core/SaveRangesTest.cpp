/*
 * Checks, entry by entry of a table, what a load makes of stored numbers just below, at and just
 * above their permitted range. An entry pairs slots of a SaveData with their ranges; from these,
 * storedAt gives the number to write into the file and loadedAt the number expected in memory. The
 * test writes the rows, loads them through an SQLManager and then compares the slots with the
 * expectation and the file with what was written. The fixture sets the writable path to the folder
 * of that file before a database is made.
 */
#include "core/SQLManager.h"
#include "core/SaveData.h"
#include "engine/files/Files.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <variant>
#include <vector>

namespace torvane {
namespace {

constexpr int most = std::numeric_limits<int>::max();
// The names by which statsOf, skinsOf and currentSkinOf are asked for a bird. A bird missing here
// has its stats and skins left out of the test.
constexpr const char* birds[] = {"parsia", "nokBala", "sorkheSavar", "gholChomagh", "ghatreTala", "sabzeGhaba"};

/// A slot that the load brings into a range: a value beyond its ends becomes the fallback, or without one the nearer
/// end.
template <class T>
struct Ranged {
    // Points into the SaveData that the entry was given, and its value is read after the load, so
    // that SaveData must outlive the range and stay in place.
    SaveSlot<T>* slot;
    T low;
    T high;
    std::optional<T> fallback;
};

using AnyRanged = std::variant<Ranged<int>, Ranged<float>, Ranged<std::int64_t>>;
using Slots = std::vector<AnyRanged>;

// The type is deduced from the slot alone. Without type_identity_t, the int literals of
// within(data.musicVolume, 0, 1) would compete with the slot's own type and the call would not
// compile.
template <class T>
AnyRanged within(SaveSlot<T>& slot, std::type_identity_t<T> low, std::type_identity_t<T> high,
                 std::optional<std::type_identity_t<T>> fallback = {}) {
    return Ranged<T>{&slot, low, high, fallback};
}

/// What is stored in each slot: a value just below its range, each of its ends, and a value just above it.
enum class Place { below, low, high, above };
constexpr Place places[] = {Place::below, Place::low, Place::high, Place::above};
// Indexed by the number of the Place, so the order must follow the enumerators.
constexpr const char* placeNames[] = {"below", "at the low end", "at the high end", "above"};

template <class T>
constexpr T step = 1;
// A volume runs from 0 to 1, so -0.5 and 1.5 are tried, both of which a float holds exactly.
template <>
constexpr float step<float> = 0.5f;

/// Nothing lies above the largest number of the slot's type.
template <class T>
std::optional<T> storedAt(const Ranged<T>& range, Place place) {
    switch (place) {
    case Place::below:
        // A low end must not be the smallest number of its type, as there is no guard here like
        // the one for the high end.
        return range.low - step<T>;
    case Place::low:
        return range.low;
    case Place::high:
        return range.high;
    case Place::above:
        // Adding a step to the largest int would overflow, which is undefined for signed numbers.
        // With nothing returned, the test neither stores nor checks the slot.
        if (range.high == std::numeric_limits<T>::max())
            return std::nullopt;
        return range.high + step<T>;
    }
    return std::nullopt;
}

// The ends load as they are. Beyond them a fallback goes before the nearer end: a music volume of
// 1.5 loads as 1, but a last played zone one past the end loads as 0, not as the last zone.
template <class T>
T loadedAt(const Ranged<T>& range, Place place) {
    switch (place) {
    case Place::below:
        return range.fallback.value_or(range.low);
    case Place::low:
        return range.low;
    case Place::high:
        return range.high;
    case Place::above:
        return range.fallback.value_or(range.high);
    }
    return {};
}

/// One entry of the load's table of ranges: the slots that it covers in a record, and what else the save needs to
/// hold for its values to be seen.
struct Entry {
    const char* name;
    std::function<Slots(SaveData&)> slots;
    // These rows are laid down first, so a slot of the entry with the same key replaces its row.
    // Entries that give no function get no extra rows.
    std::function<Rows(const SaveData&, Place)> alongside = [](const SaveData&, Place) { return Rows{}; };
};

// One stat is tried at a time because -1 in all three stats of a bird marks it as still locked and
// is kept. A lone -1 is a stray and loads as 0, which is what the range says.
Slots eachStat(SaveData& data, int stat) {
    Slots slots;
    for (const char* bird : birds)
        slots.push_back(within(data.statsOf(bird)[stat], 0, lastStatLevels[stat]));
    return slots;
}

// The same table as the load's, written out on its own, so that a range dropped there, or changed, fails here.
const Entry entries[] = {
    {"the language", [](SaveData& data) { return Slots{within(data.currentLanguage, e_english, e_arabic, 0)}; }},
    {"the stars of each level",
     [](SaveData& data) {
         Slots slots;
         for (auto& level : data.levelStarStat)
             for (SaveSlot<int>& star : level)
                 slots.push_back(within(star, e_starNotEarned, e_starJustEarned, int{e_starNotEarned}));
         return slots;
     },
     // With the counter that the records make.
     [](const SaveData&, Place place) {
         // Only at the high end do the stars load as earned. At the other places each loads as not
         // earned, by value or by fallback, so the matching count is 0.
         return Rows{{"stars", std::to_string(place == Place::high ? levelTableSize * starsPerLevel : 0)}};
     }},
    {"the first stat of each bird", [](SaveData& data) { return eachStat(data, 0); }},
    {"the second stat of each bird", [](SaveData& data) { return eachStat(data, 1); }},
    {"the third stat of each bird", [](SaveData& data) { return eachStat(data, 2); }},
    {"the skins of each bird",
     [](SaveData& data) {
         Slots slots;
         for (const char* bird : birds)
             for (int skin = 0; skin < skinsPerTookan; ++skin)
                 slots.push_back(within(data.skinsOf(bird)[skin], 0, 1));
         return slots;
     }},
    {"the skin that each bird wears",
     [](SaveData& data) {
         Slots slots;
         for (const char* bird : birds)
             slots.push_back(within(data.currentSkinOf(bird), 0, skinsPerTookan - 1, 0));
         // A worn skin is an index, so one beyond the range falls back to the first skin instead
         // of the last.
         return slots;
     }},
    {"the volumes and the sensitivity",
     [](SaveData& data) {
         return Slots{within(data.musicVolume, 0, 1), within(data.sfxVolume, 0, 1),
                      within(data.controlSensivity, 0, 100)};
     }},
    {"the plain counters",
     [](SaveData& data) {
         Slots slots;
         // The range ends at the largest int, so the round above it stores none of these rows and
         // checks none of them.
         for (SaveSlot<int>* counter :
              {&data.coins, &data.feather, &data.shopCoins, &data.dailyRewardCoins, &data.adRewardCoins,
               &data.levelBonusCoins, &data.enemyCoins, &data.numberOfPurchases, &data.upgradeSpentCoins,
               &data.skinSpentCoins, &data.totalNumberOfGames, &data.totalNumberOfLoses, &data.totalNumberOfUniqueWins,
               &data.totalNumberOfWinsAndLoses})
             slots.push_back(within(*counter, 0, most));
         return slots;
     }},
    {"the power-up stock",
     [](SaveData& data) {
         Slots slots;
         for (const PowerUpCode code : allPowerUps)
             slots.push_back(within(data.stockOf(code), 0, most));
         return slots;
     }},
    // The counter is mended to the star records after the ranges; its range shows only where the mended count would
    // differ from it: the file keeps what it held.
    {"the stars counter", [](SaveData& data) { return Slots{within(data.stars, 0, levelTableSize * starsPerLevel)}; },
     [](const SaveData& data, Place place) {
         // At the two upper places each star is stored as held, so the records add up to the high
         // end; at the lower two they add up to 0. The count then equals the value brought into
         // range, and mending has nothing to write over the stored text.
         Rows rows;
         if (place == Place::high || place == Place::above)
             for (const auto& level : data.levelStarStat)
                 for (const SaveSlot<int>& star : level)
                     rows[star.key] = std::to_string(e_starShown);
         return rows;
     }},
    {"the tutorials",
     [](SaveData& data) {
         return Slots{
             within(data.currentTutorialLevel, 0, std::accumulate(levelsPerZone.begin(), levelsPerZone.end(), 0)),
             within(data.lastUpgradedStatTutorial, 0, statsPerTookan)};
     }},
    {"the version and the days",
     [](SaveData& data) {
         // The version and the day start at -1, their value in a new save, so -2 is the first
         // number that is brought in.
         return Slots{within(data.lastSessionVersion, -1, most),
                      within(data.gameStartTime, 0, std::numeric_limits<std::int64_t>::max()),
                      within(data.lastDayOfDailyReward, -1, most)};
     }},
    {"the state of each zone",
     [](SaveData& data) {
         Slots slots;
         // A damaged state must not lock the player out of the first zone, so that one falls back
         // to open and the others to locked.
         for (int zone = 0; zone < zoneCount; ++zone)
             slots.push_back(within(data.zoneUnlockStat[zone], e_zoneLocked, e_zoneJustUnlocked,
                                    zone == 0 ? e_zoneOpen : e_zoneLocked));
         return slots;
     }},
    {"the last level won in each zone",
     [](SaveData& data) {
         Slots slots;
         // A zone without levels has the range -1 to -1, so that a stored 0 loads as -1 too.
         for (int zone = 0; zone < zoneCount; ++zone)
             slots.push_back(within(data.lastWonLevelZone[zone], -1, levelsPerZone[zone] - 1));
         return slots;
     }},
    {"the zone played last", [](SaveData& data) { return Slots{within(data.lastPlayedZone, 0, zoneCount - 1, 0)}; }},
    {"the memory game",
     [](SaveData& data) { return Slots{within(data.lastMemoryLevelUnlocked, 0, memoryLevelCount)}; }},
};

class SaveRangesTest : public EngineFixture {
protected:
    SaveRangesTest() { files::setWritablePath(temporaryFolder.string()); }

    const std::filesystem::path file = temporaryFolder / "MyDatabase.db3";
};

TEST_F(SaveRangesTest, EveryRangeOfTheLoadTakesWhatLiesWithinAndBringsInWhatLiesBeyond) {
    for (const Entry& entry : entries) {
        for (const Place place : places) {
            SCOPED_TRACE(std::string(entry.name) + ", " + placeNames[static_cast<int>(place)]);
            SaveData data;
            data.initFormattedSlots();
            const Slots slots = entry.slots(data);
            Rows rows = entry.alongside(data, place);
            // With the current version in the file, the load does not meet a save of an older
            // format.
            rows["version"] = std::to_string(SQLManager::currentVersion);
            for (const AnyRanged& any : slots)
                std::visit(
                    [&](const auto& range) {
                        if (const auto stored = storedAt(range, place))
                            rows[range.slot->key] = toStoredText(*stored);
                    },
                    any);
            writeRows(file, rows);

            {
                // The block ends the database before the file is read again, so the rows compared
                // are those left on disk.
                SQLManager database(false);
                data.load(database);
            }
            const Rows after = readRows(file);
            for (const AnyRanged& any : slots)
                std::visit(
                    [&](const auto& range) {
                        // A slot without a stored number has no row in the map, and at() would
                        // throw for its key.
                        if (!storedAt(range, place))
                            return;
                        EXPECT_EQ(range.slot->value, loadedAt(range, place)) << range.slot->key;
                        // Only the game's next change of the value writes it.
                        EXPECT_EQ(after.at(range.slot->key), rows.at(range.slot->key)) << range.slot->key;
                    },
                    any);
        }
    }
}

} // namespace
} // namespace torvane
