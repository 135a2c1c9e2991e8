/*
 * Converts loosely typed values to the type a caller asks for, and throws an AssetError that tells
 * where the value came from when that cannot be done. The numeric accessors rest on asDouble,
 * which also takes bools and numeric strings; asInt and asFloat add their range checks to it.
 * Failures go through Value::fail, which does not return, so the accessors have no result to give
 * after it. Origins form a chain from a value up to its file, and are put into words only for a
 * message.
 */
#include "engine/files/Value.h"

#include "engine/base/AssetError.h"
#include "engine/files/Numbers.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace torvane {

namespace {

/// By Value::Type.
constexpr const char* typeNames[] = {"nothing", "a bool", "an integer", "a real", "a string", "a list", "a map"};

// A string is quoted instead of named by type, since strings can be valid numbers or points and
// the text shows why this one is not.
[[noreturn]] void failType(const Value& value, std::string_view wanted) {
    if (value.isString())
        value.fail(fmt::format("expected {}, found \"{}\"", wanted, value.asString()));
    value.fail(fmt::format("expected {}, found {}", wanted, typeNames[static_cast<int>(value.getType())]));
}

// Recurses to the top first, so the file leads. An element "0" in "units" of a.json reads "a.json:
// units/0": a colon follows the top name, slashes the others.
std::string describe(const Value::Origin& origin) {
    if (!origin.parent)
        return origin.name;
    return describe(*origin.parent) + (origin.parent->parent ? "/" : ": ") + origin.name;
}

} // namespace

// Held through a shared pointer to const, so copies of a Value can share one list without changing
// it for each other.
Value::Value(ValueList list) : content(std::make_shared<const ValueList>(std::move(list))) {}

Value::Value(ValueMap map) : content(std::make_shared<const ValueMap>(std::move(map))) {}

// Takes over only the content; an origin the value already had is dropped.
Value::Value(Value value, std::shared_ptr<const Origin> origin)
    : content(std::move(value.content)), origin(std::move(origin)) {}

bool Value::asBool() const {
    // The two words come first because asDouble would refuse them. Other strings count as numbers:
    // "0" is false, "2" is true, and "yes" fails.
    if (isString() && (asString() == "true" || asString() == "false"))
        return asString() == "true";
    return asDouble() != 0;
}

int Value::asInt() const {
    const double number = asDouble();
    // Compared as doubles before the cast, which is undefined outside the range of int. Fractions
    // are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        fail("the number is too large for an integer");
    return static_cast<int>(number);
}

float Value::asFloat() const {
    const double number = asDouble();
    if (std::abs(number) > std::numeric_limits<float>::max())
        fail("the number is too large");
    return static_cast<float>(number);
}

double Value::asDouble() const {
    if (const auto* real = std::get_if<double>(&content))
        return *real;
    if (const auto* integer = std::get_if<int>(&content))
        return *integer;
    if (const auto* flag = std::get_if<bool>(&content))
        return *flag ? 1 : 0;
    if (const auto number = isString() ? parseNumber(asString()) : std::nullopt)
        return *number;
    failType(*this, "a number");
}

const std::string& Value::asString() const {
    if (!isString())
        failType(*this, "a string");
    return std::get<std::string>(content);
}

Vec2 Value::asPoint() const {
    // Braces are optional to parseNumbers, so "{3,4}" and "3,4" give the same point.
    const auto numbers = isString() ? parseNumbers(asString(), 2) : std::nullopt;
    if (!numbers)
        failType(*this, "a point {x,y}");
    return {(*numbers)[0], (*numbers)[1]};
}

const ValueList& Value::asList() const {
    if (!isList())
        failType(*this, "a list");
    return *std::get<std::shared_ptr<const ValueList>>(content);
}

const ValueMap& Value::asMap() const {
    if (!isMap())
        failType(*this, "a map");
    return *std::get<std::shared_ptr<const ValueMap>>(content);
}

const Value& Value::operator[](std::string_view key) const {
    // find gives null both for a missing key and for a value that is no map; the check below tells
    // the two apart for the message.
    if (const Value* entry = find(key))
        return *entry;
    if (!isMap())
        failType(*this, fmt::format("a map with the key \"{}\"", key));
    fail(fmt::format("the key \"{}\" is missing", key));
}

const Value& Value::operator[](std::size_t index) const {
    // Fails by itself when this is no list.
    const ValueList& list = asList();
    if (index >= list.size())
        fail(fmt::format("element {} is missing from a list of {}", index, list.size()));
    return list[index];
}

const Value* Value::find(std::string_view key) const {
    // Unlike get, this does not throw for a value that is no map.
    if (!isMap())
        return nullptr;
    const auto entry = asMap().find(key);
    return entry == asMap().end() ? nullptr : &entry->second;
}

// The fallback stands in for a missing key only: an entry of the wrong type is returned as it is,
// and a value that is no map fails. The result is a copy because `fallback` ends with the call.
Value Value::get(std::string_view key, Value fallback) const {
    const auto entry = asMap().find(key);
    if (entry == asMap().end())
        return fallback;
    return entry->second;
}

std::string Value::describeOrigin() const {
    // The origin is null for values that were never given one.
    return origin ? describe(*origin) : "a value from no file";
}

void Value::fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", describeOrigin(), problem));
}

} // namespace torvane
