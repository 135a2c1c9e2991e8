#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace torvane {

class Value;
using ValueList = std::vector<Value>;
/// Ordered by key, so walking a map is deterministic.
using ValueMap = std::map<std::string, Value, std::less<>>;

/// An immutable piece of a data file: nothing, a bool, a number, a string, a list or a map. Copies share their content.
/// It knows where it was read, so a missing key or a wrong type throws an AssetError that names the file and the key:
///
///     const float speed = definition["AIStraight"]["speed"].asFloat();
class Value {
public:
    enum class Type { none, boolean, integer, real, string, list, map };

    /// One step of the way from a file to a value: the file's name at the root, then keys and list indices.
    struct Origin {
        std::shared_ptr<const Origin> parent;
        std::string name;
    };

    Value() = default;
    Value(bool value) : content(value) {}
    Value(int value) : content(value) {}
    Value(double value) : content(value) {}
    Value(std::string value) : content(std::move(value)) {}
    Value(const char* value) : content(std::string(value)) {}
    Value(ValueList list);
    Value(ValueMap map);
    Value(Value value, std::shared_ptr<const Origin> origin);

    Type getType() const { return static_cast<Type>(content.index()); }
    bool isNone() const { return getType() == Type::none; }
    bool isString() const { return getType() == Type::string; }
    bool isList() const { return getType() == Type::list; }
    bool isMap() const { return getType() == Type::map; }

    /// Bools, numbers and numeric strings convert freely; a real truncates to an int.
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    const std::string& asString() const;
    /// Reads a string of the form "{x,y}".
    Vec2 asPoint() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    /// The entry of a map. The reference is valid for as long as any copy of this value lives.
    const Value& operator[](std::string_view key) const;
    /// The element of a list.
    const Value& operator[](std::size_t index) const;
    /// Null when the key is absent or this is no map.
    const Value* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    /// For optional keys: `bone.get("scaleX", 1).asFloat()`.
    Value get(std::string_view key, Value fallback) const;

    /// Where the value was read, such as "enemies1.plist: crow/properties/hp".
    std::string describeOrigin() const;
    /// Throws an AssetError about this value, for a reader that finds it well typed but senseless.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<const ValueList>,
                 std::shared_ptr<const ValueMap>>
        content;
    std::shared_ptr<const Origin> origin;
};

} // namespace torvane
