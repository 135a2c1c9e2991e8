#pragma once

#include "engine/files/Value.h"

#include <string>
#include <string_view>

namespace torvane {

/// A bird's entry in "tookans.plist".
Value readTookanEntry(std::string_view birdName);

/// The map of one of an entry's stats, counted from 0.
const Value& statOf(const Value& tookanEntry, int index);

/// The base name of the skeleton files of the skin that the bird wears.
const std::string& wornSkinOf(const std::string& birdName);

} // namespace torvane
