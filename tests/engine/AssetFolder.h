#pragma once

#include "engine/base/AssetError.h"
#include "engine/files/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace torvane {

/// An empty folder that is the asset root for as long as this lives.
class AssetFolder {
public:
    AssetFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "torvane-assets-XXXXXX";
        path = mkdtemp(pattern.data());
        files::setRoot(path.string());
        files::setSearchPaths({});
    }

    ~AssetFolder() {
        files::setRoot(oldRoot);
        files::setSearchPaths(oldSearchPaths);
        files::clearMissingAssets();
        std::filesystem::remove_all(path);
    }

    void write(const std::string& name, std::string_view bytes) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << bytes;
    }

    std::filesystem::path path;

private:
    std::string oldRoot = files::root();
    std::vector<std::string> oldSearchPaths = files::searchPaths();
};

/// The message of the AssetError that `read` throws, or nothing.
std::string assetErrorOf(auto read) {
    try {
        read();
    } catch (const AssetError& error) {
        return error.what();
    }
    return {};
}

} // namespace torvane
