#include "core/SQLManager.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/input/Events.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <utility>

namespace torvane {

namespace {

namespace fs = std::filesystem;

const std::string versionKey = "version";

/// How long to wait for a second running copy of the game to finish its write.
constexpr int busyTimeoutMilliseconds = 2000;

} // namespace

SQLManager::Transaction::Transaction(SQLManager& manager) : manager(manager) {
    manager.openScope();
}

SQLManager::Transaction::~Transaction() {
    manager.closeScope(true);
}

SQLManager::SQLManager(bool disabled) : isDisabled(disabled) {
    if (isDisabled)
        return;
    // The first save of a frame opens its transaction, and the frame's end commits it: whatever one touch, one timer
    // or one reward changes lands together.
    frameStart = subscribe(events::frameStarted, [this] {
        // A frame that never reached its end was cut short by a failure: its action is not kept in part.
        if (std::exchange(isInFrame, true))
            closeScope(false);
        openScope();
    });
    frameEnd = subscribe(events::frameEnded, [this] {
        if (std::exchange(isInFrame, false))
            closeScope(true);
    });

    if (!connect())
        return;
    if (const auto damage = findDamage()) {
        setAside(*damage);
        if (!database)
            return;
    }
    if (isDatabasePopulated())
        isNewDatabase = false;
    else
        createDatabaseContents();
}

SQLManager::~SQLManager() {
    if (isInFrame)
        closeScope(false);
    disconnect();
}

bool SQLManager::connect() {
    databasePath = files::writablePath() + databaseFileName;
    if (const int result = sqlite3_open(databasePath.c_str(), &database); result != SQLITE_OK) {
        reportFailure("We cannot connect to database", result);
        disconnect();
        return false;
    }
    sqlite3_busy_timeout(database, busyTimeoutMilliseconds);
    return true;
}

void SQLManager::disconnect() {
    // Closing rolls back what an open scope had written, and nothing more reaches the file.
    sqlite3_close(database);
    database = nullptr;
    isWriting = false;
}

std::optional<std::string> SQLManager::findDamage() {
    // A file that is no database, or whose pages do not hold together, says so here; a locked, unreadable or
    // read-only one gives another answer, and is left as it is.
    const Result check = execute("PRAGMA quick_check;");
    if (check.code == SQLITE_CORRUPT || check.code == SQLITE_NOTADB)
        return sqlite3_errstr(check.code);
    if (check.code != SQLITE_OK)
        return std::nullopt;
    if (check.text && *check.text != "ok")
        return "it fails its check: " + *check.text;
    // The table must hold the two columns that every save has had.
    const Result named = execute("SELECT type FROM sqlite_master WHERE name = 'Master' COLLATE NOCASE;");
    if (named.code == SQLITE_OK && named.text &&
        execute("SELECT _id, _value FROM Master LIMIT 1;").code == SQLITE_ERROR)
        return "its table Master is not the game's";
    return std::nullopt;
}

void SQLManager::setAside(const std::string& damage) {
    disconnect();
    // A file that no one may write to is kept as the player left it, whoever runs the game.
    std::error_code unseen;
    constexpr auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((fs::status(databasePath, unseen).permissions() & writable) == fs::perms::none) {
        hasReportedFailure = true;
        logError("The save {} is damaged ({}) and cannot be set aside (it is read-only); progress is not being saved",
                 databasePath, damage);
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y-%m-%dT%H%M%S", &local);
    std::string aside = databasePath + ".damaged-" + stamp.data();
    for (int copy = 2; fs::exists(aside, unseen) || fs::exists(aside + "-journal", unseen); ++copy)
        aside = databasePath + ".damaged-" + stamp.data() + "-" + std::to_string(copy);

    // A journal left beside a new file would be played into it, so it goes first, and without it nothing moves.
    std::error_code error;
    for (const char* companion : {"-journal", "-wal", "-shm"})
        if (!error && fs::exists(databasePath + companion, unseen))
            fs::rename(databasePath + companion, aside + companion, error);
    if (!error)
        fs::rename(databasePath, aside, error);
    if (error) {
        hasReportedFailure = true;
        logError("The save {} is damaged ({}) and cannot be set aside ({}); progress is not being saved", databasePath,
                 damage, error.message());
        return;
    }
    logError("The save {} is damaged ({}): it is kept as {}, and a new save is started", databasePath, damage, aside);
    connect();
}

bool SQLManager::isDatabasePopulated() {
    const auto count = query("SELECT count(*) FROM (SELECT * FROM sqlite_master UNION ALL SELECT * FROM "
                             "sqlite_temp_master) WHERE type='table' AND name='Master' ORDER BY name LIMIT 1;");
    if (count && count != "1")
        std::puts("We dont have APPMaster table");
    return count == "1";
}

bool SQLManager::createDatabaseContents() {
    const Transaction transaction(*this);
    if (write("create table Master (_id TEXT PRIMARY KEY, _value TEXT);", {}) != SQLITE_OK)
        return false;
    insert(SaveSlot<int>{versionKey, databaseVersion});
    return true;
}

std::string SQLManager::getStringValue(const std::string& key) {
    return readRow(key).value_or("");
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

void SQLManager::closeScope(bool keep) {
    if (scopeDepth == 0 || --scopeDepth > 0)
        return;
    const auto isOpen = [this] { return database && !sqlite3_get_autocommit(database); };
    if (isWriting && keep && isOpen())
        change("COMMIT;");
    // Left open after a failed commit, it would swallow every later save.
    if (isOpen())
        change("ROLLBACK;");
    isWriting = false;
}

bool SQLManager::beginWriting() {
    if (scopeDepth == 0 || isWriting)
        return true;
    // Asking for the write lock at once lets it wait its turn behind another copy of the game.
    isWriting = change("BEGIN IMMEDIATE;") == SQLITE_OK;
    return isWriting;
}

void SQLManager::abandonScope() {
    if (database && !sqlite3_get_autocommit(database))
        execute("ROLLBACK;");
    isWriting = false;
}

std::optional<std::string> SQLManager::readRow(const std::string& key) {
    return query("SELECT _value FROM Master WHERE _id = ?1 LIMIT 1;", {key});
}

int SQLManager::writeRow(const std::string& key, const std::string& text, bool replace) {
    return write(replace
                     ? "INSERT INTO Master (_id, _value) VALUES (?1, ?2) ON CONFLICT (_id) DO UPDATE SET _value = ?2;"
                     : "INSERT OR IGNORE INTO Master (_id, _value) VALUES (?1, ?2);",
                 {key, text});
}

int SQLManager::write(const char* statement, std::initializer_list<std::string_view> parameters) {
    if (hasFailedToWrite || !beginWriting())
        return SQLITE_ABORT;
    const int result = change(statement, parameters);
    if (result != SQLITE_OK && isWriting)
        abandonScope();
    return result;
}

std::optional<std::string> SQLManager::query(const char* statement,
                                             std::initializer_list<std::string_view> parameters) {
    Result result = execute(statement, parameters);
    if (result.code != SQLITE_OK && database) {
        // The defaults that stand in for what could not be read must never be saved over it.
        reportFailure("We cannot read the database", result.code);
        disconnect();
    }
    return std::move(result.text);
}

int SQLManager::change(const char* statement, std::initializer_list<std::string_view> parameters) {
    const int result = execute(statement, parameters).code;
    if (result != SQLITE_OK && database) {
        // What the game holds has moved on from the file: a later save landing without the lost one would split
        // an action, so nothing more is written.
        hasFailedToWrite = true;
        reportFailure("We cannot write to the database", result);
    }
    return result;
}

SQLManager::Result SQLManager::execute(const char* statement, std::initializer_list<std::string_view> parameters) {
    if (!database)
        return {SQLITE_CANTOPEN, {}};

    sqlite3_stmt* prepared = nullptr;
    if (const int result = sqlite3_prepare_v2(database, statement, -1, &prepared, nullptr); result != SQLITE_OK)
        return {result, {}};
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(prepared, sqlite3_finalize);

    int index = 0;
    for (const std::string_view parameter : parameters)
        sqlite3_bind_text64(prepared, ++index, parameter.data(), parameter.size(), SQLITE_STATIC, SQLITE_UTF8);

    const int result = sqlite3_step(prepared);
    if (result != SQLITE_ROW)
        return {result == SQLITE_DONE ? SQLITE_OK : result, {}};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    return {SQLITE_OK, text ? std::string(text, sqlite3_column_bytes(prepared, 0)) : std::string()};
}

void SQLManager::checkForErrorInUpdate(const std::string& key, int result) {
    logDebug("update to Master: {} {}", key, result == SQLITE_OK ? "Successful" : "Failed");
}

void SQLManager::reportFailure(std::string_view what, int result) {
    if (!std::exchange(hasReportedFailure, true))
        logError("{} {} ({}); progress is not being saved", what, databasePath, sqlite3_errstr(result));
}

} // namespace torvane
