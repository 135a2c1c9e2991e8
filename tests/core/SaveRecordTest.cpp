/*
 * Starts the game on prepared save files and checks what it reads, mends and writes back. A test
 * puts rows into the file around a restart, then looks at saved() for the values in memory and at
 * readRows for those on disk. The two may differ: a number out of range is corrected in memory
 * while the file keeps its text, whereas missing or unreadable rows, a wrong count of stars and an
 * old version are rewritten. saved() has to be asked again after each restart, since the values
 * belong to the game then running.
 */
#include "core/AudioManager.h"
#include "support/GameFixture.h"
#include "support/SaveFile.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>

namespace torvane {
namespace {

using testing::IsSupersetOf;

class SaveRecordTest : public GameFixture {
protected:
    // The rows are written between the stop and the start, so that the load of the new game is
    // what first meets them.
    void restartOn(const Rows& rows) {
        stopGame();
        writeRows(saveFile(), rows);
        restartGame();
    }

    /// A save of an older format in which no value is a default.
    Rows oldSave(int version) {
        // Begins with the rows of the present save and takes away what the older format lacks: the
        // levels from 60 on, the memory game and, before version 3, two more rows.
        Rows rows = readRows(saveFile());
        for (int level = 60; level < levelTableSize; ++level)
            for (const SaveSlot<int>& star : saved().levelStarStat[level])
                rows.erase(star.key);
        rows.erase("lastMemoryLevelUnlocked");
        if (version < 3) {
            rows.erase("lastSessionVersion");
            rows.erase("numberOfPurchases");
        }
        // Turns 0 into 1 and everything else into 0, so a value that the upgrade reset to its
        // default would be noticed.
        for (auto& [key, text] : rows)
            text = text == "0" ? "1" : "0";
        // This row and the stars are set after the flip, which would otherwise overwrite them. The
        // count must match the star rows, 60 levels of 3 stars each, or the start would mend it
        // and the old rows would no longer be found.
        rows["version"] = std::to_string(version);
        // Every star of the first 60 levels is held, and the counter says so.
        rows["stars"] = "180";
        return rows;
    }
};

TEST_F(SaveRecordTest, AFirstStartStoresEveryDefault) {
    Rows rows = readRows(saveFile());
    EXPECT_EQ(rows.size(), 402u);
    for (const char* key : {"gholChomaghII3", "nokBalaIIStat1", "sabaStat2", "levelStarStat-99-2", "parsiaSkinStat1"})
        EXPECT_TRUE(rows.contains(key)) << key;

    Rows expected{{"version", "4"},
                  {"isMusicSoundOn", "1"},
                  {"isSfxSoundOn", "1"},
                  {"musicVolume", "1.000000"},
                  {"sfxVolume", "1.000000"},
                  {"controlSensivity", "50.000000"},
                  {"lastSessionVersion", "-1"},
                  {"gameStartTime", std::to_string(now)},
                  {"lastDayOfDailyReward", "-1"},
                  {"zoneUnlockStat0", "1"},
                  {"isMainFirstTime", "1"},
                  {"isUpgradeFirstTime", "1"}};
    for (int zone = 0; zone < zoneCount; ++zone)
        expected["lastWonLevelZone" + std::to_string(zone)] = "-1";
    // The keys of skins count from 0, so this is the first skin of each bird, owned from the
    // start.
    for (const auto& [name, skins] : game().tookanSkins)
        expected[name + "SkinStat0"] = "1";
    // Rows of 0 are dropped so that only the other defaults need listing; the size checked above
    // has already counted them.
    std::erase_if(rows, [](const auto& row) { return row.second == "0"; });
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(analyticsEvents.empty());
}

// Values are written through the lookups by name and read back through the members, which also
// shows that each lookup leads to the right slot.
TEST_F(SaveRecordTest, WhatIsStoredSurvivesARestartAndTheRestDoesNot) {
    saved().coins.add(120);
    saved().statsOf("gholChomaghII")[2].store(7);
    saved().currentSkinOf("nokBala").store(1);
    saved().stockOf(PowerUpCode::e_invulnerable).add(2);
    saved().levelStarStat[80][1].store(e_starJustEarned);
    saved().hasRatedGame.store(true);
    // Assigned without store, so it changes memory only and the restart loads 0.
    saved().feather.value = 9;
    // The clock moves on before the restart, so the elapsed time is right only if the start time
    // came back from the file and was not set anew.
    now += 3 * secondsPerDay;

    restartGame();
    EXPECT_EQ(saved().coins, 120);
    EXPECT_EQ(saved().gholChomaghII[2], 7);
    EXPECT_EQ(saved().nokBalaCurrentSkin, 1);
    EXPECT_EQ(saved().invulnerableNumber, 2);
    EXPECT_EQ(saved().levelStarStat[80][1], e_starJustEarned);
    EXPECT_TRUE(saved().hasRatedGame);
    EXPECT_EQ(saved().feather, 0);
    EXPECT_EQ(game().getElapsedTime(), 3 * secondsPerDay);

    // The 50 is in memory only; reading the stock again must replace it with the stored 2.
    saved().invulnerableNumber.value = 50;
    game().loadPowerupNumbers();
    EXPECT_EQ(saved().invulnerableNumber, 2);
}

TEST_F(SaveRecordTest, SavedSettingsAreApplied) {
    restartOn({{"version", "4"},
               {"isMusicSoundOn", "0"},
               {"isSfxSoundOn", "0"},
               {"musicVolume", "0.700000"},
               {"sfxVolume", "0.250000"},
               {"controlSensivity", "80.000000"}});
    // With both kinds switched off, music still gets the id of a waiting sound, while an effect
    // gets none.
    EXPECT_EQ(playSound("menu_music"), waitingAudioId);
    EXPECT_EQ(playSound("pop"), noAudioId);
    EXPECT_EQ(sounds().getSoundTypeStruct(e_music)->volume, 0.7f);
    EXPECT_EQ(sounds().getSoundTypeStruct(e_sfx)->volume, 0.25f);
    EXPECT_EQ(game().currentSensivity, 80);
}

class OldSaveTest : public SaveRecordTest, public testing::WithParamInterface<int> {};

TEST_P(OldSaveTest, UpgradesWithNothingLost) {
    Rows old = oldSave(GetParam());
    restartOn(old);
    // Level 59 is the last that the old save holds, with its stars flipped to 1; level 60 is new
    // and starts at 0.
    EXPECT_EQ(saved().levelStarStat[59][2], 1);
    EXPECT_EQ(saved().levelStarStat[60][0], 0);
    EXPECT_EQ(saved().coins, 1);
    EXPECT_FALSE(saved().isUpgradeFirstTime);
    // The row is absent before version 3 and so gets its default of 0; from version 3 on it holds
    // the flipped 1.
    EXPECT_EQ(saved().numberOfPurchases, GetParam() >= 3 ? 1 : 0);

    // The start itself rewrites these two rows, so the old ones are brought in line before the
    // comparison. All others must come through unchanged.
    old["version"] = "4";
    old["lastSessionVersion"] = "-1";
    const Rows upgraded = readRows(saveFile());
    EXPECT_EQ(upgraded.size(), 402u);
    EXPECT_THAT(upgraded, IsSupersetOf(old));
}

// One version from each side of the branch in oldSave.
INSTANTIATE_TEST_SUITE_P(Versions, OldSaveTest, testing::Values(1, 3));

TEST_F(SaveRecordTest, MissingAndDamagedRowsGetTheirDefaults) {
    // An empty text, "nan" and "x" give no usable value. They are replaced in the file as well,
    // unlike a number that is merely out of range.
    restartOn(
        {{"version", "1"}, {"coins", "30"}, {"isMusicSoundOn", ""}, {"musicVolume", "nan"}, {"zoneUnlockStat0", "x"}});
    EXPECT_EQ(saved().coins, 30);
    EXPECT_TRUE(saved().isMusicSoundOn);
    EXPECT_EQ(saved().lastWonLevelZone[2], -1);

    const Rows rows = readRows(saveFile());
    EXPECT_EQ(rows.size(), 402u);
    EXPECT_THAT(rows,
                IsSupersetOf(Rows{{"isMusicSoundOn", "1"}, {"musicVolume", "1.000000"}, {"zoneUnlockStat0", "1"}}));
}

TEST_F(SaveRecordTest, AStarsCounterTornFromItsRecordsIsMended) {
    // A crash between the saves of a level's end once left the counter short of the stars that its levels hold.
    struct Case {
        int levelsWon;
        const char* counted;
        int mended;
    };
    // The records decide: 80 levels of 3 stars make 240, though 237 was counted; no records make
    // 0, whatever the counter says; and 2 levels make 6 where the counter cannot be read.
    for (const auto& [levelsWon, counted, mended] : {Case{80, "237", 240}, Case{0, "5", 0}, Case{2, "x", 6}}) {
        Rows rows{{"version", "4"}, {"stars", counted}};
        // Levels alternate between the two states of an earned star, 1 and 2, and both must count.
        for (int level = 0; level < levelsWon; ++level)
            for (const SaveSlot<int>& star : saved().levelStarStat[level])
                rows[star.key] = level % 2 == 0 ? "1" : "2";
        restartOn(rows);
        EXPECT_EQ(saved().stars, mended) << counted;
        EXPECT_EQ(readRows(saveFile())["stars"], std::to_string(mended)) << counted;
    }
}

TEST_F(SaveRecordTest, ALostVersionHidesNoProgress) {
    for (Rows rows : {Rows{}, Rows{{"version", "?"}}}) {
        // Level 70 is beyond the 60 levels of the old saves. A start that took a lost version for
        // an old one and gave the later levels their defaults would wipe this star.
        rows["levelStarStat-70-0"] = "1";
        restartOn(rows);
        EXPECT_EQ(saved().levelStarStat[70][0], e_starShown);
        EXPECT_EQ(readRows(saveFile())["version"], "4");
    }
}

TEST_F(SaveRecordTest, ALanguageOrSkinOutOfRangeCountsAsTheFirst) {
    // One value on each side of the range. Going to the nearer end would turn the 3 into the last
    // language, so the expected 0 proves the fallback.
    for (const char* bad : {"3", "-1"}) {
        restartOn(
            {{"version", "4"}, {"currentLanguage", bad}, {"sabzeGhabaCurrentSkin", bad}, {"parsiaCurrentSkin", "2"}});
        EXPECT_EQ(game().getLanguage(), e_english);
        EXPECT_EQ(game().languageSuffix, "");
        EXPECT_EQ(saved().sabzeGhabaCurrentSkin, 0);
        EXPECT_EQ(saved().parsiaCurrentSkin, 0);
    }
}

TEST_F(SaveRecordTest, EveryValueOutOfRangeIsBroughtIntoItAndTheFileKeepsWhatItHeld) {
    // Numbers too large for an int must go to an end by their sign and not wrap: 3000000000 cut to
    // 32 bits would be -1294967296, and the coins would load as 0 instead of the largest int.
    constexpr int most = std::numeric_limits<int>::max();
    // Keys of stats count from 1 and their slots from 0, so parsiaStat2 is parsiaStat[1]; keys of
    // skins, zones and levels count from 0 like their slots.
    const struct {
        const char* key;
        const char* stored;
        // A double holds each int exactly, so counters, states and volumes can share one column.
        double loaded;
        // Called only after the restart, so it reads the game that has just loaded the row.
        std::function<double()> read;
    } values[] = {
        // Numbers go to the nearer end.
        {"coins", "-5", 0, [] { return saved().coins.value; }},
        {"magnetNumber", "-1", 0, [] { return saved().magnetNumber.value; }},
        {"feather", "-2", 0, [] { return saved().feather.value; }},
        {"totalNumberOfLoses", "-1", 0, [] { return saved().totalNumberOfLoses.value; }},
        {"coins", "3000000000", most, [] { return saved().coins.value; }},
        {"enemyCoins", " +99999999999999999999x", most, [] { return saved().enemyCoins.value; }},
        {"feather", "-3000000000", 0, [] { return saved().feather.value; }},
        {"lastWonLevelZone1", "-99999999999", -1, [] { return saved().lastWonLevelZone[1].value; }},
        {"parsiaStat2", "3000000000", 20, [] { return saved().parsiaStat[1].value; }},
        {"parsiaStat1", "99", 20, [] { return saved().parsiaStat[0].value; }},
        {"sabzeGhabaStat3", "4", 3, [] { return saved().sabzeGhabaStat[2].value; }},
        {"nokBalaStat2", "-3", 0, [] { return saved().nokBalaStat[1].value; }},
        {"ghatreTalaSkinStat1", "7", 1, [] { return saved().ghatreTalaSkinStat[1].value; }},
        {"currentTutorialLevel", "500", 81, [] { return saved().currentTutorialLevel.value; }},
        {"lastUpgradedStatTutorial", "9", 3, [] { return saved().lastUpgradedStatTutorial.value; }},
        {"lastMemoryLevelUnlocked", "99", memoryLevelCount, [] { return saved().lastMemoryLevelUnlocked.value; }},
        {"lastWonLevelZone1", "20", 19, [] { return saved().lastWonLevelZone[1].value; }},
        {"lastWonLevelZone4", "3", -1, [] { return saved().lastWonLevelZone[4].value; }},
        {"lastWonLevelZone0", "-7", -1, [] { return saved().lastWonLevelZone[0].value; }},
        {"lastDayOfDailyReward", "-9", -1, [] { return saved().lastDayOfDailyReward.value; }},
        {"lastSessionVersion", "-5", -1, [] { return saved().lastSessionVersion.value; }},
        {"musicVolume", "2.5", 1, [] { return saved().musicVolume.value; }},
        {"sfxVolume", "-1", 0, [] { return sounds().getSoundTypeStruct(e_sfx)->volume; }},
        {"controlSensivity", "250", 100, [] { return game().currentSensivity; }},
        {"gameStartTime", "-9000000000000000000", 0, [] { return static_cast<double>(saved().gameStartTime.value); }},
        // A state or an index that the game does not know is taken as damaged.
        {"levelStarStat-7-1", "7", e_starNotEarned, [] { return saved().levelStarStat[7][1].value; }},
        {"levelStarStat-70-2", "-1", e_starNotEarned, [] { return saved().levelStarStat[70][2].value; }},
        {"zoneUnlockStat0", "99", e_zoneOpen, [] { return saved().zoneUnlockStat[0].value; }},
        {"zoneUnlockStat3", "3", e_zoneLocked, [] { return saved().zoneUnlockStat[3].value; }},
        {"lastPlayedZone", "6", 0, [] { return saved().lastPlayedZone.value; }},
        // What is in range stays.
        {"coins", "2147483647", most, [] { return saved().coins.value; }},
        {"zoneUnlockStat2", "2", e_zoneJustUnlocked, [] { return saved().zoneUnlockStat[2].value; }},
        {"lastWonLevelZone5", "0", 0, [] { return saved().lastWonLevelZone[5].value; }},
        {"gholChomaghII3", "7", 7, [] { return saved().gholChomaghII[2].value; }},
    };
    for (const auto& value : values) {
        SCOPED_TRACE(value.key);
        restartWithStored({{value.key, value.stored}});
        EXPECT_EQ(value.read(), value.loaded) << value.stored;
        EXPECT_EQ(readRows(saveFile())[value.key], value.stored);
    }

    // The stock read again during play is brought into range as at start.
    restartWithStored({{"magnetNumber", "-3"}});
    // Set to 4 in memory first, so that the 0 below can come only from the stored -3 being read
    // again.
    saved().magnetNumber.value = 4;
    game().loadPowerupNumbers();
    EXPECT_EQ(saved().magnetNumber, 0);
}

TEST_F(SaveRecordTest, ABirdStillLockedStaysLockedAndAStrayLockedLevelIsBroughtIntoRange) {
    // All three stats of parsia are -1, which means a locked bird. The 5 of nokBala shows that it
    // is unlocked, so its two -1 are strays and load as 0.
    restartWithStored({{"parsiaStat1", "-1"},
                       {"parsiaStat2", "-1"},
                       {"parsiaStat3", "-1"},
                       {"nokBalaStat1", "-1"},
                       {"nokBalaStat2", "5"},
                       {"nokBalaStat3", "-1"}});
    for (const SaveSlot<int>& level : saved().parsiaStat)
        EXPECT_EQ(level, lockedStatLevel) << level.key;
    EXPECT_EQ(saved().nokBalaStat[0], 0);
    EXPECT_EQ(saved().nokBalaStat[1], 5);
    EXPECT_EQ(saved().nokBalaStat[2], 0);
    EXPECT_EQ(readRows(saveFile())["nokBalaStat1"], "-1");
}

TEST_F(SaveRecordTest, AChosenLanguageHoldsFromTheVeryFirstStartAndIsKept) {
    stopGame();
    std::filesystem::remove(saveFile());
    restartGame(e_persian);
    EXPECT_EQ(game().languageSuffix, "_pe");
    // Started without a language, the game can know of Persian only from the file. The next start
    // names one, and that goes before the stored one.
    restartGame();
    EXPECT_EQ(game().languageSuffix, "_pe");
    restartGame(e_arabic);
    EXPECT_EQ(game().languageSuffix, "_ar");
}

TEST_F(SaveRecordTest, AChangeOfVersionIsReportedOnce) {
    // The first restart finds 7 and reports it; the second must find the row already updated and
    // add no event.
    saved().lastSessionVersion.store(7);
    restartGame();
    restartGame();
    EXPECT_THAT(analyticsEvents, testing::ElementsAre(AnalyticsEvent{"Update", {{"LAST_SESSION_V", "7"}}}));
}

} // namespace
} // namespace torvane
