#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Finds assets by name along a list of search paths, and keeps account of the ones that were not there.
namespace torvane::files {

/// The asset folder, which relative search paths start from.
void setRoot(std::string_view directory);
const std::string& root();

/// The first path that holds a file wins. The asset folder itself is always searched last.
void setSearchPaths(std::vector<std::string> paths);
const std::vector<std::string>& searchPaths();

/// Empty when no search path holds the file. The name may hold folders or be a full path already. Files that were found
/// are remembered until the root or the search paths change.
std::string fullPath(std::string_view name);
bool exists(std::string_view name);

/// The file's bytes, or nothing when it is missing.
std::string readText(std::string_view name);

/// The folder for saved games, which is created if need be. The path always ends with a separator.
void setWritablePath(std::string_view directory);
const std::string& writablePath();

/// Logs an error the first time a name is reported, and adds it to missingAssets().
void reportMissing(std::string_view name);
/// In alphabetical order.
std::vector<std::string> missingAssets();
void clearMissingAssets();

} // namespace torvane::files
