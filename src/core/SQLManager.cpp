#include "core/SQLManager.h"

#include "core/Events.h"
#include "core/SaveDisk.h"
#include "core/SaveFiles.h"
#include "core/SaveSalvage.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/input/Events.h"

#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace torvane {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using salvage::Found;
using savefiles::KeptRows;
using savefiles::runStatement;
using savefiles::syncFolderOf;
using savefiles::versionKey;

/// How often an open or a read is tried before the file counts as one that cannot be read.
constexpr int tries = 3;

/// What the log says of the reads that the disk failed.
std::string readFailure() {
    const std::string cause = savedisk::lastReadFailure();
    return cause.empty() ? "a read of the disk failed" : fmt::format("a read of the disk failed: {}", cause);
}

/// "1 row", "2 rows".
std::string rowCount(std::size_t count) {
    return fmt::format("{} row{}", count, count == 1 ? "" : "s");
}

/// When the file was last written, if it is there.
std::optional<fs::file_time_type> lastWritten(const std::string& path) {
    std::error_code unseen;
    const fs::file_time_type written = fs::last_write_time(path, unseen);
    return unseen ? std::nullopt : std::optional(written);
}

/// A journal that SQLite plays back into the save as it opens it: a write was cut short, or is under way.
bool hasHotJournal(const std::string& path) {
    std::error_code unseen;
    if (!fs::is_regular_file(fs::symlink_status(path, unseen)))
        return false;
    std::ifstream journal(path, std::ios::binary);
    std::array<char, 8> magic{};
    return journal.read(magic.data(), magic.size()) && std::ranges::any_of(magic, [](char byte) { return byte != 0; });
}

/// What SQLite says of a file whose header names a format of the schema that it does not know.
constexpr std::string_view refusedFormat = "unsupported file format";

/// What the log says of a file that another program has written into.
constexpr std::string_view writtenInto = "has been written into by another program";

/// The file is no database, its pages do not hold together, or SQLite refuses the format that its header names: a
/// file that no read of SQLite's can take as it is, though its pages may still hold every row.
bool isDamage(int code, std::string_view message = {}) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ||
           (primary == SQLITE_ERROR && message == refusedFormat);
}

} // namespace

SQLManager::Transaction::Transaction(SQLManager& manager) : manager(manager) {
    manager.openScope();
}

SQLManager::Transaction::~Transaction() {
    manager.closeScope(true, Urgency::atOnce);
}

SQLManager::SQLManager(bool disabled) : SQLManager(disabled, Patience{}) {}

SQLManager::SQLManager(bool disabled, Patience patience) : SQLManager(disabled, patience, {}) {}

SQLManager::SQLManager(bool disabled, Patience patience, std::function<bool()> whileStarting)
    : isDisabled(disabled), patience(patience), whileStarting(std::move(whileStarting)) {
    if (isDisabled)
        return;
    savedisk::watchReads();
    // What a frame saves is held until the frame's end and written then in one transaction: whatever one touch, one
    // timer or one reward changes lands together.
    frameStart = subscribe(events::frameStarted, [this] {
        // The start is over: from now on a lock is waited for no longer than a frame.
        if (std::exchange(isStarting, false))
            lockWait = this->patience.frameWait;
        // A frame that never reached its end was cut short by a failure: its action is not kept in part.
        if (std::exchange(isInFrame, true))
            closeScope(false, Urgency::paced);
        openScope();
    });
    frameEnd = subscribe(events::frameEnded, [this] {
        if (std::exchange(isInFrame, false))
            closeScope(true, Urgency::paced);
    });

    startedAt = Clock::now();
    databasePath = files::writablePath() + databaseFileName;
    const std::optional<fs::file_time_type> saveWritten = lastWritten(databasePath);
    clearTheWay();

    const Transaction opening(*this);
    if (!connect())
        return;
    const std::optional<std::string> damage = findLastingDamage();
    if (damage && !isEndedWhileStarting)
        setAside(*damage);
    else if (!database || isEndedWhileStarting) // it could not be read, and has said so, or the game is ending
        ;
    else if (isDatabasePopulated())
        isNewDatabase = false;
    else if (!hasSetAside) // a read that found damage has started the new save already
        createDatabaseContents();
    // What the start read, any journal that a crash left played back, is the file as the game holds it.
    if (database && !isEndedWhileStarting)
        rememberFile();
    if ((database || salvaged) && !isEndedWhileStarting)
        takeInKept(saveWritten);
    if (database && !isEndedWhileStarting)
        removeSuperJournals();
    if (isEndedWhileStarting)
        endTheStart();
}

void SQLManager::endTheStart() {
    logInfo("The game is ended before its save {} could be read and written: the file is left as it was", databasePath);
    disconnect();
    waiting.clear();
    salvaged.reset();
    leftDamage.reset();
    replaced.reset();
    isDisabled = true;
}

void SQLManager::clearTheWay() {
    std::error_code unseen;
    const fs::path save(databasePath);
    const std::string name = save.filename().string();
    // A new save that a crash cut short is never read: it only ever stood beside the save.
    for (const fs::directory_entry& entry : fs::directory_iterator(save.parent_path(), unseen)) {
        const std::string other = entry.path().filename().string();
        if ((other.starts_with(name + ".new") || other.starts_with(name + ".unsaved.new")) &&
            entry.is_regular_file(unseen))
            fs::remove(entry.path(), unseen);
    }
    // SQLite reads a journal beside the save as its own: one that is no file would stop every start.
    for (const char* companion : {"-journal", "-wal", "-shm"})
        if (const fs::file_status status = fs::symlink_status(databasePath + companion, unseen);
            fs::exists(status) && !fs::is_regular_file(status))
            setAsideBeside(databasePath + companion, "it is no file");
}

void SQLManager::setAsideBeside(const std::string& path, std::string_view why) {
    const std::string aside = fmt::format("{}.old-{}", path, std::time(nullptr));
    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
        logWarning("{} is not read: {}; it cannot be set aside ({}), and is left as it is", path, why, error.message());
    else
        logWarning("{} is not read: {}; it is kept as {}", path, why, aside);
}

SQLManager::~SQLManager() {
    if (isDisabled)
        return;
    if (isInFrame)
        closeScope(false, Urgency::paced);
    // Of a file that cannot be read, only what never reached it is known to be lost.
    const Comparison seen = end();
    if (const std::vector<std::string> lost = seen.unreadable ? unwrittenKeys() : seen.keys; !lost.empty()) {
        std::vector<std::string> why;
        if (!failure.empty())
            why.push_back(failure);
        if (seen.unreadable)
            why.push_back(fmt::format("it cannot be read: {}", *seen.unreadable));
        if (wholeFailure)
            why.push_back(fmt::format("nor could a new save be put in its place: {}", *wholeFailure));
        if (why.empty())
            why.emplace_back("another program has written into it since");
        logError("{} of the rows saved could not be written to {} ({}) and are lost: {}", lost.size(), databasePath,
                 fmt::join(why, "; "), fmt::join(lost, ", "));
    }
    disconnect();
}

void SQLManager::finish() {
    if (!isDisabled)
        end();
}

SQLManager::Comparison SQLManager::end() {
    isStarting = false;
    writeWaiting(Urgency::atOnce);
    // Another program may have written into the file in a way that its header does not show, damaged it, or taken it
    // away since: what the file holds is compared with what the game holds, row by row.
    Comparison seen = compareWithFile();
    if (seen.keys.empty() || isEndedWhileStarting || !mayWrite())
        return seen;
    // One that cannot be read now for another reason than damage may well hold it all: it is left as it is.
    if (seen.unreadable && !seen.isDamaged)
        return seen;
    writeWhole(seen.unreadable ? fmt::format("is damaged ({})", *seen.unreadable)
                               : fmt::format("does not hold {} of what the game holds", rowCount(seen.keys.size())));
    // Looked at again: the new save may be in place even where the game could not open it afterwards.
    return compareWithFile();
}

template <class Attempt>
auto SQLManager::readWhileDiskFails(Attempt attempt) {
    for (int attempts = 1;; ++attempts) {
        const std::uint64_t failedBefore = savedisk::failedReads();
        auto result = attempt();
        if (result)
            return result;
        if (savedisk::failedReads() != failedBefore) {
            hasReadFailed = true;
            if (waitForDisk()) {
                attempts = 0;
                continue;
            }
        }
        if (attempts >= tries)
            return result;
    }
}

bool SQLManager::connect() {
    // SQLite reads the file's first page as it opens it: a read that the disk fails is tried again.
    int result = SQLITE_OK;
    const bool isOpen = readWhileDiskFails([&] {
        if ((result = sqlite3_open(databasePath.c_str(), &database)) == SQLITE_OK)
            return true;
        disconnect();
        return false;
    });
    if (isOpen) {
        configure();
        return true;
    }
    reportFailure("We cannot connect to database", result);
    return false;
}

bool SQLManager::reopen() {
    // Only a save that is there: a new empty one would stand in for the player's.
    sqlite3* fresh = nullptr;
    if (sqlite3_open_v2(databasePath.c_str(), &fresh, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(fresh);
        return false;
    }
    disconnect();
    database = fresh;
    configure();
    return true;
}

void SQLManager::configure() {
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_handler(
        database,
        [](void* manager, int count) { return static_cast<SQLManager*>(manager)->waitForLock(count) ? 1 : 0; }, this);
}

bool SQLManager::waitForLock(int count) {
    if (isEndedWhileStarting)
        return false;
    const Clock::time_point now = Clock::now();
    if (count == 0)
        lockedSince = now;
    // The start waits as long as it takes, up to its limit, for the rows that the game is about to play on. What it
    // writes waits as during play: a program that only reads the file holds up no start.
    const bool isReadingAtStart = isStarting && !isWriting;
    const Clock::time_point until = isReadingAtStart ? startedAt + patience.startWait : lockedSince + lockWait;
    if (now >= until)
        return false;
    if (isReadingAtStart && !std::exchange(hasSaidItWaits, true))
        logWarning("The save {} is held by another program: the game waits for it, for up to {:g} s", databasePath,
                   std::chrono::duration<double>(patience.startWait).count());
    if (isReadingAtStart && whileStarting && !whileStarting()) {
        isEndedWhileStarting = true;
        return false;
    }
    std::this_thread::sleep_for(std::min<Clock::duration>(until - now, count < 20 ? 1ms : 10ms));
    return true;
}

void SQLManager::disconnect() {
    // Closing gives up a transaction left open, and nothing more reaches the file.
    sqlite3_close(database);
    database = nullptr;
}

std::optional<std::string> SQLManager::findDamage() {
    // A file that is no database, or whose pages or index do not hold together, says so here; a locked, unreadable
    // or read-only one gives another answer, and is left as it is.
    const Result check = execute("PRAGMA integrity_check;");
    if (isDamage(check.code, check.message))
        return (check.code & 0xff) == SQLITE_ERROR ? check.message : sqlite3_errstr(check.code);
    if (check.code != SQLITE_OK)
        return std::nullopt;
    if (check.text && *check.text != "ok")
        return "it fails its check: " + *check.text;
    // Every save has had a table Master of two columns keyed by the first: saves go by that key.
    const Result kind = execute("SELECT type FROM sqlite_master WHERE name = 'Master' COLLATE NOCASE;");
    if (kind.code != SQLITE_OK || !kind.text)
        return std::nullopt;
    if (*kind.text != "table")
        return "its Master is a " + *kind.text + ", not a table";
    const Result columns = execute("SELECT sum(name = '_id' COLLATE NOCASE AND pk = 1) || sum(pk > 0) || "
                                   "sum(name = '_value' COLLATE NOCASE) FROM pragma_table_info('Master');");
    if (columns.code == SQLITE_OK && columns.text != "111")
        return "its table Master is not the game's: it needs the key _id and the column _value";
    return std::nullopt;
}

std::optional<std::string> SQLManager::findDamageAgain() {
    // SQLite takes a read that the disk failed for damage, too: only a new connection that finds it again makes it so.
    if (!reopen())
        return std::nullopt;
    return findDamage();
}

std::optional<std::string> SQLManager::findLastingDamage() {
    for (;;) {
        // Damage is what two looks find with no read of the disk failing in between: SQLite takes a failed read for
        // damage too.
        const std::uint64_t failedBefore = savedisk::failedReads();
        std::optional<std::string> damage = findDamage();
        if (damage)
            damage = findDamageAgain();
        if (savedisk::failedReads() == failedBefore)
            return damage;
        hasReadFailed = true;
        // What the failed reads left in the connection's pages is not looked at again.
        if (!waitForDisk() || !reopen())
            return std::nullopt;
    }
}

bool SQLManager::waitForDisk() {
    // At start the game waits for a disk that fails its reads as it waits for a lock; during play, what could not be
    // read is tried again later.
    const Clock::time_point now = Clock::now();
    const Clock::time_point until = startedAt + patience.startWait;
    if (!isStarting || isEndedWhileStarting || now >= until)
        return false;
    // A read that fails once and is read at the next try is no news.
    if (++diskWaits == 3)
        logWarning("The save {} cannot be read now ({}): the game tries again for up to {:g} s", databasePath,
                   readFailure(), std::chrono::duration<double>(patience.startWait).count());
    if (whileStarting && !whileStarting()) {
        isEndedWhileStarting = true;
        return false;
    }
    std::this_thread::sleep_for(std::min<Clock::duration>(until - now, 10ms));
    return true;
}

bool SQLManager::setAside(const std::string& damage) {
    disconnect();
    const auto giveUp = [&](std::string_view why) {
        hasReportedFailure = true;
        if (isStarting) {
            logError("The save {} is damaged ({}) and cannot be set aside ({}); progress is not being saved",
                     databasePath, damage, why);
            return false;
        }
        // The game holds the file's rows since the start: it is tried again with what is saved, which waits, and on
        // the way to the background and at the end goes with them into a new save in the file's place.
        isFailing = true;
        failure = fmt::format("damaged ({}), and it cannot be set aside ({})", damage, why);
        if (!std::exchange(leftDamage, damage))
            logError("The save {} is {}; it is left as it is, and what is saved waits", databasePath, failure);
        return false;
    };
    // A file that no one may write to is kept as the player left it, whoever runs the game.
    std::error_code unseen;
    constexpr auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((fs::status(databasePath, unseen).permissions() & writable) == fs::perms::none)
        return giveUp("it is read-only");
    // Once in a run is enough: a new save that is damaged at once is a disk that fails, and is not chased.
    if (hasSetAside)
        return giveUp("a save started in its place is damaged too");

    // What the table still holds comes back, under whatever the game saved since; so do the rows it has read, where
    // the scan cannot reach them.
    std::optional<Found> read = readWhileDiskFails([this] { return salvage::readRemains(databasePath); });
    if (!read)
        return giveUp("it cannot be read now, and is read again at the next start");
    // The game's rows win over the file's, which may be older: the first row of a key is the one that stays. What
    // waits goes into the new save too, so that no moment finds it without them.
    const std::size_t fromFile = read->size();
    Found remains = heldRows();
    std::ranges::move(*read, std::back_inserter(remains));
    appendDefaults(remains);
    leftDamage.reset();
    // Without rows the new save starts as a first one; with them, a lost version counts as the present one.
    isNewDatabase = isNewDatabase && remains.empty();
    salvaged = Salvaged{damage, std::move(remains), fromFile};
    return putNewSaveInPlace();
}

bool SQLManager::putNewSaveInPlace() {
    const std::string& damage = salvaged->damage;
    std::string aside;
    std::size_t carried = 0;
    const std::size_t fromFile = salvaged->fromFile;
    if (const std::optional<std::string> error = putInPlace(salvaged->rows, true, aside, carried)) {
        // The game plays on what could be read, and the new save is tried again with what is saved.
        failure = fmt::format("damaged ({}), and a new save cannot be put in its place ({})", damage, *error);
        if (!std::exchange(isFailing, true))
            logError("The save {} is {}; what is saved waits, and is written once a new save can be", databasePath,
                     failure);
        return false;
    }
    const std::string kept = aside.empty() ? "it has been taken away since" : "it is kept as " + aside;
    if (fromFile == 0)
        logError("The save {} is damaged ({}): {}, and a new save is started; none of its rows can be read{}",
                 databasePath, damage, kept,
                 carried > 0 ? fmt::format(", and it holds the {} that the game held", rowCount(carried)) : "");
    else
        logError("The save {} is damaged ({}): {}, and a new save is started with the {} of it that can still be "
                 "read{}",
                 databasePath, damage, kept, rowCount(fromFile),
                 carried > fromFile ? fmt::format(", under the game's own ({} in all)", rowCount(carried)) : "");
    hasSetAside = true;
    salvaged.reset();
    needsTable = false;
    return connectToNewSave();
}

bool SQLManager::connectToNewSave() {
    const bool isConnected = connect();
    rememberFile();
    return isConnected;
}

std::optional<std::string> SQLManager::putInPlace(const Found& rows, bool keepsAside, std::string& aside,
                                                  std::size_t& written) {
    std::error_code unseen;
    // What is no longer there cannot be kept.
    keepsAside = keepsAside && fs::exists(fs::symlink_status(databasePath, unseen));
    if (keepsAside) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::array<char, 32> stamp{};
        std::strftime(stamp.data(), stamp.size(), "%Y-%m-%dT%H%M%S", &local);
        aside = databasePath + ".damaged-" + stamp.data();
        for (int copy = 2; fs::exists(aside, unseen) || fs::exists(aside + "-journal", unseen); ++copy)
            aside = databasePath + ".damaged-" + stamp.data() + "-" + std::to_string(copy);
    }

    // A folder taken away is made again, as at a first start: the save goes nowhere else.
    if (const fs::path folder = fs::path(databasePath).parent_path(); fs::create_directories(folder, unseen)) {
        logWarning("The save's folder {} has been taken away: it is made again", folder.string());
        dispatch(events::saveFolderMade);
    }
    // The new save is written whole under a name of its own before it takes the save's place, so that at every moment
    // the save is the old file or the new one, never less: a full disk or a crash now costs nothing.
    std::string fresh = databasePath + ".new";
    const auto removeFresh = [&] {
        for (const char* companion : {"", "-journal"})
            fs::remove(fresh + companion, unseen);
    };
    removeFresh();
    // One that cannot be removed, such as a folder of that name, is stepped round.
    for (int copy = 2;
         fs::exists(fs::symlink_status(fresh, unseen)) || fs::exists(fs::symlink_status(fresh + "-journal", unseen));
         ++copy) {
        fresh = fmt::format("{}.new-{}", databasePath, copy);
        removeFresh();
    }
    const std::optional<std::size_t> rowsWritten = savefiles::writeNewSave(fresh, rows, databaseVersion);
    if (!rowsWritten) {
        removeFresh();
        return "it cannot be written";
    }
    // A damaged file stays as it lies under its new name; a journal left beside the new save would be played into
    // it, so it goes with the file.
    std::error_code error;
    if (keepsAside) {
        fs::create_hard_link(databasePath, aside, error);
        if (error)
            fs::copy_file(databasePath, aside, error);
        for (const char* companion : {"-journal", "-wal", "-shm"})
            if (!error && fs::exists(databasePath + companion, unseen))
                fs::rename(databasePath + companion, aside + companion, error);
    }
    if (!error)
        fs::rename(fresh, databasePath, error);
    if (error) {
        removeFresh();
        return error.message();
    }
    syncFolderOf(databasePath);
    written = *rowsWritten;
    return std::nullopt;
}

Found SQLManager::heldRows() const {
    // The first row of a key is the one that stays: what was saved last, then what the game has read and written.
    Found rows;
    for (const Rows::value_type* row : waitingInOrder())
        if (row->second.replaces)
            rows.emplace_back(row->first, row->second.text);
    for (const auto& [key, text] : rowsRead)
        rows.emplace_back(key, text);
    if (salvaged)
        rows.insert(rows.end(), salvaged->rows.begin(), salvaged->rows.end());
    return rows;
}

void SQLManager::appendDefaults(Found& rows) const {
    // Only where nothing else holds the key.
    for (const Rows::value_type* row : waitingInOrder())
        if (!row->second.replaces)
            rows.emplace_back(row->first, row->second.text);
}

bool SQLManager::writeWhole(std::string_view why) {
    disconnect();
    // Until a new save is in place, every try writes it: the file at the save's path is not the game's.
    replaced = why;
    Found rows = heldRows();
    // What lies at the save's path comes along where the game holds nothing of a key. One that is damaged, or that
    // cannot be read, is kept beside the new save: it may hold what the game does not.
    std::optional<std::string> damage = leftDamage;
    if (salvaged)
        damage = salvaged->damage;
    std::error_code unseen;
    if (fs::exists(fs::symlink_status(databasePath, unseen))) {
        if (std::optional<Found> remains = readWhileDiskFails([this] { return salvage::readRemains(databasePath); }))
            std::ranges::move(*remains, std::back_inserter(rows));
        else
            damage = damage.value_or("it cannot be read");
        // The journal of another program's write goes with the file that it was written for: played into the new
        // save, it would damage it.
        if (!damage && (hasHotJournal(databasePath + "-journal") || fs::exists(databasePath + "-wal", unseen)))
            damage = "another program's write in it was cut short or is under way";
        const std::chrono::milliseconds playing = std::exchange(lockWait, 0ms);
        if (!damage && reopen()) {
            damage = findLastingDamage();
            disconnect();
        }
        lockWait = playing;
    }
    appendDefaults(rows);
    std::string aside;
    std::size_t written = 0;
    if (const std::optional<std::string> error = putInPlace(rows, damage.has_value(), aside, written)) {
        isFailing = true;
        if (failure.empty())
            failure = fmt::format("it {}", why);
        if (!std::exchange(wholeFailure, *error))
            logError("The save {} {}, and a new save with what the game holds cannot be put in its place either ({}); "
                     "it is tried again with what is saved",
                     databasePath, why, *error);
        // The game plays on the file that lies there, if one does, and makes none: every try writes whole still.
        reopen();
        return false;
    }
    logWarning("The save {} {}: what the game holds ({}) is written whole into a new save in its place{}", databasePath,
               why, rowCount(written),
               aside.empty() ? std::string()
                             : fmt::format("; the file that lay there ({}) is kept as {}", *damage, aside));
    rowsRead.clear();
    for (auto& [key, text] : rows)
        rowsRead.try_emplace(std::move(key), std::move(text));
    waiting.clear();
    salvaged.reset();
    leftDamage.reset();
    replaced.reset();
    needsTable = false;
    isFailing = false;
    failure.clear();
    wholeFailure.reset();
    removeKept();
    return connectToNewSave();
}

bool SQLManager::isStillInPlace() {
    // The file that the game writes is the one that the next start reads: another program has not put a file of its
    // own in its place, nor taken it away.
    int hasMoved = 0;
    return !database || sqlite3_file_control(database, "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved) != SQLITE_OK ||
           hasMoved == 0;
}

std::optional<SQLManager::FileMark> SQLManager::markOfFile() {
    // Through the connection's own handle: a descriptor of the file opened and closed beside it would let go of the
    // locks that SQLite holds on it.
    sqlite3_file* file = nullptr;
    if (!database || sqlite3_file_control(database, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return std::nullopt;
    FileMark mark;
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return std::nullopt;
    mark.size = size;
    // A file shorter than its header reads as zeros past its end.
    if (const int read = file->pMethods->xRead(file, mark.header.data(), mark.header.size(), 0);
        read != SQLITE_OK && read != SQLITE_IOERR_SHORT_READ)
        return std::nullopt;
    return mark;
}

bool SQLManager::isWrittenInto() {
    // Every commit raises the counter in the header, and a copy written over the file, or a file cut short, changes the
    // header or the size; a journal cut short has been played back by now, as the transaction began.
    const std::optional<FileMark> now = markOfFile();
    return fileMark && now && *now != *fileMark;
}

void SQLManager::checkForOtherWrites() {
    // Without waiting for another program's lock: the end compares the rows themselves.
    const std::chrono::milliseconds playing = std::exchange(lockWait, 0ms);
    isWriting = true;
    if (execute("BEGIN IMMEDIATE;").code == SQLITE_OK) {
        if (isWrittenInto())
            replaced = writtenInto;
        execute("ROLLBACK;");
    }
    isWriting = false;
    lockWait = playing;
}

SQLManager::Comparison SQLManager::compareWithFile() {
    if (isDisabled)
        return {};
    // What the game holds, against what the file at the save's path holds: rows that wait may be on disk as they were
    // saved, and a file put in the game's place, or written into, may lack rows that it wrote.
    // The first row of a key is the one that the game holds.
    Found held;
    std::set<std::string, std::less<>> keysHeld;
    for (auto& row : heldRows())
        if (keysHeld.insert(row.first).second)
            held.push_back(std::move(row));
    std::string why;
    bool isDamaged = false;
    const auto readFile = [&]() -> std::optional<std::vector<std::string>> {
        sqlite3* opened = nullptr;
        const int opening = sqlite3_open_v2(databasePath.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> file(opened, sqlite3_close);
        if (opening != SQLITE_OK) {
            why = sqlite3_errstr(opening);
            isDamaged = false;
            return std::nullopt;
        }
        // One read of the whole file, as it is at one moment; closing the connection ends it. Another program's commit
        // is waited for as long as a frame waits.
        sqlite3_busy_timeout(file.get(), static_cast<int>(patience.frameWait.count()));
        runStatement(file.get(), "BEGIN;");
        std::vector<std::string> keys;
        for (const auto& [key, text] : held) {
            const auto [code, stored] = runStatement(file.get(), "SELECT _value FROM Master WHERE _id = ?1;", {key});
            // A file without the table holds none of the rows; one that SQLite cannot read holds none that were seen.
            if (code != SQLITE_OK) {
                why = sqlite3_errmsg(file.get());
                isDamaged = isDamage(code, why);
                if (isDamaged || (code & 0xff) != SQLITE_ERROR)
                    return std::nullopt;
            }
            if (stored != text)
                keys.push_back(key);
        }
        return keys;
    };
    const std::uint64_t failedBefore = savedisk::failedReads();
    if (std::optional<std::vector<std::string>> keys = readWhileDiskFails(readFile))
        return {std::move(*keys), std::nullopt};
    // Nothing of a file that cannot be read is known to be there.
    const bool hasReadFailed = savedisk::failedReads() != failedBefore;
    Comparison unseen{{}, hasReadFailed ? readFailure() : why, isDamaged && !hasReadFailed};
    for (const auto& [key, text] : held)
        unseen.keys.push_back(key);
    return unseen;
}

std::vector<std::string> SQLManager::unwrittenKeys() const {
    // What waits has not reached the file; nothing has reached one that another program put in the game's place.
    std::vector<std::string> keys;
    for (const Rows::value_type* row : waitingInOrder())
        if (row->second.replaces || replaced)
            keys.push_back(row->first);
    if (replaced)
        for (const auto& [key, text] : rowsRead)
            if (!waiting.contains(key))
                keys.push_back(key);
    return keys;
}

std::size_t SQLManager::countUnsaved() {
    return compareWithFile().keys.size();
}

bool SQLManager::isDatabasePopulated() {
    const auto count = query("SELECT count(*) FROM (SELECT * FROM sqlite_master UNION ALL SELECT * FROM "
                             "sqlite_temp_master) WHERE type='table' AND name='Master' ORDER BY name LIMIT 1;");
    if (count && count != "1")
        std::puts("We dont have APPMaster table");
    return count == "1";
}

bool SQLManager::createDatabaseContents() {
    // Made with the first rows written.
    needsTable = true;
    insert(SaveSlot<int>{versionKey, databaseVersion});
    return true;
}

void SQLManager::takeInKept(const std::optional<fs::file_time_type>& saveWritten) {
    // Earlier builds kept beside the save what an end could not write. Such a file is taken in only where it is newer
    // than the save and can be read; otherwise it is set aside, and saving goes on.
    const std::string path = keptPath();
    std::error_code unseen;
    const fs::file_status status = fs::symlink_status(path, unseen);
    if (!fs::exists(status))
        return;
    const auto setAsideKept = [&](std::string_view why) {
        setAsideBeside(path, fmt::format("the rows that an earlier end kept there are not taken in, as {}", why));
    };
    const std::optional<fs::file_time_type> keptWritten = lastWritten(path);
    if (!fs::is_regular_file(status))
        return setAsideKept("it is no file");
    if (!saveWritten)
        return setAsideKept("the save that it was kept for is not there");
    if (!keptWritten || *keptWritten < *saveWritten)
        return setAsideKept("the save has been written since");
    std::string why;
    std::optional<KeptRows> kept = readWhileDiskFails([&] { return savefiles::readKeptRows(path, why); });
    if (!kept)
        return setAsideKept(fmt::format("it cannot be read ({})", why));
    for (auto& [key, text, replaces] : *kept)
        keep(key, std::move(text), replaces);
    takesInKept = true;
    // The rows stand for a save's, and the loads read them.
    isNewDatabase = isNewDatabase && kept->empty();
    logInfo("The {} that an earlier end could not write to the save {} are taken in from {}", rowCount(kept->size()),
            databasePath, path);
    // Into a new save, put in place whole: a commit cut short would touch the save and leave these rows older than it,
    // to be set aside by the next start. Where that cannot be done, they are written as anything saved is, into the
    // file that is the game's own.
    if (database && !writeWhole("takes in what an earlier end kept beside it"))
        replaced.reset();
}

void SQLManager::removeSuperJournals() {
    // Earlier builds wrote the save and the file beside it in one commit, which SQLite ties together with a journal
    // of its own that a crash may leave behind. It counts only while a journal names it: once the save has been read,
    // and no journal is left, it is of no use.
    std::error_code unseen;
    const fs::path save(databasePath);
    for (const char* journal : {"-journal", ".unsaved-journal"})
        if (fs::exists(databasePath + journal, unseen))
            return;
    const std::string prefix = save.filename().string() + "-mj";
    for (const fs::directory_entry& entry : fs::directory_iterator(save.parent_path(), unseen))
        if (entry.path().filename().string().starts_with(prefix))
            fs::remove(entry.path(), unseen);
}

void SQLManager::removeKept() {
    // Once its rows are in the save, the save is the newer, and no later start takes them in again even where the file
    // cannot be removed.
    if (!std::exchange(takesInKept, false))
        return;
    std::error_code error;
    fs::remove(keptPath(), error);
    syncFolderOf(keptPath());
    if (error)
        logWarning("What was kept in {} is in the save now; the file cannot be removed ({})", keptPath(),
                   error.message());
    else
        logInfo("What was kept in {} is in the save now", keptPath());
}

std::string SQLManager::getStringValue(const std::string& key) {
    return readRow(key).text.value_or("");
}

void SQLManager::checkVersion() {
    // With its version lost, a file counts as current: an older number would put defaults in place of its progress.
    if (!isDisabled && !fromStoredText(getStringValue(versionKey), databaseVersion))
        databaseVersion = currentVersion;
}

void SQLManager::updateVersion(int version) {
    save(SaveSlot<int>{versionKey, version});
}

void SQLManager::openScope() {
    ++scopeDepth;
}

void SQLManager::closeScope(bool keep, Urgency urgency) {
    if (scopeDepth == 0 || --scopeDepth > 0)
        return;
    if (!keep && waitingBeforeScope)
        waiting = std::move(*waitingBeforeScope);
    waitingBeforeScope.reset();
    if (keep)
        writeWaiting(urgency);
}

void SQLManager::saveRow(const std::string& key, std::string text) {
    write(key, std::move(text), true);
    checkForErrorInUpdate(key, isSaving() ? SQLITE_OK : SQLITE_ERROR);
}

void SQLManager::write(const std::string& key, std::string text, bool replaces) {
    // Nothing is written over a save that could not be read: the defaults that stand in for its rows are never kept.
    if (!replaces && !database && !salvaged && !leftDamage)
        return;
    keep(key, std::move(text), replaces);
    if (scopeDepth == 0)
        writeWaiting(Urgency::paced);
}

void SQLManager::keep(const std::string& key, std::string text, bool replaces) {
    if (scopeDepth > 0 && !waitingBeforeScope)
        waitingBeforeScope = waiting;
    const auto [row, isNew] = waiting.try_emplace(key, WaitingRow{.replaces = replaces, .order = nextOrder});
    if (isNew) {
        row->second.text = std::move(text);
        ++nextOrder;
    } else if (replaces) {
        // Added where missing, a row would be there by then: only a row that replaces changes what waits.
        row->second.text = std::move(text);
        row->second.replaces = true;
    }
}

void SQLManager::writeWaiting(Urgency urgency, int mendsLeft) {
    // A damaged file is worked on until a new save takes its place, whether anything waits or not; so is a file that
    // another program has put in the game's place.
    const bool isMending = salvaged || leftDamage || replaced;
    // The start's own write is tried at once as well, and what it cannot write waits as during play.
    const bool isGoingAway = urgency == Urgency::atOnce && !isStarting;
    // A save that could not be read is never written over.
    if (isEndedWhileStarting || !mayWrite())
        return;
    const bool writes = !waiting.empty() || needsTable || isMending;
    // Another program may have put a file of its own in the save's place, or taken it away; or, on the way to the
    // background, have written into it.
    if (!replaced && database && (writes || isGoingAway) && !isStillInPlace())
        replaced = "has been put in place anew by another program, or taken away";
    if (!writes && !replaced && isGoingAway && database)
        checkForOtherWrites();
    if (!writes && !replaced)
        return;
    const bool isRecent = Clock::now() - lastTry < patience.retryPace;
    if (isFailing && urgency == Urgency::paced && isRecent)
        return;
    lastTry = Clock::now();
    if (replaced) {
        writeWhole(std::string(*replaced));
        lastTry = Clock::now();
        return;
    }
    if (!database && leftDamage)
        setAside(std::string(*leftDamage));
    else if (!database)
        putNewSaveInPlace();
    if (!database) {
        if (isGoingAway)
            writeWhole("is damaged");
        return;
    }
    // During play, and at start, a lock is waited for no longer than a frame: the game plays at once. Going away waits
    // longer, but not again right after a try (as at quit, which goes to the background first).
    const std::chrono::milliseconds playing = lockWait;
    if (isStarting)
        lockWait = patience.frameWait;
    else if (isGoingAway)
        lockWait = isFailing && isRecent ? 0ms : patience.lockWait;
    isWriting = true;
    const auto [result, reason] = tryToWriteWaiting();
    isWriting = false;
    lockWait = playing;
    // The pace counts from a try's end: one that waited long is not followed at once by another.
    lastTry = Clock::now();
    if (isEndedWhileStarting)
        return endTheStart();
    // Another program has written into the file since the game did, or as its commit ended: what the game holds goes
    // whole into a new save, and nothing into what the other program left.
    if (replaced) {
        writeWhole(std::string(*replaced));
        lastTry = Clock::now();
        return;
    }

    if (result == SQLITE_OK) {
        if (std::exchange(isFailing, false))
            logInfo("The save {} takes what is saved again: what waited is written ({})", databasePath,
                    rowCount(waiting.size()));
        for (auto& [key, row] : waiting)
            if (row.replaces)
                rowsRead.insert_or_assign(key, std::move(row.text));
            else if (!ignoredInserts.contains(key))
                rowsRead.try_emplace(key, std::move(row.text));
        waiting.clear();
        needsTable = false;
        failure.clear();
        removeKept();
        // A commit into a file that another program has taken from the save's place reaches nothing that the next
        // start reads.
        if (!isStillInPlace())
            writeWhole("has been put in place anew by another program, or taken away, as the game wrote it");
        return;
    }

    // A save that another program has put in the file's place is written whole with what the game holds. Two
    // refusals pass and are tried again at once: a connection that found the file read-only, which is opened again;
    // and what SQLite takes for damage, which may be a read that the disk failed.
    if (result == SQLITE_READONLY_DBMOVED) {
        writeWhole("has been put in place anew by another program, or taken away");
        return;
    }
    bool isMended = false;
    if (isDamage(result, reason))
        isMended = mendDamage();
    else if ((result & 0xff) == SQLITE_READONLY)
        reopen();
    if (isMended && mendsLeft > 0) {
        writeWaiting(urgency, mendsLeft - 1);
        return;
    }
    if (database) {
        failure = reason;
        if (!std::exchange(isFailing, true))
            logError("We cannot write to the database {} ({}); what is saved waits, and is written once the file "
                     "takes it",
                     databasePath, reason);
    }
    // The game may be ended while away: what it holds goes into a new save in the file's place.
    if (isGoingAway && !waiting.empty())
        writeWhole(fmt::format("does not take what is saved ({})", failure));
}

std::vector<const SQLManager::Rows::value_type*> SQLManager::waitingInOrder() const {
    std::vector<const Rows::value_type*> rows;
    for (const auto& row : waiting)
        rows.push_back(&row);
    std::ranges::sort(rows, {}, [](const Rows::value_type* row) { return row->second.order; });
    return rows;
}

std::pair<int, std::string> SQLManager::tryToWriteWaiting() {
    const std::vector<const Rows::value_type*> rows = waitingInOrder();
    ignoredInserts.clear();

    int result = execute("BEGIN IMMEDIATE;").code;
    if (result == SQLITE_OK && isWrittenInto()) {
        execute("ROLLBACK;");
        replaced = writtenInto;
        return {SQLITE_ABORT, std::string(writtenInto)};
    }
    if (result == SQLITE_OK && needsTable)
        result = execute("CREATE TABLE IF NOT EXISTS Master (_id TEXT PRIMARY KEY, _value TEXT);").code;
    for (auto row = rows.begin(); result == SQLITE_OK && row != rows.end(); ++row) {
        const auto& [key, waitingRow] = **row;
        result = execute(waitingRow.replaces ? "INSERT INTO Master (_id, _value) VALUES (?1, ?2) "
                                               "ON CONFLICT (_id) DO UPDATE SET _value = ?2;"
                                             : "INSERT OR IGNORE INTO Master (_id, _value) VALUES (?1, ?2);",
                         {key, waitingRow.text})
                     .code;
        // The file's own row stays where it has one: the game holds that one, not its default.
        if (result == SQLITE_OK && !waitingRow.replaces && sqlite3_changes(database) == 0)
            ignoredInserts.insert(key);
    }
    // The file's version as this connection sees it, which moves with another program's write and not with its own.
    const std::optional<std::string> version =
        result == SQLITE_OK ? execute("PRAGMA data_version;").text : std::nullopt;
    if (result == SQLITE_OK)
        result = execute("COMMIT;").code;
    if (result == SQLITE_OK) {
        // The file is now as the game wrote it, unless another program has written into it since the commit ended: a
        // new look at it finds another version then. Only a look at the file in the save's place: one at a file taken
        // from there would play another program's journal beside the save into it.
        rememberFile();
        if (!isStillInPlace())
            return {result, {}};
        if (const Result now = execute("PRAGMA data_version;"); version && now.code == SQLITE_OK && now.text != version)
            replaced = writtenInto;
        return {result, {}};
    }

    std::string reason = database ? sqlite3_errmsg(database) : sqlite3_errstr(result);
    if (database && !sqlite3_get_autocommit(database))
        execute("ROLLBACK;");
    // A transaction that cannot even be given up would swallow every later try: a new connection starts clean.
    if (database && !sqlite3_get_autocommit(database)) {
        disconnect();
        connect();
    }
    return {result, std::move(reason)};
}

SQLManager::Read SQLManager::readRow(const std::string& key) {
    Read row;
    std::optional<Result> result;
    const auto known = rowsRead.find(key);
    // During play a row that the game holds is its own, whatever another program has written into the file since.
    const bool isHeld = known != rowsRead.end() && !isStarting;
    if (database && !needsTable && !isHeld)
        result = read("SELECT _value FROM Master WHERE _id = ?1 LIMIT 1;", {key});
    if (result && result->code == SQLITE_OK) {
        row.text = std::move(result->text);
    } else if (isHeld) {
        row.text = known->second;
    } else if (salvaged) {
        // The new save is not in place yet: it will hold these rows, the first of a key.
        const auto found = std::ranges::find(salvaged->rows, key, &Found::value_type::first);
        if (found != salvaged->rows.end())
            row.text = found->second;
    } else if (known != rowsRead.end()) {
        row.text = known->second; // the game holds this row already: a read that fails costs nothing but itself
    } else if (result || !needsTable) {
        if (result)
            failToRead(result->code);
        row.isKnown = false;
    }
    if (row.text)
        rowsRead.insert_or_assign(key, *row.text);
    if (const auto saved = waiting.find(key); saved != waiting.end() && (saved->second.replaces || !row.text)) {
        row.text = saved->second.text;
        row.isKnown = true;
    }
    return row;
}

std::optional<std::string> SQLManager::query(const char* statement,
                                             std::initializer_list<std::string_view> parameters) {
    Result result = read(statement, parameters);
    if (result.code == SQLITE_OK)
        return std::move(result.text);
    failToRead(result.code);
    return std::nullopt;
}

SQLManager::Result SQLManager::read(const char* statement, std::initializer_list<std::string_view> parameters) {
    for (int attempt = 1;; ++attempt) {
        const std::uint64_t failedBefore = savedisk::failedReads();
        Result result = execute(statement, parameters);
        if (result.code == SQLITE_OK)
            return result;
        // A disk that fails its reads at start is waited for, and what it gave read again on a new connection.
        if (savedisk::failedReads() != failedBefore) {
            hasReadFailed = true;
            if (waitForDisk() && reopen()) {
                attempt = 0;
                continue;
            }
        }
        if (attempt == tries || !recover(result))
            return result;
    }
}

bool SQLManager::recover(const Result& failed) {
    const int primary = failed.code & 0xff;
    // A lock has been waited for already.
    if (!database || primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return false;
    return isDamage(failed.code, failed.message) ? mendDamage() : reopen();
}

bool SQLManager::mendDamage() {
    if (const auto damage = findLastingDamage())
        return setAside(*damage);
    // No damage after all: a new connection leaves behind what a failed read may have left in the old one.
    return database != nullptr && readWhileDiskFails([this] { return reopen(); });
}

void SQLManager::failToRead(int code) {
    if (!database)
        return;
    // The defaults that stand in for what could not be read must never be saved over it.
    reportFailure("We cannot read the database", code);
    disconnect();
}

SQLManager::Result SQLManager::execute(const char* statement, std::initializer_list<std::string_view> parameters) {
    if (!database)
        return {SQLITE_CANTOPEN, {}};
    auto [code, text] = runStatement(database, statement, parameters);
    return {code, std::move(text), code == SQLITE_OK ? std::string() : sqlite3_errmsg(database)};
}

void SQLManager::checkForErrorInUpdate(const std::string& key, int result) {
    logDebug("update to Master: {} {}", key, result == SQLITE_OK ? "Successful" : "Failed");
}

void SQLManager::reportFailure(std::string_view what, int result) {
    // SQLite takes a read that the disk failed for damage: the log names the failed read.
    failure = hasReadFailed ? readFailure() : sqlite3_errstr(result);
    if (!isEndedWhileStarting && !std::exchange(hasReportedFailure, true))
        logError("{} {} ({}); progress is not being saved", what, databasePath, failure);
}

} // namespace torvane
