#pragma once

#include <filesystem>

namespace torvane {

/// The built assets: beside the program, or in the installation it belongs to. Throws when they are in neither.
std::filesystem::path findAssetFolder();

/// The game's folder under XDG_DATA_HOME, or under ~/.local/share.
std::filesystem::path defaultSaveFolder();

} // namespace torvane
