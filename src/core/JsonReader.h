#pragma once

#include "engine/files/Value.h"

#include <optional>
#include <string_view>

namespace torvane {

/// Reads JSON assets leniently: a file that is missing, malformed or has the wrong kind of root reads as empty.
class JsonReader {
public:
    ValueMap getValueMapFromJsonFile(std::string_view path) const;
    ValueList getValueVectorFromJsonFile(std::string_view path) const;

    /// The root object with every number and bool turned into text and the nulls left out; nothing if there is none.
    std::optional<ValueMap> getDictionaryFromJSON(std::string_view path) const;
};

} // namespace torvane
