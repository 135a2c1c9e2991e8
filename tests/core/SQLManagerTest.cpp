#include "core/SQLManager.h"

#include "core/LogCapture.h"
#include "core/SaveData.h"
#include "engine/files/Files.h"
#include "support/EngineFixture.h"
#include "support/FaultyDisk.h"
#include "support/SaveFile.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

namespace torvane {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

using namespace std::chrono_literals;

/// The save record and its database, as after a start of the game.
struct LoadedSave {
    LoadedSave() : LoadedSave(SQLManager::Patience{}) {}
    explicit LoadedSave(SQLManager::Patience patience, std::function<bool()> whileStarting = {})
        : database(false, patience, std::move(whileStarting)) {
        data.initFormattedSlots();
        data.load(database);
    }

    void saveCoins(int coins) {
        data.coins.value = coins;
        database.save(data.coins);
    }

    void saveCoinsAndStars(int coins, int stars) {
        saveCoins(coins);
        data.stars.value = stars;
        database.save(data.stars);
    }

    SQLManager database;
    SaveData data;
};

/// Another program reading the save, as a backup or a viewer does: it holds the file's read lock until it is gone.
class Reader {
public:
    explicit Reader(const fs::path& file) {
        sqlite3_open(file.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, "BEGIN; SELECT count(*) FROM Master;", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    ~Reader() { sqlite3_close(connection); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

private:
    sqlite3* connection = nullptr;
};

/// While it lives no file may grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit noRoom{0, usual.rlim_max};
        usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &noRoom);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual{};
    void (*usualHandler)(int) = nullptr;
};

/// Waits not at all for a lock, and tries again only when asked to.
constexpr SQLManager::Patience impatient{.startWait = 0ms, .lockWait = 0ms, .frameWait = 0ms, .retryPace = 1h};

class SQLManagerTest : public EngineFixture {
protected:
    SQLManagerTest() { files::setWritablePath(temporaryFolder.string()); }

    struct Start {
        /// What the start found.
        int coins;
        std::vector<std::string> complaints;
    };

    /// Starts, saves twice in vain and ends. The file stays as it was.
    Start startAndSaveInVain() {
        const std::string before = readBytes(file);
        const LogCapture log;
        int coins = 0;
        {
            LoadedSave save;
            coins = save.data.coins;
            save.saveCoins(5);
            save.saveCoins(6);
            EXPECT_TRUE(save.data.isMusicSoundOn);
        }
        EXPECT_THAT(log.lines, Contains("update to Master: coins Failed").Times(2));
        EXPECT_TRUE(readBytes(file) == before);
        return {coins, log.complaints};
    }

    /// Runs `start` as a user whom permissions bind, in a folder of that mode.
    template <class Start>
    auto asUserOfFolder(int folderMode, int fileMode, Start start) {
        // No permission binds the superuser.
        const uid_t user = geteuid();
        constexpr uid_t nobody = 65534;
        fs::permissions(temporaryFolder, static_cast<fs::perms>(folderMode));
        if (fs::exists(file))
            fs::permissions(file, static_cast<fs::perms>(fileMode));
        EXPECT_EQ(seteuid(user == 0 ? nobody : user), 0);
        auto result = start();
        EXPECT_EQ(seteuid(user), 0);
        fs::permissions(temporaryFolder, fs::perms::owner_all);
        return result;
    }

    /// The names of what lies in the save's folder, in order; those that start with `prefix`.
    std::vector<std::string> files(std::string_view prefix = {}) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(temporaryFolder))
            if (std::string name = entry.path().filename().string(); name.starts_with(prefix))
                names.push_back(std::move(name));
        std::ranges::sort(names);
        return names;
    }

    struct End {
        std::vector<std::string> complaints;
        /// The rows that waited as the end came.
        std::size_t waited;
    };

    /// Starts and saves these coins and enemy coins while another program reads the file, which it lets go of before
    /// the end when `letsGo`.
    End endWhileHeld(int coins, bool letsGo = false) {
        const LogCapture log;
        std::unique_ptr<Reader> reader;
        std::size_t waited = 0;
        {
            LoadedSave save(impatient);
            reader = std::make_unique<Reader>(file);
            save.saveCoins(coins);
            save.data.enemyCoins.value = coins;
            save.database.save(save.data.enemyCoins);
            waited = save.database.countWaiting();
            if (letsGo)
                reader.reset();
        }
        return {log.complaints, waited};
    }

    /// From the next start on, the file refuses the stars, until another program drops the trigger "refused".
    void refuseStars() {
        if (!fs::exists(file))
            LoadedSave{};
        runSql(file, "CREATE TRIGGER refused BEFORE UPDATE ON Master WHEN new._id = 'stars' "
                     "BEGIN SELECT RAISE(ABORT, 'no room'); END;");
    }

    /// A frame saves 5 coins and 3 stars, which a file that refuses the stars does not take.
    void saveCoinsAndStarsInVain(LoadedSave& save) {
        director().post([&] { save.saveCoinsAndStars(5, 3); });
        tick();
    }

    const fs::path file = temporaryFolder / "MyDatabase.db3";
};

TEST_F(SQLManagerTest, ReadsTheLeadingValueOfAText) {
    writeRows(file, {{"version", "4"}, {"int", " +12abc"}, {"bool", "2"}, {"float", "-0.5x"}, {"long", "5000000000"}});
    SQLManager database(false);
    database.checkVersion();
    const auto load = [&]<class T>(SaveSlot<T> slot) {
        database.load(slot, 1);
        return slot.value;
    };
    EXPECT_EQ(load(SaveSlot<int>{"int"}), 12);
    EXPECT_FALSE(load(SaveSlot<bool>{"bool", true}));
    EXPECT_EQ(load(SaveSlot<float>{"float"}), -0.5f);
    EXPECT_EQ(load(SaveSlot<std::int64_t>{"long"}), 5'000'000'000);
    EXPECT_EQ(load(SaveSlot<std::string>{"int"}), " +12abc");
}

TEST_F(SQLManagerTest, ASaveAddsAMissingRowAndTakesAnyText) {
    const LogCapture log;
    SQLManager database(false);
    const SaveSlot<std::string> slot{"o'key", "'); DROP TABLE Master; --" + std::string(5000, '"')};
    database.save(slot);
    EXPECT_EQ(readRows(file), (Rows{{"version", "1"}, {slot.key, slot.value}}));
    EXPECT_THAT(log.lines, ElementsAre("update to Master: o'key Successful"));
}

TEST_F(SQLManagerTest, AKeyNewerThanTheFileKeepsItsDefaultAndOnlyA64BitInsertReplaces) {
    writeRows(file, {{"version", "3"}, {"new", "8"}, {"old", "8"}, {"time", "8"}});
    SQLManager database(false);
    database.checkVersion();
    SaveSlot<int> newer{"new", 1}, older{"old", 1};
    database.load(newer, 4);
    database.load(older, 3);
    database.insert(SaveSlot<std::int64_t>{"time", 9});
    EXPECT_EQ(newer, 1);
    EXPECT_EQ(older, 8);
    EXPECT_EQ(readRows(file), (Rows{{"version", "3"}, {"new", "8"}, {"old", "8"}, {"time", "9"}}));
}

TEST_F(SQLManagerTest, ADisabledManagerTouchesNothing) {
    const LogCapture log;
    SQLManager database(true);
    SaveData data;
    data.load(database);
    database.save(data.coins);
    EXPECT_TRUE(fs::is_empty(temporaryFolder));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SQLManagerTest, WhatAFrameSavesLandsTogetherAtItsEnd) {
    LoadedSave save;
    Rows during;
    director().post([&] {
        save.saveCoins(5);
        save.data.stars.value = 3;
        const SQLManager::Transaction inner(save.database);
        save.database.save(save.data.stars);
        during = readRows(file);
    });
    tick();
    EXPECT_EQ(during.at("coins"), "0");
    EXPECT_EQ(during.at("stars"), "0") << "a scope within the frame's commits with it";
    const Rows after = readRows(file);
    EXPECT_EQ(after.at("coins"), "5");
    EXPECT_EQ(after.at("stars"), "3");

    save.saveCoins(6);
    EXPECT_EQ(readRows(file).at("coins"), "6") << "between frames a save lands at once";
}

/// A save whose first row, coins and last row hold something other than their defaults, and one value out of range.
std::string savedBytes(const fs::path& file) {
    {
        LoadedSave save;
        save.saveCoins(77);
        save.data.currentLanguage.value = e_persian;
        save.database.save(save.data.currentLanguage);
        save.data.lastMemoryLevelUnlocked.value = 4;
        save.database.save(save.data.lastMemoryLevelUnlocked);
    }
    storeRows(file, {{"lastUpgradedStatTutorial", "9"}});
    return readBytes(file);
}

constexpr std::size_t allRows = 402;
/// A damaged save, and how many of its rows can still be read.
using Damaged = std::pair<std::string, std::size_t>;

/// One letter of "coins" changed in the index's entry, which holds the key and the number of its row, after a header
/// of three bytes: its size, the key's type and the number's. A lookup then no longer finds the row.
std::string withIndexEntryOfCoinsChanged(std::string bytes) {
    for (std::size_t at = bytes.find("coins", 3); at != std::string::npos; at = bytes.find("coins", at + 1))
        if (bytes[at - 3] == '\x03' && bytes[at - 2] == '\x17' && bytes[at - 1] >= 1 && bytes[at - 1] <= 9) {
            bytes[at] = 'd';
            return bytes;
        }
    ADD_FAILURE() << "no index entry of coins";
    return bytes;
}

/// The header of the table's row of coins, whose value is "77", claims more than the row holds: it cannot be read.
std::string withRowOfCoinsDamaged(std::string bytes) {
    const std::size_t at = bytes.find(std::string("\x03\x17\x11") + "coins77");
    if (at == std::string::npos)
        ADD_FAILURE() << "no row of coins";
    else
        bytes[at + 2] = '\x7f';
    return bytes;
}

/// The header's format of the schema changed, every page as it was.
Damaged withFormat(std::string bytes, char format) {
    bytes[47] = format;
    return {bytes, allRows};
}

/// The first leaf page of a table or an index, in order, and how many rows it holds.
std::pair<int, int> firstLeafOf(const fs::path& file, const std::string& name) {
    const Rows leaves = runSql(file, "SELECT pageno, ncell FROM dbstat WHERE name = '" + name +
                                         "' AND pagetype = 'leaf' ORDER BY path LIMIT 1");
    EXPECT_EQ(leaves.size(), 1u) << name;
    return {std::stoi(leaves.begin()->first), std::stoi(leaves.begin()->second)};
}

TEST_F(SQLManagerTest, ADamagedSaveIsSetAsideAndWhatItStillHoldsIsCarriedIntoANewOne) {
    constexpr std::size_t pageSize = 4096;
    const auto overwrite = [this](const std::string& name) {
        const std::string bytes = savedBytes(file);
        const auto [page, rows] = firstLeafOf(file, name);
        return Damaged(std::string(bytes).replace((page - 1) * pageSize, pageSize, pageSize, '\xff'), rows);
    };
    struct Case {
        const char* name;
        /// The damaged file, and how many of its rows can still be read.
        std::function<Damaged()> damage;
        fs::perms mode = fs::perms::owner_read | fs::perms::owner_write;
    };
    const Case cases[] = {
        {"no database", [] { return Damaged(std::string("Dear diary, this is not a database."), 0); }},
        // Even where the folder lets it be moved, a read-only file stays where it is.
        {"read-only", [] { return Damaged(std::string("Dear diary, this is not a database."), 0); },
         fs::perms::owner_read},
        {"an index entry changed", [this] { return Damaged(withIndexEntryOfCoinsChanged(savedBytes(file)), allRows); }},
        {"a page of the index overwritten",
         [&] { return Damaged(overwrite("sqlite_autoindex_Master_1").first, allRows); }},
        {"a page of the table overwritten",
         [&] {
             const auto [bytes, lost] = overwrite("Master");
             return Damaged(bytes, allRows - lost);
         }},
        {"a row damaged", [this] { return Damaged(withRowOfCoinsDamaged(savedBytes(file)), allRows - 1); }},
        // The header names a format of the schema that SQLite does not know, and it refuses every read of the file.
        {"a format of 5", [this] { return withFormat(savedBytes(file), '\x05'); }},
        {"a format of 132", [this] { return withFormat(savedBytes(file), '\x84'); }},
        {"a format of 255", [this] { return withFormat(savedBytes(file), '\xff'); }},
        {"one byte short",
         [this] {
             const std::string bytes = savedBytes(file);
             return Damaged(bytes.substr(0, bytes.size() - 1), allRows);
         }},
        {"cut short", [this] { return Damaged(savedBytes(file).substr(0, 2 * pageSize + 100), 0); }},
        {"a view Master",
         [this] {
             savedBytes(file);
             runSql(file, "ALTER TABLE Master RENAME TO Kept; CREATE VIEW Master AS SELECT _id, _value FROM Kept;");
             return Damaged(readBytes(file), allRows);
         }},
        {"a table Master without its key",
         [this] {
             savedBytes(file);
             runSql(file, "CREATE TABLE Plain (_id TEXT, _value TEXT); INSERT INTO Plain SELECT * FROM Master; "
                          "DROP TABLE Master; ALTER TABLE Plain RENAME TO Master;");
             return Damaged(readBytes(file), allRows);
         }},
        {"another table Master",
         [this] {
             writeRows(file, {});
             runSql(file, "DROP TABLE Master; CREATE TABLE Master (name TEXT, score INTEGER);");
             return Damaged(readBytes(file), 0);
         }},
    };
    for (const auto& [name, damage, mode] : cases) {
        fs::remove_all(temporaryFolder);
        fs::create_directories(temporaryFolder);
        const auto [bytes, readable] = damage();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        fs::permissions(file, mode);
        // A journal beside the damaged file must not be played into the new one.
        std::ofstream(file.string() + "-journal", std::ios::binary) << std::string(pageSize, '\x5a');

        const LogCapture log;
        SaveData loaded;
        {
            LoadedSave save;
            loaded = save.data;
            save.saveCoins(5);
        }
        std::vector<fs::path> asides;
        for (const auto& entry : fs::directory_iterator(temporaryFolder))
            if (const std::string aside = entry.path().filename().string();
                aside.starts_with("MyDatabase.db3.damaged-") && !aside.ends_with("-journal"))
                asides.push_back(entry.path());
        if ((mode & fs::perms::owner_write) == fs::perms::none) {
            EXPECT_THAT(asides, testing::IsEmpty()) << name;
            EXPECT_TRUE(readBytes(file) == bytes) << name;
            EXPECT_THAT(log.complaints,
                        ElementsAre(HasSubstr(file.string()), AllOf(HasSubstr("are lost: "), HasSubstr("coins"))))
                << name;
            continue;
        }
        ASSERT_EQ(asides.size(), 1u) << name;
        EXPECT_TRUE(readBytes(asides[0]) == bytes) << name << ": the damaged file is kept untouched";
        EXPECT_FALSE(fs::exists(file.string() + "-journal")) << name;
        const std::string back = readable == 0 ? "none of its rows" : fmt::format("with the {} rows of it", readable);
        EXPECT_THAT(log.complaints,
                    ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(asides[0].string()), HasSubstr(back))))
            << name;
        const Rows rows = readRows(file);
        EXPECT_EQ(rows.size(), allRows) << name;
        EXPECT_EQ(rows.at("coins"), "5") << name;

        // What came back is loaded as any save is, out of range or not.
        if (readable == 0)
            continue;
        EXPECT_EQ(loaded.coins, std::string_view(name) == "a row damaged" ? 0 : 77) << name;
        EXPECT_EQ(loaded.lastMemoryLevelUnlocked, 4) << name;
        EXPECT_EQ(loaded.lastUpgradedStatTutorial, statsPerTookan) << name;
        EXPECT_EQ(rows.at("lastUpgradedStatTutorial"), "9") << name << ": the file keeps the text it was given";
        if (readable == allRows) {
            EXPECT_EQ(loaded.currentLanguage, e_persian) << name;
        }
    }
}

TEST_F(SQLManagerTest, AReadOfTheLoadThatFindsTheFileDamagedSetsItAsideAndCarriesWhatWasRead) {
    std::string bytes = withRowOfCoinsDamaged(savedBytes(file));
    const LogCapture log;
    SaveData data;
    data.initFormattedSlots();
    {
        SQLManager database(false);
        // Damaged behind the game's back once the file was checked, as a failing disk may do; the count of changes
        // makes SQLite read it anew.
        ++bytes[27];
        std::ofstream(file, std::ios::binary | std::ios::in | std::ios::out) << bytes;
        data.load(database);
    }
    EXPECT_EQ(data.coins, 0);
    EXPECT_EQ(data.currentLanguage, e_persian) << "read before the damage was found";
    EXPECT_EQ(data.lastMemoryLevelUnlocked, 4) << "read after";
    EXPECT_THAT(log.complaints, ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("damaged"),
                                                  HasSubstr("with the 401 rows of it"))));
    const Rows rows = readRows(file);
    EXPECT_EQ(rows.size(), 402u);
    EXPECT_EQ(rows.at("currentLanguage"), "1");
}

// A read-only file or folder refuses what is saved as a full disk does: it waits, and what the end cannot write goes
// into a new save in the file's place where the folder lets it be.
TEST_F(SQLManagerTest, AReadOnlyFolderOrFileStillGivesWhatItHoldsAndLosesNothingThatCanBeKept) {
    const auto startReadOnly = [this](int folderMode, int fileMode = 0644) {
        return asUserOfFolder(folderMode, fileMode, [this] { return startAndSaveInVain(); });
    };
    const auto complaints = [this](std::initializer_list<std::string> said) {
        std::vector<testing::Matcher<std::string>> lines;
        for (const std::string& what : said)
            lines.push_back(AllOf(HasSubstr(file.string()), HasSubstr(what)));
        return ElementsAreArray(lines);
    };
    Start start = startReadOnly(0555);
    EXPECT_EQ(start.coins, 0);
    EXPECT_THAT(start.complaints, complaints({"not being saved", "could not be written"}));
    EXPECT_FALSE(fs::exists(file));

    LoadedSave().saveCoins(77);
    start = startReadOnly(0555);
    EXPECT_EQ(start.coins, 77);
    EXPECT_THAT(start.complaints, complaints({"cannot write", "cannot be put in its place either",
                                              "1 of the rows saved could not be written"}));
    EXPECT_THAT(start.complaints.back(), AllOf(HasSubstr("are lost: "), HasSubstr("coins")));

    // A file that is read-only in a folder that is not gives way at the end to a new save that holds what the game
    // does, and the next start plays on.
    asUserOfFolder(0777, 0444, [this] {
        const LogCapture log;
        {
            LoadedSave save;
            save.saveCoins(6);
        }
        EXPECT_THAT(log.complaints, ElementsAre(HasSubstr("cannot write"), HasSubstr("written whole")));
        return 0;
    });
    EXPECT_EQ(readRows(file).size(), 402u);
    EXPECT_EQ(LoadedSave().data.coins, 6);
    EXPECT_EQ(readRows(file).at("coins"), "6");

    // Nor is a damaged save that cannot be set aside written over.
    std::ofstream(file, std::ios::trunc) << "Dear diary, this is not a database.";
    start = startReadOnly(0555);
    EXPECT_EQ(start.coins, 0);
    EXPECT_THAT(start.complaints, complaints({"cannot be put in its place", "cannot be put in its place either",
                                              "could not be written"}));
}

TEST_F(SQLManagerTest, AFullDiskLosesNothingThatWasSaved) {
    const auto startOnFullDisk = [this](std::size_t unwritten) {
        const Start start = [this] {
            const FullDisk fullDisk;
            return startAndSaveInVain();
        }();
        // Once when saving begins to fail, once when no new save can take its place, and once at the end for what
        // never got written.
        EXPECT_THAT(
            start.complaints,
            ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("cannot write")),
                        AllOf(HasSubstr(file.string()), HasSubstr("cannot be put in its place either")),
                        AllOf(HasSubstr(file.string()), HasSubstr(std::to_string(unwritten) + " of the rows"))));
        return start.coins;
    };
    // The rows that only stand in for missing ones come back as defaults at the next start: what is lost is what was
    // saved.
    EXPECT_EQ(startOnFullDisk(3), 0);
    LoadedSave().saveCoins(77);
    EXPECT_EQ(startOnFullDisk(1), 77) << "the version, written as it was, changes nothing";
}

// The new save takes the damaged one's place only once it is written whole: until then the damaged file stays where
// the next start finds it, and nothing of it is lost.
TEST_F(SQLManagerTest, ADamagedSaveThatNoNewOneCanReplaceStaysForTheNextStart) {
    LoadedSave().saveCoins(5000);
    const std::string whole = readBytes(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() - 1);
    const std::string damaged = readBytes(file);
    {
        const LogCapture log;
        const FullDisk fullDisk;
        {
            LoadedSave save;
            EXPECT_EQ(save.data.coins, 5000) << "the game plays on what could be read";
            save.saveCoins(6);
        }
        EXPECT_THAT(log.complaints,
                    ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("cannot be put in its place")),
                                HasSubstr("cannot be put in its place either"), HasSubstr("could not be written")));
    }
    EXPECT_TRUE(readBytes(file) == damaged);
    EXPECT_EQ(LoadedSave().data.coins, 5000);
}

// One write that fails while the new save is written costs nothing: it is written again with what is saved next.
TEST_F(SQLManagerTest, ANewSaveThatCannotBeWrittenOnceIsPutInPlaceWithTheNextSave) {
    LoadedSave().saveCoins(5000);
    const std::string whole = readBytes(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() - 1);
    const LogCapture log;
    {
        const FaultyDisk disk(".db3.new", FaultyDisk::Call::write, 1, SQLITE_IOERR_WRITE);
        LoadedSave save({.retryPace = 0ms});
        EXPECT_TRUE(disk.hasFailed());
        EXPECT_EQ(save.data.coins, 5000);
        director().post([&] { save.saveCoinsAndStars(5001, 4); });
        tick();
    }
    const Rows rows = readRows(file);
    EXPECT_EQ(rows.size(), 402u);
    EXPECT_EQ(rows.at("coins"), "5001");
    EXPECT_EQ(rows.at("stars"), "4");
    EXPECT_THAT(log.complaints, ElementsAre(HasSubstr("cannot be put in its place"), HasSubstr("is kept as")));
}

// The stock read again before a level, while another program writes the file: the game keeps what it holds, and
// saving goes on.
TEST_F(SQLManagerTest, AReadOfAKnownRowThatIsHeldUpEndsNothing) {
    LoadedSave().saveCoins(7);
    LoadedSave save(impatient);
    save.saveCoins(8);
    sqlite3* writer = nullptr;
    sqlite3_open(file.c_str(), &writer);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    save.data.coins.value = 0;
    save.database.load(save.data.coins, 1);
    sqlite3_close(writer);
    EXPECT_EQ(save.data.coins, 8);
    save.saveCoins(9);
    EXPECT_EQ(readRows(file).at("coins"), "9");
}

TEST_F(SQLManagerTest, WhatAFrameCannotWriteWaitsAndLandsWholeWithALaterFrame) {
    refuseStars();
    LoadedSave save({.retryPace = 0ms});
    const LogCapture log;
    saveCoinsAndStarsInVain(save);
    EXPECT_EQ(readRows(file).at("coins"), "0") << "nothing of a frame lands without the rest of it";
    director().post([&] { save.saveCoins(6); });
    tick();
    EXPECT_EQ(readRows(file).at("coins"), "0") << "nor does a later frame land without what waits";
    EXPECT_EQ(save.database.countWaiting(), 2u);
    EXPECT_EQ(save.database.getStringValue("coins"), "6") << "what waits reads as it will be";
    EXPECT_THAT(log.complaints, ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("no room"))));

    // The program that dropped it has written into the file: what the game holds goes whole into a new save.
    runSql(file, "DROP TRIGGER refused;");
    tick();
    const Rows rows = readRows(file);
    EXPECT_EQ(rows.at("coins"), "6");
    EXPECT_EQ(rows.at("stars"), "3");
    EXPECT_EQ(save.database.countWaiting(), 0u);
    EXPECT_EQ(save.database.countUnsaved(), 0u);
    ASSERT_EQ(log.complaints.size(), 2u);
    EXPECT_THAT(log.complaints[1], AllOf(HasSubstr(file.string()), HasSubstr("written into by another program"),
                                         HasSubstr("written whole")));
    // Another copy of the game can still take the file: no transaction was left open on it.
    runSql(file, "BEGIN IMMEDIATE; UPDATE Master SET _value = '9' WHERE _id = 'coins'; COMMIT;");
    EXPECT_EQ(readRows(file).at("coins"), "9");
}

TEST_F(SQLManagerTest, AFrameCutShortGivesUpWhatItSavedAndNotWhatWaited) {
    refuseStars();
    LoadedSave save({.retryPace = 0ms});
    const LogCapture log;
    saveCoinsAndStarsInVain(save);
    director().post([&] {
        save.saveCoins(6);
        throw std::runtime_error("a failure in the middle of an action");
    });
    EXPECT_THROW(tick(), std::runtime_error);
    runSql(file, "DROP TRIGGER refused;");
    tick();
    const Rows rows = readRows(file);
    EXPECT_EQ(rows.at("coins"), "5");
    EXPECT_EQ(rows.at("stars"), "3");
}

TEST_F(SQLManagerTest, ASaveThatAnotherProgramHoldsLandsWhenItLetsGoAndTheGameGoesAway) {
    LoadedSave save(impatient);
    auto reader = std::make_unique<Reader>(file);
    const LogCapture log;
    director().post([&] { save.saveCoinsAndStars(5, 3); });
    tick();
    reader.reset();
    director().post([&] { save.saveCoins(6); });
    tick();
    EXPECT_EQ(readRows(file).at("coins"), "0") << "a frame does not try again before its time";

    { const SQLManager::Transaction background(save.database); }
    Rows rows = readRows(file);
    EXPECT_EQ(rows.at("coins"), "6") << "going to the background tries at once";
    EXPECT_EQ(rows.at("stars"), "3");

    // What going away still cannot write goes with all the rest into a new save in the file's place: the reader
    // keeps the file it reads, and the game writes the new one from then on.
    reader = std::make_unique<Reader>(file);
    director().post([&] { save.saveCoins(7); });
    tick();
    { const SQLManager::Transaction background(save.database); }
    rows = readRows(file);
    EXPECT_EQ(rows.size(), 402u);
    EXPECT_EQ(rows.at("coins"), "7");
    EXPECT_EQ(rows.at("stars"), "3");
    director().post([&] { save.saveCoins(8); });
    tick();
    EXPECT_EQ(readRows(file).at("coins"), "8");
    EXPECT_EQ(save.database.countWaiting(), 0u);
    EXPECT_THAT(log.complaints, ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("locked")),
                                            AllOf(HasSubstr(file.string()), HasSubstr("locked")),
                                            AllOf(HasSubstr(file.string()), HasSubstr("written whole"))));
}

TEST_F(SQLManagerTest, TheEndWritesWhatWaitsOrSaysHowManyRowsAreLost) {
    LoadedSave().saveCoins(1);
    const End letGo = endWhileHeld(5, true);
    EXPECT_EQ(letGo.waited, 2u);
    EXPECT_THAT(letGo.complaints, ElementsAre(HasSubstr("locked")));
    EXPECT_EQ(readRows(file).at("coins"), "5");

    // What the end cannot write goes with all the rest into a new save in the file's place; the reader keeps the
    // file it has open, and nothing is left beside the save.
    const std::vector<std::string> before = files();
    EXPECT_THAT(endWhileHeld(7).complaints,
                ElementsAre(HasSubstr("locked"), AllOf(HasSubstr(file.string()), HasSubstr("written whole"))));
    const Rows rows = readRows(file);
    EXPECT_EQ(rows.size(), 402u);
    EXPECT_EQ(rows.at("coins"), "7");
    EXPECT_EQ(rows.at("enemyCoins"), "7");
    EXPECT_EQ(files(), before);
    EXPECT_EQ(LoadedSave().data.coins, 7);

    // Where no new save can be written either, the end says which rows are lost.
    const End full = [this] {
        const FullDisk fullDisk;
        return endWhileHeld(8);
    }();
    EXPECT_THAT(full.complaints,
                ElementsAre(HasSubstr("cannot write"), HasSubstr("cannot be put in its place either"),
                            AllOf(HasSubstr("2 of the rows saved could not be written to " + file.string()),
                                  HasSubstr("nor could a new save be put in its place"),
                                  HasSubstr("are lost: coins, enemyCoins"))));
    EXPECT_EQ(readRows(file).at("coins"), "7");
}

/// Another program writes every row of a save and is killed as the commit writes its second page into the file, its
/// journal synced: the file is touched, and its journal rolls it back. True when it was killed there.
bool writeCutShort(const fs::path& file) {
    std::fflush(stdout);
    const pid_t writer = fork();
    if (writer == 0) {
        FaultyDisk disk(file.filename().string(), FaultyDisk::Call::write, 0, SQLITE_OK);
        disk.actAt(2, [] { _exit(0); });
        runSql(file, "UPDATE Master SET _value = 'cut short';");
        _exit(1);
    }
    int status = 1;
    waitpid(writer, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Another program writing the save, as a database viewer or a sync tool does: it holds the file until `holds` has
/// passed.
class Writer {
public:
    Writer(const fs::path& file, std::chrono::milliseconds holds) {
        sqlite3_open(file.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
        lettingGo = std::thread([this, holds] {
            std::this_thread::sleep_for(holds);
            sqlite3_close(connection);
        });
    }
    ~Writer() { lettingGo.join(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

private:
    sqlite3* connection = nullptr;
    std::thread lettingGo;
};

TEST_F(SQLManagerTest, AStartWaitsForASaveThatAnotherProgramWritesAndNeverPlaysOnDefaultsOverIt) {
    LoadedSave().saveCoins(77);
    struct Case {
        std::chrono::milliseconds holds, startWait;
        int coins;
        std::vector<const char*> said;
    };
    for (const auto& [holds, startWait, coins, said] :
         {Case{300ms, 30s, 77, {"waits for it"}},
          Case{1500ms, 200ms, 0, {"waits for it", "not being saved", "could not be written"}}}) {
        const std::string before = readBytes(file);
        const LogCapture log;
        int answered = 0;
        {
            const Writer writer(file, holds);
            LoadedSave save({.startWait = startWait}, [&answered] { return ++answered > 0; });
            EXPECT_GT(answered, 0) << "the device is kept answering while the start waits";
            EXPECT_EQ(save.data.coins, coins) << holds.count();
            save.saveCoins(coins + 1);
        }
        ASSERT_EQ(log.complaints.size(), said.size()) << holds.count();
        for (std::size_t line = 0; line < said.size(); ++line)
            EXPECT_THAT(log.complaints[line], AllOf(HasSubstr(file.string()), HasSubstr(said[line])));
        if (coins == 0) {
            EXPECT_TRUE(readBytes(file) == before) << "defaults are never written over a save that could not be read";
            EXPECT_THAT(log.complaints.back(), AllOf(HasSubstr("are lost: "), HasSubstr("coins")));
        } else {
            EXPECT_EQ(readRows(file).at("coins"), "78");
        }
    }
}

TEST_F(SQLManagerTest, AGameEndedWhileItsStartWaitsLeavesTheSaveAsItWas) {
    LoadedSave().saveCoins(77);
    const std::string before = readBytes(file);
    const LogCapture log;
    const auto isStillHeld = [this] {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        const int result = sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        return result == SQLITE_BUSY;
    };
    {
        const Writer writer(file, 5s);
        int answered = 0;
        {
            LoadedSave save({.startWait = 30s}, [&answered] { return ++answered < 5; });
            EXPECT_EQ(answered, 5);
            EXPECT_TRUE(isStillHeld()) << "the start waits no longer once the game is ended";
            save.saveCoins(78);
        }
    }
    EXPECT_TRUE(readBytes(file) == before) << "nothing is written over the save";
    EXPECT_EQ(files(), std::vector<std::string>{"MyDatabase.db3"});
    EXPECT_THAT(log.complaints, testing::Each(HasSubstr("waits for it")));
}

// A program that only reads the save, as a database viewer does, holds up no start: the game reads the save and plays
// at once, and what it saves meanwhile waits, and lands once the reader lets go, or whole in a new save at the end.
TEST_F(SQLManagerTest, AProgramThatReadsTheSaveHoldsUpNoStart) {
    LoadedSave().saveCoins(77);
    const LogCapture log;
    int coins = 77;
    for (const bool letsGo : {true, false}) {
        const std::string name = letsGo ? "let go of during play" : "held to the end";
        auto reader = std::make_unique<Reader>(file);
        int answered = 0;
        const int stored = coins;
        {
            LoadedSave save({.startWait = 30s, .lockWait = 0ms, .retryPace = 0ms}, [&answered] {
                ++answered;
                return true;
            });
            EXPECT_EQ(answered, 0) << name << ": the start waited";
            EXPECT_EQ(save.data.coins, stored) << name;
            EXPECT_GT(save.database.countWaiting(), 0u) << name << ": the start's own write waits";
            director().post([&] { save.saveCoins(++coins); });
            tick();
            EXPECT_EQ(readRows(file).at("coins"), std::to_string(coins - 1)) << name;
            if (letsGo) {
                reader.reset();
                director().post([&] { save.saveCoins(++coins); });
                tick();
                EXPECT_EQ(save.database.countWaiting(), 0u) << name;
                EXPECT_EQ(readRows(file).at("coins"), std::to_string(coins)) << name;
            }
        }
        EXPECT_EQ(readRows(file).at("coins"), std::to_string(coins)) << name;
        EXPECT_EQ(LoadedSave().data.coins, coins) << name;
    }
    EXPECT_THAT(log.complaints, Not(Contains(HasSubstr("waits for it"))));
    EXPECT_THAT(log.lines, Contains(HasSubstr("takes what is saved again")));
    EXPECT_THAT(log.complaints, Contains(HasSubstr("written whole")));
    EXPECT_THAT(log.complaints, Not(Contains(HasSubstr("lost"))));
}

// Whatever lies beside the save under the names that SQLite and the game take for their own, saving goes on.
TEST_F(SQLManagerTest, NothingBesideTheSaveStopsSaving) {
    LoadedSave().saveCoins(5);
    const std::string journal = file.string() + "-journal";
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a folder for the journal", [&] { fs::create_directory(journal); }},
        {"a fifo for the journal", [&] { ASSERT_EQ(mkfifo(journal.c_str(), 0644), 0); }},
        {"a link to nowhere for the journal", [&] { fs::create_symlink(temporaryFolder / "nowhere", journal); }},
        {"a folder for the new save", [&] { fs::create_directories(file.string() + ".new/in the way"); }},
    };
    int coins = 5;
    for (const auto& [name, make] : cases) {
        make();
        {
            LoadedSave save(impatient);
            EXPECT_EQ(save.data.coins, coins) << name;
            save.saveCoins(++coins);
            // What going away cannot write goes into a new save.
            const Reader reader(file);
            director().post([&] { save.saveCoins(++coins); });
            tick();
            { const SQLManager::Transaction background(save.database); }
        }
        EXPECT_EQ(readRows(file).at("coins"), std::to_string(coins)) << name;
        EXPECT_EQ(LoadedSave().data.coins, coins) << name;
        for (const std::string& other : files())
            if (other != "MyDatabase.db3")
                fs::remove_all(temporaryFolder / other);
    }
}

// A new save that cannot be put in the place of a file that another program put there is tried again with what is
// saved next: the game never writes into that file as if it were its own.
TEST_F(SQLManagerTest, AFilePutInTheGamesPlaceIsNeverWrittenAsTheGames) {
    LoadedSave().saveCoins(5);
    const std::string older = readBytes(file);
    LoadedSave().saveCoins(10);
    // It outlives the save's files that are opened through it.
    const FaultyDisk disk(".db3.new", FaultyDisk::Call::write, 1, SQLITE_IOERR_WRITE);
    LoadedSave save({.retryPace = 0ms});
    save.data.enemyCoins.value = 2;
    save.database.save(save.data.enemyCoins);
    const fs::path copy = file.string() + ".copy";
    std::ofstream(copy, std::ios::binary) << older;
    fs::rename(copy, file);
    director().post([&] { save.saveCoins(20); });
    tick();
    EXPECT_TRUE(disk.hasFailed());
    EXPECT_EQ(save.database.countUnsaved(), 2u) << "the file lacks the coins and the enemy coins";
    director().post([&] { save.saveCoins(21); });
    tick();
    const Rows rows = readRows(file);
    EXPECT_EQ(rows.at("coins"), "21");
    EXPECT_EQ(rows.at("enemyCoins"), "2") << "not the older copy's";
    EXPECT_EQ(save.database.countUnsaved(), 0u);
}

// SQLite takes a read that the disk fails for damage: one such read, at any moment of a start and a level's end,
// costs nothing.
TEST_F(SQLManagerTest, OneOrTwoReadsThatTheDiskFailsCostNothing) {
    const auto play = [this] {
        LoadedSave save;
        director().post([&] { save.saveCoinsAndStars(save.data.coins + 10, save.data.stars + 1); });
        tick();
        return save.data;
    };
    LoadedSave().saveCoins(5);
    const std::string before = readBytes(file);
    int reads = 0;
    {
        const FaultyDisk counting("MyDatabase.db3", FaultyDisk::Call::read, 0, SQLITE_OK);
        play();
        reads = counting.count();
    }
    const Rows expected = readRows(file);
    ASSERT_GT(reads, 400);
    // A second failure a few reads later falls into the look again that a first one calls for.
    for (const int apart : {0, 4})
        for (int nth = 1; nth <= reads; ++nth) {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << before;
            const LogCapture log;
            SaveData played;
            {
                FaultyDisk disk("MyDatabase.db3", FaultyDisk::Call::read, nth, SQLITE_IOERR_CORRUPTFS);
                if (apart > 0)
                    disk.failAlso(nth + apart);
                played = play();
                ASSERT_TRUE(disk.hasFailed()) << nth;
            }
            ASSERT_EQ(played.coins, 15) << nth << " and " << apart << " later";
            ASSERT_EQ(readRows(file), expected) << nth << " and " << apart << " later";
            ASSERT_THAT(log.complaints, testing::IsEmpty()) << nth << " and " << apart << " later";
            ASSERT_EQ(files(), std::vector<std::string>{"MyDatabase.db3"}) << nth << " and " << apart << " later";
        }
}

// A disk that fails every read for a while as the game starts is waited for as a lock is: the save is never taken for
// damaged, and where the wait ends first, the file is left as it was and the log says why.
TEST_F(SQLManagerTest, ADiskThatFailsEveryReadForAWhileAtStartIsWaitedFor) {
    LoadedSave().saveCoins(5);
    const std::string before = readBytes(file);
    struct Case {
        std::chrono::milliseconds fails, startWait;
        int coins;
        std::vector<const char*> said;
    };
    for (const auto& [fails, startWait, coins, said] :
         {Case{1ms, 30s, 6, {}}, Case{300ms, 30s, 6, {"cannot be read now"}},
          Case{1500ms, 200ms, 5, {"cannot be read now", "a read of the disk failed", "could not be written"}}}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << before;
        const LogCapture log;
        int answered = 0;
        {
            FaultyDisk disk("MyDatabase.db3", FaultyDisk::Call::read, 0, SQLITE_IOERR_CORRUPTFS);
            disk.failEveryCall(true);
            const std::jthread passing([&disk, fails] {
                std::this_thread::sleep_for(fails);
                disk.failEveryCall(false);
            });
            LoadedSave save({.startWait = startWait}, [&answered] { return ++answered > 0; });
            EXPECT_EQ(save.data.coins, coins == 6 ? 5 : 0) << fails.count();
            save.saveCoins(6);
        }
        EXPECT_EQ(readRows(file).at("coins"), std::to_string(coins)) << fails.count();
        EXPECT_EQ(files(), std::vector<std::string>{"MyDatabase.db3"}) << fails.count() << ": nothing is set aside";
        ASSERT_EQ(log.complaints.size(), said.size()) << fails.count();
        for (std::size_t line = 0; line < said.size(); ++line)
            EXPECT_THAT(log.complaints[line], AllOf(HasSubstr(file.string()), HasSubstr(said[line])));
        EXPECT_THAT(log.complaints, Not(Contains(HasSubstr("malformed"))));
    }
}

/// Runs `act` in another process, as another program acts on the save: a file that the game's own process closes
/// would let go of SQLite's locks on it.
void fromElsewhere(const std::function<void()>& act) {
    std::fflush(stdout);
    const pid_t other = fork();
    if (other == 0) {
        act();
        _exit(0);
    }
    int status = 1;
    waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

/// Writes these bytes into the file itself, from its start, and cuts it where they end.
void writeInto(const fs::path& file, const std::string& bytes) {
    fromElsewhere([&] {
        const int into = open(file.c_str(), O_WRONLY | O_TRUNC);
        if (into < 0 || write(into, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            _exit(1);
        close(into);
    });
}

// Another program puts a file of its own in the save's place, writes into the file itself, or takes it or its folder
// away, between two writes of the game, inside one or as one ends: the save ends with what the game holds all the
// same, and a damaged file found there is kept beside it.
TEST_F(SQLManagerTest, ASaveReplacedWrittenIntoOrTakenAwayUnderTheGameEndsWithWhatTheGameHolds) {
    LoadedSave().saveCoins(5);
    const std::string older = readBytes(file);
    LoadedSave().saveCoins(10);
    const std::string current = readBytes(file);
    const auto play = [this] {
        LoadedSave save;
        director().post([&] { save.saveCoinsAndStars(save.data.coins + 10, save.data.stars + 1); });
        tick();
    };
    play();
    const Rows expected = readRows(file);
    const auto putInPlace = [this](const std::string& bytes) {
        const fs::path copy = file.string() + ".copy";
        std::ofstream(copy, std::ios::binary) << bytes;
        fs::rename(copy, file);
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        /// How many files are kept beside the new save of what lay in its place: never a journal of its own.
        std::size_t kept = 0;
        /// Another program writes into the file itself.
        bool isInPlace = false;
        /// What it does shows in the file's place, header or size, and going to the background finds it.
        bool isSeenAway = true;
    };
    std::string damaged = current;
    std::fill_n(damaged.begin() + 4096, 4096, '\xff');
    std::string damagedOlder = older;
    std::fill_n(damagedOlder.begin() + 4096, 4096, '\xff');
    // A leaf of the table zeroed: its header does not show it, nor does the game's own connection, which holds the
    // page.
    std::string zeroedLeaf = current;
    std::fill_n(zeroedLeaf.begin() + (firstLeafOf(file, "Master").first - 1) * 4096, 4096, '\0');
    // A format of the schema that SQLite refuses, every page as it was.
    const std::string refused = withFormat(current, '\x05').first;
    // An older copy whose journal holds another program's write, cut short as its second page went in.
    const fs::path other = temporaryFolder / "other.db3";
    std::ofstream(other, std::ios::binary) << older;
    ASSERT_TRUE(writeCutShort(other));
    const std::string cutShort = readBytes(other);
    const std::string journal = readBytes(other.string() + "-journal");
    fs::remove(other);
    fs::remove(other.string() + "-journal");
    const Case cases[] = {
        {"an identical copy", [&] { putInPlace(current); }},
        {"an older copy", [&] { putInPlace(older); }},
        {"a damaged copy", [&] { putInPlace(damaged); }, 1},
        {"deleted", [&] { fs::remove(file); }},
        {"an older copy with another program's write cut short",
         [&] {
             putInPlace(cutShort);
             std::ofstream(file.string() + "-journal", std::ios::binary) << journal;
         },
         2},
        // The same file, written into by another program.
        {"cut to nothing", [&] { writeInto(file, ""); }, 0, true},
        {"an older copy written into it", [&] { writeInto(file, older); }, 0, true},
        {"a damaged older copy written into it", [&] { writeInto(file, damagedOlder); }, 1, true},
        {"a leaf of the table zeroed", [&] { writeInto(file, zeroedLeaf); }, 1, true, false},
        {"a format that SQLite refuses", [&] { writeInto(file, refused); }, 1, true},
        {"another program's commit", [&] { runSql(file, "UPDATE Master SET _value = '999' WHERE _id = 'coins';"); }, 0,
         true},
        {"its folder deleted", [&] { fs::remove_all(temporaryFolder); }},
    };
    enum Moment { betweenWrites, insideAWrite, asAWriteEnds, afterTheLastWrite };
    for (const Moment when : {betweenWrites, insideAWrite, asAWriteEnds, afterTheLastWrite})
        for (const auto& [name, act, kept, isInPlace, isSeenAway] : cases) {
            // The game's own journal is on its way in inside a write, and its locks keep another program's commit out
            // until the write has ended.
            const bool holdsLocks = when == insideAWrite || when == asAWriteEnds;
            if ((when == insideAWrite && name == cases[4].name) || (holdsLocks && name == cases[10].name))
                continue;
            const std::string moment =
                std::array{" between writes", " inside a write", " as a write ends", " after the last write"}[when];
            std::ofstream(file, std::ios::binary | std::ios::trunc) << current;
            const LogCapture log;
            {
                // The start writes nothing new: the frame's write is the first to open the journal, and it ends as
                // the journal goes.
                FaultyDisk disk("MyDatabase.db3-journal", FaultyDisk::Call::open, 0, SQLITE_OK);
                FaultyDisk ends("MyDatabase.db3-journal", FaultyDisk::Call::remove, 0, SQLITE_OK);
                LoadedSave save;
                bool hasActed = false;
                const auto acting = [&] {
                    act();
                    hasActed = true;
                };
                if (when == insideAWrite)
                    disk.actAt(1, acting);
                else if (when == asAWriteEnds)
                    ends.actAt(1, acting);
                else if (when == betweenWrites) {
                    // In play: a row read again is the one that the game holds.
                    tick();
                    acting();
                    EXPECT_EQ(save.database.getStringValue("coins"), "10") << name << moment << ": the game's own";
                }
                director().post([&] { save.saveCoinsAndStars(save.data.coins + 10, save.data.stars + 1); });
                tick();
                if (when == afterTheLastWrite) {
                    acting();
                    // As when the game is ended while it is away, with nothing more to write.
                    { const SQLManager::Transaction background(save.database); }
                    if (isSeenAway) {
                        EXPECT_EQ(readRows(file), expected) << name << moment << ", once away";
                    }
                }
                ASSERT_TRUE(hasActed) << name << moment;
            }
            EXPECT_EQ(readRows(file), expected) << name << moment;
            std::vector<std::string> beside = files();
            std::erase(beside, "MyDatabase.db3");
            // Written into as the game's commit goes in, the file holds what the other program wrote under the pages
            // of the game's: whether that is damaged, or the game's rows all the same, is what the end finds there.
            if (!isInPlace || when != insideAWrite) {
                EXPECT_EQ(beside.size(), kept) << name << moment;
                EXPECT_THAT(log.complaints, Contains(HasSubstr("written whole"))) << name << moment;
            }
            if (name == cases[2].name && beside.size() == 1) {
                EXPECT_TRUE(readBytes(temporaryFolder / beside[0]) == damaged) << name << moment;
            }
            EXPECT_THAT(log.complaints, Not(Contains(HasSubstr("lost")))) << name << moment;
            EXPECT_EQ(LoadedSave().data.coins, 20) << name << moment;
            for (const std::string& aside : beside)
                fs::remove(temporaryFolder / aside);
        }
}

// Another program writes a copy of its own into the file right as the game's commit ends, before the game has looked
// at the file again: the game finds it at once, and does not leave the save as the other program made it.
TEST_F(SQLManagerTest, ACopyWrittenIntoTheFileAsAWriteEndsIsFoundAtOnce) {
    LoadedSave().saveCoins(10);
    const fs::path copy = temporaryFolder / "copy.db3";
    fs::copy_file(file, copy);
    // Two commits of its own: its header's count of changes is not the one that the game's commit leaves.
    runSql(copy, "UPDATE Master SET _value = '76' WHERE _id = 'enemyCoins';");
    runSql(copy, "UPDATE Master SET _value = '77' WHERE _id = 'enemyCoins';");
    const std::string other = readBytes(copy);
    fs::remove(copy);
    const LogCapture log;
    // The start writes nothing new: the frame's write is the first to end.
    FaultyDisk ends("MyDatabase.db3-journal", FaultyDisk::Call::remove, 0, SQLITE_OK);
    ends.actAt(1, [&] { writeInto(file, other); });
    LoadedSave save;
    director().post([&] { save.saveCoins(20); });
    tick();
    ASSERT_EQ(ends.count(), 1);
    const Rows rows = readRows(file);
    EXPECT_EQ(rows.at("coins"), "20");
    EXPECT_EQ(rows.at("enemyCoins"), "0");
    EXPECT_THAT(log.complaints,
                ElementsAre(AllOf(HasSubstr("written into by another program"), HasSubstr("written whole"))));
}

// A damaged save whose new save could not be put in its place yet is taken away with its folder: the new save goes
// into the folder made again as soon as it can, and nothing is said to be kept of a file that is not there.
TEST_F(SQLManagerTest, ADamagedSaveTakenAwayWithItsFolderBeforeItsNewSaveIsInPlaceCostsNothing) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << withRowOfCoinsDamaged(savedBytes(file));
    FaultyDisk disk(".db3.new", FaultyDisk::Call::write, 0, SQLITE_IOERR_WRITE);
    disk.failEveryCall(true);
    const LogCapture log;
    LoadedSave save({.retryPace = 0ms});
    EXPECT_EQ(save.data.currentLanguage, e_persian);
    disk.failEveryCall(false);
    fs::remove_all(temporaryFolder);
    director().post([&] { save.saveCoins(5); });
    tick();
    const Rows rows = readRows(file);
    EXPECT_EQ(rows.at("coins"), "5");
    EXPECT_EQ(rows.at("currentLanguage"), "1") << "carried from the damaged file";
    EXPECT_THAT(files(), ElementsAre("MyDatabase.db3"));
    EXPECT_THAT(log.complaints, Contains(AllOf(HasSubstr("taken away since"), HasSubstr("a new save is started"))));
    EXPECT_THAT(log.complaints, Not(Contains(HasSubstr("kept as"))));
}

// The file refuses a write for a moment: its journal cannot be made, its folder is read-only, or another program has
// put a copy in its place. What was saved lands with the next try.
TEST_F(SQLManagerTest, ARefusalToWriteIsTriedAgainAndASaveReplacedIsOpenedAgain) {
    const uid_t user = geteuid();
    constexpr uid_t nobody = 65534;
    if (user == 0) {
        ASSERT_EQ(chown(temporaryFolder.c_str(), nobody, nobody), 0);
    }
    struct Case {
        const char* name;
        std::function<void()> refuse, allow;
    };
    FaultyDisk disk("MyDatabase.db3-journal", FaultyDisk::Call::open, 0, SQLITE_READONLY_DIRECTORY);
    const Case cases[] = {
        {"the journal refused once", [&] { disk.failNext(); }, [] {}},
        {"a read-only folder", [this] { fs::permissions(temporaryFolder, static_cast<fs::perms>(0555)); },
         [this] { fs::permissions(temporaryFolder, static_cast<fs::perms>(0755)); }},
        {"a copy put in its place",
         [this] {
             fs::copy_file(file, file.string() + ".copy");
             fs::rename(file.string() + ".copy", file);
         },
         [] {}},
    };
    ASSERT_EQ(seteuid(user == 0 ? nobody : user), 0);
    int coins = 0;
    for (const auto& [name, refuse, allow] : cases) {
        LoadedSave save({.retryPace = 0ms});
        const LogCapture log;
        refuse();
        ++coins;
        director().post([&] { save.saveCoinsAndStars(coins, coins); });
        tick();
        allow();
        director().post([&] { save.saveCoins(++coins); });
        tick();
        const Rows rows = readRows(file);
        EXPECT_EQ(rows.at("coins"), std::to_string(coins)) << name;
        EXPECT_EQ(rows.at("stars"), std::to_string(coins - 1)) << name;
        EXPECT_EQ(save.database.countWaiting(), 0u) << name;
        EXPECT_THAT(log.complaints,
                    testing::Each(testing::AnyOf(HasSubstr("cannot write"), HasSubstr("written whole"))))
            << name;
    }
    EXPECT_EQ(seteuid(user), 0);
}

// During play the game waits for another program's lock no longer than a frame, and tries again later; going away
// waits longer.
TEST_F(SQLManagerTest, AFrameIsNotHeldUpByAnotherProgramsLock) {
    constexpr SQLManager::Patience patient{.startWait = 0ms, .lockWait = 20s, .frameWait = 16ms, .retryPace = 1h};
    LoadedSave save(patient);
    const LogCapture log;
    {
        const Reader reader(file);
        const auto begin = std::chrono::steady_clock::now();
        director().post([&] { save.saveCoinsAndStars(5, 3); });
        tick();
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 1s) << "the frame waited for the lock";
        EXPECT_EQ(save.database.countWaiting(), 2u);
    }
    { const SQLManager::Transaction background(save.database); }
    EXPECT_EQ(readRows(file).at("coins"), "5");
    EXPECT_EQ(save.database.countWaiting(), 0u);
}

// Earlier builds kept beside the save, in a file of its own, what an end could not write. Such a file is taken in only
// when it is newer than the save and can be read; whatever else lies there is set aside, and saving goes on.
TEST_F(SQLManagerTest, AFileKeptBesideTheSaveByAnEarlierEndIsTakenInOnlyWhenItIsNewerAndReadable) {
    const fs::path kept = file.string() + ".unsaved";
    const auto keep = [&](int coins) {
        runSql(kept, "CREATE TABLE Unsaved (_id TEXT PRIMARY KEY, _value TEXT, _replaces INTEGER);");
        runSql(kept, fmt::format("INSERT INTO Unsaved VALUES ('coins', '{}', 1), ('enemyCoins', '9', 1);", coins));
    };
    const auto setAside = [&] { return files("MyDatabase.db3.unsaved.old-"); };
    LoadedSave().saveCoins(10);
    keep(5000);
    // What a commit of the save and that file together left of its own journal goes too, once no journal names it.
    const fs::path superJournal = file.string() + "-mj1A2B3C4D";
    std::ofstream(superJournal) << file.string();
    {
        LoadedSave save;
        EXPECT_EQ(save.data.coins, 5000);
        EXPECT_EQ(save.data.enemyCoins, 9);
    }
    EXPECT_FALSE(fs::exists(kept)) << "it goes once its rows are in the save";
    EXPECT_FALSE(fs::exists(superJournal));
    EXPECT_EQ(readRows(file).at("coins"), "5000");

    struct Case {
        const char* name;
        std::function<void()> make;
        bool isFreshSave = false;
    };
    const Case cases[] = {
        {"older than the save",
         [&] {
             keep(1);
             fs::last_write_time(kept, fs::last_write_time(file) - 1s);
         }},
        {"empty", [&] { std::ofstream{kept}; }},
        {"zeroed", [&] { std::ofstream(kept, std::ios::binary) << std::string(4096, '\0'); }},
        {"cut short",
         [&] {
             keep(1);
             fs::resize_file(kept, 1000);
         }},
        {"no rows of its kind", [&] { fs::copy_file(file, kept); }},
        {"a folder", [&] { fs::create_directory(kept); }},
        {"a fifo", [&] { ASSERT_EQ(mkfifo(kept.c_str(), 0644), 0); }},
        {"a link to the save", [&] { fs::create_symlink(file, kept); }},
        {"beside no save",
         [&] {
             keep(1);
             fs::remove(file);
         },
         true},
    };
    int coins = 5000;
    for (const auto& [name, make, isFreshSave] : cases) {
        for (const std::string& aside : setAside())
            fs::remove_all(temporaryFolder / aside);
        make();
        const LogCapture log;
        {
            LoadedSave save;
            EXPECT_EQ(save.data.coins, isFreshSave ? 0 : coins) << name;
            EXPECT_EQ(save.data.enemyCoins, isFreshSave ? 0 : 9) << name;
            save.saveCoins(++coins);
        }
        EXPECT_EQ(readRows(file).at("coins"), std::to_string(coins)) << name << ": saving goes on";
        EXPECT_FALSE(fs::exists(fs::symlink_status(kept))) << name;
        EXPECT_EQ(setAside().size(), 1u) << name;
        EXPECT_THAT(log.complaints, ElementsAre(AllOf(HasSubstr(kept.string()), HasSubstr("not taken in")))) << name;
        if (isFreshSave) {
            LoadedSave save;
            save.data.enemyCoins.value = 9;
            save.database.save(save.data.enemyCoins);
        }
    }

    // Nor is one older than a save that a write cut short has touched, which the journal of that write rolls back.
    keep(6000);
    ASSERT_TRUE(writeCutShort(file));
    ASSERT_GT(fs::last_write_time(file), fs::last_write_time(kept));
    EXPECT_EQ(LoadedSave().data.coins, coins);
    EXPECT_FALSE(fs::exists(kept));
    for (const std::string& aside : setAside())
        fs::remove_all(temporaryFolder / aside);

    // A read of it that fails once is tried again.
    keep(7000);
    {
        const FaultyDisk disk(".db3.unsaved", FaultyDisk::Call::read, 1, SQLITE_IOERR_READ);
        EXPECT_EQ(LoadedSave().data.coins, 7000);
        EXPECT_TRUE(disk.hasFailed());
    }
    EXPECT_EQ(readRows(file).at("coins"), "7000");
    EXPECT_FALSE(fs::exists(kept));
}

// Damage found during play in a file that cannot even be read then costs nothing: what the game holds goes whole into
// a new save on the way to the background, and the damaged file is kept beside it.
TEST_F(SQLManagerTest, DamageFoundDuringPlayInAFileThatCannotBeReadCostsNothing) {
    {
        LoadedSave first;
        first.saveCoins(700);
        first.data.enemyCoins.value = 70;
        first.database.save(first.data.enemyCoins);
    }
    const std::string damaged = "Dear diary, this is not a database.";
    {
        FaultyDisk disk("MyDatabase.db3", FaultyDisk::Call::open, 0, SQLITE_CANTOPEN);
        LoadedSave save({.retryPace = 0ms});
        tick();
        std::ofstream(file, std::ios::trunc) << damaged;
        // The damaged file can be checked again, and no longer be read through, as when the game runs out of files.
        disk.countOpensWith(SQLITE_OPEN_READONLY);
        disk.failEveryCall(true);
        const LogCapture log;
        director().post([&] { save.saveCoins(701); });
        tick();
        { const SQLManager::Transaction background(save.database); }
        EXPECT_THAT(log.complaints,
                    ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("left as it is")),
                                AllOf(HasSubstr(file.string()), HasSubstr("written whole"), HasSubstr("is kept as"))));
    }
    const std::vector<std::string> asides = files("MyDatabase.db3.damaged-");
    ASSERT_EQ(asides.size(), 1u);
    EXPECT_EQ(readBytes(temporaryFolder / asides[0]), damaged);
    const LogCapture log;
    const LoadedSave next;
    EXPECT_EQ(next.data.coins, 701);
    EXPECT_EQ(next.data.enemyCoins, 70) << "what the game held of the file comes back too";
    EXPECT_EQ(readRows(file).size(), 402u);
    EXPECT_THAT(log.complaints, testing::IsEmpty());
}

/// Lets a process start and save ever more coins, and kills it after `life`. Gives the last coins it had saved. With
/// `whole`, another program reads `file` at every save, and each goes whole into a new save in its place as the
/// game goes to the background.
int saveUntilKilled(int coins, std::chrono::microseconds life, const fs::path& file, bool whole) {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        LoadedSave save({.startWait = 0ms, .lockWait = 0ms, .retryPace = 0ms});
        // The start is over with the first frame: going away writes whole from then on what it cannot write.
        director().tick();
        do {
            const std::unique_ptr<Reader> reader = whole ? std::make_unique<Reader>(file) : nullptr;
            save.saveCoins(++coins);
            if (whole) {
                const SQLManager::Transaction away(save.database);
            }
        } while (write(channel[1], &coins, sizeof coins) > 0);
        _exit(1);
    }
    close(channel[1]);
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(channel[0], &coins, sizeof coins) > 0) {
    }
    close(channel[0]);
    return coins;
}

TEST_F(SQLManagerTest, AProcessKilledAtAnyMomentKeepsEveryCompletedSave) {
    // The kills are spread over the time that a first start and a few saves take on this machine.
    const auto begin = std::chrono::steady_clock::now();
    LoadedSave().saveCoins(0);
    const auto firstStart =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    std::mt19937 generator(1);
    std::uniform_int_distribution<std::int64_t> moment(0, 2 * firstStart.count());

    int coins = 0;
    for (int round = 0; round < 120; ++round) {
        // A third of the rounds put every save whole into a new file in the save's place.
        const bool whole = round % 3 == 2;
        if (round % 3 == 0) {
            fs::remove(file);
            coins = 0;
        }
        const int completed = saveUntilKilled(coins, std::chrono::microseconds(moment(generator)), file, whole);

        const LogCapture log;
        const LoadedSave save;
        coins = save.data.coins;
        ASSERT_THAT(coins, testing::AnyOf(completed, completed + 1)) << "round " << round;
        ASSERT_EQ(save.data.zoneUnlockStat[0], e_zoneOpen);
        ASSERT_EQ(readRows(file).size(), 402u);
        ASSERT_THAT(log.complaints, testing::IsEmpty());
        ASSERT_THAT(files(), testing::Contains("MyDatabase.db3"));
        ASSERT_THAT(files(), Not(Contains(testing::StartsWith("MyDatabase.db3.new")))) << "round " << round;
    }
}

} // namespace
} // namespace torvane
