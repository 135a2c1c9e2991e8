#include "core/JsonReader.h"

#include "engine/files/Files.h"

#include <rapidjson/document.h>

namespace torvane {

namespace {

/// Strings and names end at their first NUL. An integer keeps its 32 bits, and is nothing if it needs more.
Value parseValueFromJsonValue(const rapidjson::Value& json) {
    if (json.IsObject()) {
        ValueMap members;
        for (const auto& member : json.GetObject())
            members.insert_or_assign(member.name.GetString(), parseValueFromJsonValue(member.value));
        return members;
    }
    if (json.IsArray()) {
        ValueList elements;
        for (const auto& element : json.GetArray())
            elements.push_back(parseValueFromJsonValue(element));
        return elements;
    }
    if (json.IsString())
        return json.GetString();
    if (json.IsBool())
        return json.GetBool();
    if (json.IsDouble())
        return json.GetDouble();
    if (json.IsInt())
        return json.GetInt();
    if (json.IsUint())
        return static_cast<int>(json.GetUint());
    return {};
}

Value readRoot(std::string_view path) {
    rapidjson::Document document;
    document.Parse(files::readText(path).c_str());
    return document.HasParseError() ? Value() : parseValueFromJsonValue(document);
}

// The older way of reading, in which every leaf is a text.
Value parseValue(const Value& value);

ValueMap parseObjectTypeFromValue(const Value& object) {
    ValueMap members;
    for (const auto& [name, member] : object.asMap())
        if (!member.isNone())
            members.emplace(name, parseValue(member));
    return members;
}

ValueList parseArrayTypeFromValue(const Value& array) {
    ValueList elements;
    for (const Value& element : array.asList())
        if (!element.isNone())
            elements.push_back(parseValue(element));
    return elements;
}

std::string parsePrimitiveTypeFromValue(const Value& leaf) {
    return leaf.isString() ? leaf.asString() : std::to_string(leaf.asInt());
}

Value parseValue(const Value& value) {
    if (value.isMap())
        return parseObjectTypeFromValue(value);
    if (value.isList())
        return parseArrayTypeFromValue(value);
    return parsePrimitiveTypeFromValue(value);
}

} // namespace

ValueMap JsonReader::getValueMapFromJsonFile(std::string_view path) const {
    const Value root = readRoot(path);
    return root.isMap() ? root.asMap() : ValueMap{};
}

ValueList JsonReader::getValueVectorFromJsonFile(std::string_view path) const {
    const Value root = readRoot(path);
    return root.isList() ? root.asList() : ValueList{};
}

std::optional<ValueMap> JsonReader::getDictionaryFromJSON(std::string_view path) const {
    const Value root = readRoot(path);
    if (!root.isMap())
        return std::nullopt;
    return parseObjectTypeFromValue(root);
}

} // namespace torvane
