#pragma once

#include "core/SaveSalvage.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

struct sqlite3;

/// The files that stand beside the save: a new save, written whole or not at all before it takes the save's place, and
/// the rows that earlier builds kept beside it when an end could not write them.
namespace torvane::savefiles {

/// The key of the row that holds the save's format version.
inline const std::string versionKey = "version";

/// Runs one statement with its parameters bound as text: SQLITE_OK when it has run, and the first column of its first
/// row, when there was one.
std::pair<int, std::optional<std::string>> runStatement(sqlite3* database, const char* statement,
                                                        std::initializer_list<std::string_view> parameters = {});

/// Makes a rename in the folder of `path` last through a power cut.
void syncFolderOf(const std::string& path);

/// Writes a whole new save at `path` holding these rows, the first of a key, or, when there are none, a first start's.
/// The number of rows written, or nothing when the file could not take them.
std::optional<std::size_t> writeNewSave(const std::string& path, const salvage::Found& rows, int firstVersion);

/// The rows that earlier builds kept beside the save when an end could not write them: key, text, and whether it
/// replaces the save's row.
using KeptRows = std::vector<std::tuple<std::string, std::string, bool>>;

/// Reads them from their file, opened to write, so that a commit that those builds cut short with the save's is rolled
/// back with it. Nothing when they cannot be read, and then `why`.
std::optional<KeptRows> readKeptRows(const std::string& path, std::string& why);

} // namespace torvane::savefiles
