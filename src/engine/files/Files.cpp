/*
 * Turns asset names into full paths, reads files, and keeps the writable folder and the list of
 * missing names. All of it lives in one State for the whole program. fullPath asks the remembered
 * paths first and only then searches the disk; exists and readText go through it. A lookup that
 * fails is not recorded as missing by itself: a caller has to pass the name to reportMissing.
 */
#include "engine/files/Files.h"

#include "engine/base/Log.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace torvane::files {

namespace {

struct State {
    std::string root = ".";
    std::vector<std::string> searchPaths;
    std::map<std::string, std::string, std::less<>> found;
    std::string writablePath = "./";
    std::set<std::string, std::less<>> missing;
};

State& state() {
    static State instance;
    return instance;
}

/// The full path of the file if it is in that folder, else empty.
std::string lookIn(std::string_view folder, std::string_view name) {
    std::error_code ignored;
    // Joining an absolute path drops what stands before it, so an absolute folder or name leaves
    // the root out. An empty folder leaves just the root and the name.
    const auto path = std::filesystem::absolute(std::filesystem::path(state().root) / folder / name, ignored);
    return std::filesystem::is_regular_file(path, ignored) ? path.lexically_normal().string() : std::string();
}

std::string search(std::string_view name) {
    for (const std::string& folder : state().searchPaths)
        if (std::string path = lookIn(folder, name); !path.empty())
            return path;
    return lookIn({}, name);
}

} // namespace

void setRoot(std::string_view directory) {
    state().root = directory;
    // Another folder may now win for a remembered name.
    state().found.clear();
}

const std::string& root() {
    return state().root;
}

void setSearchPaths(std::vector<std::string> paths) {
    state().searchPaths = std::move(paths);
    state().found.clear();
}

const std::vector<std::string>& searchPaths() {
    return state().searchPaths;
}

std::string fullPath(std::string_view name) {
    if (const auto known = state().found.find(name); known != state().found.end())
        return known->second;
    std::string path = search(name);
    // Only hits are remembered, so a file that appears later is still found.
    if (!path.empty())
        state().found.emplace(name, path);
    return path;
}

bool exists(std::string_view name) {
    return !fullPath(name).empty();
}

std::string readText(std::string_view name) {
    std::ostringstream bytes;
    // With an empty path the stream does not open, nothing is copied, and the result is an empty
    // string, the same as for an empty file.
    bytes << std::ifstream(fullPath(name), std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

void setWritablePath(std::string_view directory) {
    std::string& path = state().writablePath;
    path = directory.empty() ? "." : directory;
    // Callers can append a file name directly: "saves" becomes "saves/", and an empty directory
    // becomes "./".
    if (!path.ends_with('/'))
        path += '/';
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // A failure is only logged; the path stays set.
    if (error)
        logWarning("Cannot create the folder {}: {}", path, error.message());
}

const std::string& writablePath() {
    return state().writablePath;
}

void reportMissing(std::string_view name) {
    // The insertion succeeds only for a new name, so repeats stay silent until clearMissingAssets.
    if (state().missing.emplace(name).second)
        logError("Missing asset: {}", name);
}

std::vector<std::string> missingAssets() {
    return {state().missing.begin(), state().missing.end()};
}

void clearMissingAssets() {
    state().missing.clear();
}

} // namespace torvane::files
