#pragma once

#include "engine/files/Value.h"

#include <string_view>

namespace torvane {

/// Reads a JSON file from the search paths. Strings and keys are raw bytes and need not be valid UTF-8. A missing file
/// is reported and reads as an empty map; a malformed one throws an AssetError.
Value readJson(std::string_view name);

/// The same for text in memory; `name` is what errors call it.
Value parseJson(std::string_view text, std::string_view name);

} // namespace torvane
