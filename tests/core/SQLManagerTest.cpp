#include "core/SQLManager.h"

#include "core/LogCapture.h"
#include "core/SaveData.h"
#include "engine/files/Files.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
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
using testing::HasSubstr;

/// The save record and its database, as after a start of the game.
struct LoadedSave {
    LoadedSave() {
        data.initFormattedSlots();
        data.load(database);
    }

    void saveCoins(int coins) {
        data.coins.value = coins;
        database.save(data.coins);
    }

    SQLManager database{false};
    SaveData data;
};

class SQLManagerTest : public EngineFixture {
protected:
    SQLManagerTest() { files::setWritablePath(temporaryFolder.string()); }

    /// Starts and tries to save; gives the coins that the start found.
    int expectOneComplaintAndNoChange() {
        const std::string before = readBytes(file);
        const LogCapture log;
        LoadedSave save;
        const int coins = save.data.coins;
        save.saveCoins(5);
        save.saveCoins(6);

        EXPECT_TRUE(save.data.isMusicSoundOn);
        EXPECT_THAT(log.complaints, ElementsAre(HasSubstr(file.string())));
        EXPECT_THAT(log.lines, Contains("update to Master: coins Failed").Times(2));
        EXPECT_TRUE(readBytes(file) == before);
        return coins;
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

TEST_F(SQLManagerTest, ADamagedSaveIsSetAsideAndANewOneStarted) {
    constexpr std::size_t pageSize = 4096;
    const auto savedBytes = [this] {
        LoadedSave().saveCoins(77);
        return readBytes(file);
    };
    struct Case {
        const char* name;
        std::function<std::string()> damage;
        fs::perms mode = fs::perms::owner_read | fs::perms::owner_write;
    };
    const Case cases[] = {
        {"no database", [] { return std::string("Dear diary, this is not a database."); }},
        // Even where the folder lets it be moved, a read-only file stays where it is.
        {"read-only", [] { return std::string("Dear diary, this is not a database."); }, fs::perms::owner_read},
        {"a page overwritten",
         [&] {
             std::string bytes = savedBytes();
             return bytes.replace(bytes.size() - pageSize, pageSize, pageSize, '\xff');
         }},
        {"cut short", [&] { return savedBytes().substr(0, 2 * pageSize + 100); }},
        {"another table Master",
         [this] {
             writeRows(file, {});
             runSql(file, "DROP TABLE Master; CREATE TABLE Master (name TEXT, score INTEGER);");
             return readBytes(file);
         }},
    };
    for (const auto& [name, damage, mode] : cases) {
        fs::remove_all(temporaryFolder);
        fs::create_directories(temporaryFolder);
        const std::string bytes = damage();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        fs::permissions(file, mode);
        // A journal beside the damaged file must not be played into the new one.
        std::ofstream(file.string() + "-journal", std::ios::binary) << std::string(pageSize, '\x5a');

        const LogCapture log;
        {
            LoadedSave save;
            EXPECT_EQ(save.data.coins, 0) << name;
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
            EXPECT_THAT(log.complaints, ElementsAre(HasSubstr(file.string()))) << name;
            continue;
        }
        ASSERT_EQ(asides.size(), 1u) << name;
        EXPECT_TRUE(readBytes(asides[0]) == bytes) << name << ": the damaged file is kept untouched";
        EXPECT_FALSE(fs::exists(file.string() + "-journal")) << name;
        EXPECT_THAT(log.complaints, ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(asides[0].string()))))
            << name;
        const Rows rows = readRows(file);
        EXPECT_EQ(rows.size(), 402u) << name;
        EXPECT_EQ(rows.at("coins"), "5") << name;
    }
}

TEST_F(SQLManagerTest, AReadOnlyFolderOrFileStillGivesWhatItHolds) {
    const auto startReadOnly = [this](int folderMode, int fileMode = 0644) {
        // No permission binds the superuser.
        const uid_t user = geteuid();
        constexpr uid_t nobody = 65534;
        fs::permissions(temporaryFolder, static_cast<fs::perms>(folderMode));
        if (fs::exists(file))
            fs::permissions(file, static_cast<fs::perms>(fileMode));
        EXPECT_EQ(seteuid(user == 0 ? nobody : user), 0);
        const int coins = expectOneComplaintAndNoChange();
        EXPECT_EQ(seteuid(user), 0);
        fs::permissions(temporaryFolder, fs::perms::owner_all);
        return coins;
    };
    EXPECT_EQ(startReadOnly(0555), 0);
    EXPECT_FALSE(fs::exists(file));

    LoadedSave().saveCoins(77);
    EXPECT_EQ(startReadOnly(0555), 77);
    EXPECT_EQ(startReadOnly(0777, 0444), 77);

    // Nor is a damaged save that cannot be set aside written over.
    std::ofstream(file, std::ios::trunc) << "Dear diary, this is not a database.";
    EXPECT_EQ(startReadOnly(0555), 0);
}

TEST_F(SQLManagerTest, AFullDiskLosesNothingThatWasSaved) {
    const auto startOnFullDisk = [this] {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit noRoom{0, usual.rlim_max};
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &noRoom);
        const int coins = expectOneComplaintAndNoChange();
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
        return coins;
    };
    EXPECT_EQ(startOnFullDisk(), 0);
    LoadedSave().saveCoins(77);
    EXPECT_EQ(startOnFullDisk(), 77);
}

TEST_F(SQLManagerTest, AfterAFailedWriteNothingMoreIsSaved) {
    LoadedSave save;
    runSql(file, "CREATE TRIGGER refused BEFORE UPDATE ON Master WHEN new._id = 'stars' "
                 "BEGIN SELECT RAISE(ABORT, 'no room'); END;");
    const LogCapture log;
    director().post([&] {
        save.saveCoins(5);
        save.data.stars.value = 3;
        save.database.save(save.data.stars);
    });
    tick();
    director().post([&] { save.saveCoins(6); });
    tick();
    save.saveCoins(7);

    const Rows rows = readRows(file);
    EXPECT_EQ(rows.at("coins"), "0") << "the coins of the failed frame, and those of every later save, stay out";
    EXPECT_EQ(rows.at("stars"), "0");
    EXPECT_THAT(log.complaints, ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("not being saved"))));
    // Another copy of the game can still take the file: no transaction was left open on it.
    runSql(file, "BEGIN IMMEDIATE; UPDATE Master SET _value = '9' WHERE _id = 'coins'; COMMIT;");
    EXPECT_EQ(readRows(file).at("coins"), "9");
}

/// Lets a process start and save ever more coins, and kills it after `life`. Gives the last coins it had saved.
int saveUntilKilled(int coins, std::chrono::microseconds life) {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        LoadedSave save;
        do
            save.saveCoins(++coins);
        while (write(channel[1], &coins, sizeof coins) > 0);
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
    for (int round = 0; round < 80; ++round) {
        if (round % 2 == 0) {
            fs::remove(file);
            coins = 0;
        }
        const int completed = saveUntilKilled(coins, std::chrono::microseconds(moment(generator)));

        const LogCapture log;
        const LoadedSave save;
        coins = save.data.coins;
        ASSERT_THAT(coins, testing::AnyOf(completed, completed + 1)) << "round " << round;
        ASSERT_EQ(save.data.zoneUnlockStat[0], e_zoneOpen);
        ASSERT_EQ(readRows(file).size(), 402u);
        ASSERT_THAT(log.complaints, testing::IsEmpty());
    }
}

} // namespace
} // namespace torvane
