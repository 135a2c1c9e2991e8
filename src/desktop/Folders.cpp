/*
 * Finds the game's folders from the program's own location and the environment.
 */
#include "desktop/Folders.h"

#include "engine/base/AssetError.h"

#include <cstdlib>

namespace torvane {

std::filesystem::path findAssetFolder() {
    // Resolving the link gives the real program's folder, whatever the working directory or a
    // symlink used to start it.
    const std::filesystem::path programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    for (const char* place : {"assets", "../assets", "../share/torvane/assets"})
        if (std::filesystem::is_directory(programFolder / place))
            return std::filesystem::canonical(programFolder / place);
    throw AssetError("the assets are missing: expected them in " + (programFolder / "assets").string());
}

std::filesystem::path defaultSaveFolder() {
    // An empty or relative XDG_DATA_HOME is passed over, as if it were unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "torvane";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/torvane";
}

} // namespace torvane
