#pragma once

#include "engine/files/Value.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace torvane {

/// Reads JSON assets. A missing file is reported and reads as empty; one that is malformed or has the wrong kind of
/// root throws an AssetError that names the file and, where there is one, the key.
class JsonReader {
public:
    ValueMap getValueMapFromJsonFile(std::string_view path) const;
    ValueList getValueVectorFromJsonFile(std::string_view path) const;

    /// The root object with every number and bool turned into text and the nulls left out; nothing if the file is
    /// missing.
    std::optional<ValueMap> getDictionaryFromJSON(std::string_view path) const;

    /// The text table: each key has a list of one string for each of the `languageCount` languages.
    ValueMap getTextTableFromJsonFile(std::string_view path, std::size_t languageCount) const;
    /// The glyph dictionary of the 8-bit code: each key is one byte, and its value the index of a glyph below
    /// `glyphCount`.
    ValueMap getGlyphDictionaryFromJsonFile(std::string_view path, std::size_t glyphCount) const;
};

} // namespace torvane
