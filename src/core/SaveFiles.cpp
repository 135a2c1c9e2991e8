/*
 * Runs the SQL that builds a fresh save file and that reads back the rows kept in a table beside
 * it. Writing goes through runStatement, one statement at a time within a single transaction,
 * while reading steps through its rows itself. Connections and statements are held by owners
 * declared in that order, so a statement is finalized before its connection closes.
 */
#include "core/SaveFiles.h"

#include "core/StoredText.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace torvane::savefiles {

namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

} // namespace

std::pair<int, std::optional<std::string>> runStatement(sqlite3* database, const char* statement,
                                                        std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* prepared = nullptr;
    if (const int result = sqlite3_prepare_v2(database, statement, -1, &prepared, nullptr); result != SQLITE_OK)
        return {result, {}};
    const Statement finalizer(prepared, sqlite3_finalize);

    int index = 0;
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy; they need to last only
    // until this function returns. Parameters count from 1, hence the increment first.
    for (const std::string_view parameter : parameters)
        sqlite3_bind_text64(prepared, ++index, parameter.data(), parameter.size(), SQLITE_STATIC, SQLITE_UTF8);

    const int result = sqlite3_step(prepared);
    // SQLITE_DONE means success without a row, so callers need to test for SQLITE_OK alone.
    if (result != SQLITE_ROW)
        return {result == SQLITE_DONE ? SQLITE_OK : result, {}};
    // A NULL column gives an empty string, which differs from the missing value of no row.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    return {SQLITE_OK, text ? std::string(text, sqlite3_column_bytes(prepared, 0)) : std::string()};
}

void syncFolderOf(const std::string& path) {
    if (const int folder = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

std::optional<std::size_t> writeNewSave(const std::string& path, const salvage::Found& rows, int firstVersion) {
    sqlite3* opened = nullptr;
    sqlite3_open(path.c_str(), &opened);
    // A failed open can still leave a handle that must be closed. Its result shows in the first
    // statement.
    const Connection file(opened, sqlite3_close);
    const auto run = [&file](const char* statement, std::initializer_list<std::string_view> parameters = {}) {
        return runStatement(file.get(), statement, parameters).first == SQLITE_OK;
    };
    bool isWritten = file && run("BEGIN IMMEDIATE;") &&
                     run("CREATE TABLE IF NOT EXISTS Master (_id TEXT PRIMARY KEY, _value TEXT);");
    // This row is not counted, so a first start returns 0, which is still success.
    if (isWritten && rows.empty())
        isWritten = run("INSERT INTO Master (_id, _value) VALUES (?1, ?2);", {versionKey, toStoredText(firstVersion)});
    std::size_t written = 0;
    for (auto row = rows.begin(); isWritten && row != rows.end(); ++row) {
        // The first row of a key wins: those of the scan come before those that were only read.
        isWritten = run("INSERT OR IGNORE INTO Master (_id, _value) VALUES (?1, ?2);", {row->first, row->second});
        // An ignored row adds 0: keys a, a, b give 1 + 0 + 1 = 2.
        written += static_cast<std::size_t>(sqlite3_changes(file.get()));
    }
    // On an early return, closing the connection rolls back an open transaction.
    if (!isWritten || !run("COMMIT;"))
        return std::nullopt;
    return written;
}

std::optional<KeptRows> readKeptRows(const std::string& path, std::string& why) {
    sqlite3* opened = nullptr;
    // Without SQLITE_OPEN_CREATE, a missing file is an error and is not made anew.
    sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const Connection file(opened, sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    if (file)
        sqlite3_prepare_v2(file.get(), "SELECT _id, _value, _replaces FROM Unsaved ORDER BY rowid;", -1, &prepared,
                           nullptr);
    const Statement finalizer(prepared, sqlite3_finalize);
    KeptRows rows;
    int result = prepared ? SQLITE_ROW : SQLITE_ERROR;
    while (prepared && (result = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto text = [&](int column) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(prepared, column)) : std::string();
        };
        rows.emplace_back(text(0), text(1), sqlite3_column_int(prepared, 2) != 0);
    }
    // Rows read before a failure are dropped, while an empty table gives an empty list.
    if (result == SQLITE_DONE)
        return rows;
    why = file ? sqlite3_errmsg(file.get()) : "out of memory";
    return std::nullopt;
}

} // namespace torvane::savefiles
