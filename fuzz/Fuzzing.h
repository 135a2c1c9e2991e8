#pragma once

// What the fuzzers share. A reader may refuse what it is given with an AssetError that names the file; anything else
// that escapes, and every crash or hang, is a fault.

#include "engine/base/AssetError.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace torvane {
class Value;
}

namespace torvane::fuzzing {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Runs `read`, which may refuse only by an AssetError whose message holds `fileName`.
template <class Read>
void expectClearRefusal(std::string_view fileName, Read&& read) {
    try {
        std::forward<Read>(read)();
    } catch (const AssetError& error) {
        if (std::string_view(error.what()).find(fileName) == std::string_view::npos) {
            std::fprintf(stderr, "the error does not name %.*s: %s\n", int(fileName.size()), fileName.data(),
                         error.what());
            std::abort();
        }
    }
}

/// Input that holds two files: the first up to a line of "---", the second after it.
inline std::pair<std::string_view, std::string_view> splitInTwo(std::string_view text) {
    constexpr std::string_view separator = "\n---\n";
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

/// A folder of its own for files that a reader wants on disk.
inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "torvane-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

/// Reads every value of the tree in every way that the game reads values, as a caller would: each conversion may
/// refuse, naming the file.
void readEveryValue(const Value& value, std::string_view fileName);

/// Writes the bytes to a file of that name in the scratch folder, and gives its path.
std::string writeScratchFile(std::string_view name, std::string_view bytes);

} // namespace torvane::fuzzing
