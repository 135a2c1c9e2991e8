#pragma once

#include <string_view>

namespace torvane {

/// The length in seconds of an Ogg Vorbis or MP3 file, read from its headers without decoding it.
/// Bytes that are neither throw an AssetError that calls them `name`.
float soundLength(std::string_view bytes, std::string_view name);

} // namespace torvane
