#pragma once

#include "engine/files/Value.h"

#include <string_view>

namespace torvane {

/// Reads an XML property list from the search paths. A missing file is reported and reads as an empty map; a malformed
/// one throws an AssetError.
Value readPlist(std::string_view name);

/// The same for text in memory; `name` is what errors call it.
Value parsePlist(std::string_view text, std::string_view name);

} // namespace torvane
