#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torvane::salvage {

/// Rows of the save, key and value, as they were found.
using Found = std::vector<std::pair<std::string, std::string>>;

/// The rows of a damaged save that can still be read: those that its table gives without its index, as far as it can
/// be read, and those on every leaf of the table outside the free list, whether or not its tree still leads there. One
/// row for each key: where a key has several, as after a write that its damaged index could not lead to the old row,
/// the newest, the one of the highest rowid; of one rowid, the one on a leaf that the tree leads to in its place, then
/// the one that SQLite's read gives. A row whose key or value is no valid UTF-8 is left out. Nothing when the file
/// itself cannot be read (it cannot be opened, or a read of it fails): what it holds is then unknown. The file is left
/// untouched.
std::optional<Found> readRemains(const std::string& path);

} // namespace torvane::salvage
