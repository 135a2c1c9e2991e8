#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace torvane {

using Rows = std::map<std::string, std::string>;

/// Runs SQL on a save file behind the game's back, and gives any rows of two columns that it selects.
inline Rows runSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    Rows rows;
    const auto collect = [](void* into, int, char** columns, char**) {
        (*static_cast<Rows*>(into))[columns[0]] = columns[1] ? columns[1] : "";
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
    return rows;
}

inline Rows readRows(const std::filesystem::path& file) {
    return runSql(file, "SELECT _id, _value FROM Master");
}

/// Writes these texts into the rows of those keys, in one transaction.
inline void storeRows(const std::filesystem::path& file, const Rows& rows) {
    std::string sql = "BEGIN;";
    for (const auto& [key, text] : rows)
        sql += "INSERT OR REPLACE INTO Master VALUES ('" + key + "', '" + text + "');";
    runSql(file, sql + "COMMIT;");
}

/// Replaces the file by a save that holds just these rows.
inline void writeRows(const std::filesystem::path& file, const Rows& rows) {
    std::filesystem::remove(file);
    runSql(file, "CREATE TABLE Master (_id TEXT PRIMARY KEY, _value TEXT);");
    storeRows(file, rows);
}

/// From now on the file itself notes the key of every row that is written to it, in order, whoever writes it. A game
/// that plays on it takes these notes for another program's write: it is started on the file afterwards.
inline void recordWrites(const std::filesystem::path& file) {
    std::string sql = "DROP TABLE IF EXISTS Written; CREATE TABLE Written (n INTEGER PRIMARY KEY, key TEXT);";
    for (const std::string change : {"INSERT", "UPDATE"})
        sql += "DROP TRIGGER IF EXISTS noted" + change + "; CREATE TRIGGER noted" + change + " AFTER " + change +
               " ON Master BEGIN INSERT INTO Written (key) VALUES (new._id); END;";
    runSql(file, sql);
}

/// The keys written since `recordWrites`, in order; those after the first `since`.
inline std::vector<std::string> writtenKeys(const std::filesystem::path& file, std::size_t since = 0) {
    std::vector<std::string> keys;
    for (const auto& [order, key] :
         runSql(file, "SELECT printf('%012d', n), key FROM Written WHERE n > " + std::to_string(since)))
        keys.push_back(key);
    return keys;
}

inline std::string readBytes(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace torvane
