#include "core/SQLManager.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace torvane {

namespace {

const std::string versionKey = "version";

/// How long to wait for a second running copy of the game to finish its write.
constexpr int busyTimeoutMilliseconds = 2000;

} // namespace

SQLManager::Transaction::Transaction(SQLManager& manager) : manager(manager) {
    // Asking for the write lock at once lets it wait its turn. Without the lock, reading still works.
    manager.change("BEGIN IMMEDIATE;");
}

SQLManager::Transaction::~Transaction() {
    const auto isOpen = [this] { return manager.database && !sqlite3_get_autocommit(manager.database); };
    if (isOpen())
        manager.change("COMMIT;");
    // Left open after a failed commit, it would swallow every later save.
    if (isOpen())
        manager.change("ROLLBACK;");
}

SQLManager::SQLManager(bool disabled) : isDisabled(disabled) {
    if (isDisabled || !connect())
        return;
    if (isDatabasePopulated())
        isNewDatabase = false;
    else
        createDatabaseContents();
}

SQLManager::~SQLManager() {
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
    sqlite3_close(database);
    database = nullptr;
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
    if (change("create table Master (_id TEXT PRIMARY KEY, _value TEXT);") != SQLITE_OK)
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

std::optional<std::string> SQLManager::readRow(const std::string& key) {
    return query("SELECT _value FROM Master WHERE _id = ?1 LIMIT 1;", {key});
}

int SQLManager::writeRow(const std::string& key, const std::string& text, bool replace) {
    return change(replace
                      ? "INSERT INTO Master (_id, _value) VALUES (?1, ?2) ON CONFLICT (_id) DO UPDATE SET _value = ?2;"
                      : "INSERT OR IGNORE INTO Master (_id, _value) VALUES (?1, ?2);",
                  {key, text});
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
    if (result != SQLITE_OK && database)
        reportFailure("We cannot write to the database", result);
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
