/*
 * Builds the chain of origins that values carry. Each step inwards adds one link that points to
 * its parent, so siblings share the way to the root.
 */
#include "engine/files/ValuePlace.h"

#include "engine/files/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace torvane {

namespace {

constexpr int maxDepth = 64;

} // namespace

ValuePlace::ValuePlace(std::string_view file)
    : origin(std::make_shared<const Value::Origin>(Value::Origin{nullptr, std::string(file)})) {}

ValuePlace ValuePlace::inside(std::string key) const {
    // The root has depth 0, so 64 steps inwards pass and the 65th throws.
    if (depth >= maxDepth)
        fail("nested too deeply");
    ValuePlace inner = *this;
    inner.origin = std::make_shared<const Value::Origin>(Value::Origin{origin, std::move(key)});
    ++inner.depth;
    return inner;
}

void ValuePlace::failAt(std::string_view text, std::size_t offset, std::string_view problem) const {
    fail(fmt::format("line {}: {}", std::ranges::count(text.substr(0, offset), '\n') + 1, problem));
}

Value readValueFile(std::string_view name, Value (*parse)(std::string_view text, std::string_view name)) {
    if (files::exists(name))
        return parse(files::readText(name), name);
    files::reportMissing(name);
    // The marked name shows up in later complaints about missing keys.
    return ValuePlace(fmt::format("{} (not found)", name)).stamp(ValueMap{});
}

} // namespace torvane
