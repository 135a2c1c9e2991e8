#pragma once

#include "engine/files/Value.h"

namespace torvane {

/// The place in a file that a reader has reached, which it stamps on the values it makes there.
class ValuePlace {
public:
    explicit ValuePlace(std::string_view file);

    /// Throws an AssetError at a depth that no sound file reaches, which bounds a reader's recursion.
    ValuePlace inside(std::string key) const;

    Value stamp(Value value) const { return {std::move(value), origin}; }
    [[noreturn]] void fail(std::string_view problem) const { stamp({}).fail(problem); }
    /// For a syntax error at a byte of the file's text.
    [[noreturn]] void failAt(std::string_view text, std::size_t offset, std::string_view problem) const;

private:
    std::shared_ptr<const Value::Origin> origin;
    int depth = 0;
};

/// Reads a file with the parser of its format. A missing one is reported and reads as an empty map.
Value readValueFile(std::string_view name, Value (*parse)(std::string_view text, std::string_view name));

} // namespace torvane
