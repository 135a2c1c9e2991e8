/*
 * Turns a JSON file into a tree of `Value` and checks its shape. Each public method goes through
 * `readRoot`, which parses the text and copies it node by node, marking the values with their
 * place in the file, so that a check made after parsing can still name the spot. The dictionary
 * form makes a second pass that turns leaves into text, while the text and glyph tables are only
 * checked and come back unchanged.
 */
#include "core/JsonReader.h"

#include "engine/files/Files.h"
#include "engine/files/ValuePlace.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace torvane {

namespace {

/// A key as an error shows it: the keys of the 8-bit code are raw bytes, so those outside printable ASCII are written
/// as \xHH.
std::string printable(std::string_view key) {
    // An empty key would leave a gap in the place that an error names, so it is shown as two
    // quotes.
    if (key.empty())
        return "\"\"";
    std::string shown;
    for (const char byte : key) {
        // Where `char` is signed, bytes from 0x80 up are negative and fail the first test. The
        // cast below then shows 0xC7 as \xC7 and not as a negative number.
        if (byte >= ' ' && byte <= '~')
            shown += byte;
        else
            shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
    }
    return shown;
}

/// Strings and names end at their first NUL. An integer keeps its 32 bits, and is nothing if it needs more.
Value parseValueFromJsonValue(const rapidjson::Value& json, const ValuePlace& place) {
    if (json.IsObject()) {
        ValueMap members;
        for (const auto& member : json.GetObject()) {
            std::string name = member.name.GetString();
            Value value = parseValueFromJsonValue(member.value, place.inside(printable(name)));
            // Of members with the same name, the last one wins. The name is moved away here, so
            // its place has to be made before.
            members.insert_or_assign(std::move(name), std::move(value));
        }
        return place.stamp(std::move(members));
    }
    if (json.IsArray()) {
        ValueList elements;
        // The size before the push is the element's own index, so the first element gets place 0.
        for (const auto& element : json.GetArray())
            elements.push_back(parseValueFromJsonValue(element, place.inside(std::to_string(elements.size()))));
        return place.stamp(std::move(elements));
    }
    if (json.IsString())
        return place.stamp(json.GetString());
    if (json.IsBool())
        return place.stamp(json.GetBool());
    if (json.IsDouble())
        return place.stamp(json.GetDouble());
    // The signed range is tried first. 2147483648 fails here, passes as unsigned below, and wraps
    // to -2147483648.
    if (json.IsInt())
        return place.stamp(json.GetInt());
    if (json.IsUint())
        return place.stamp(static_cast<int>(json.GetUint()));
    return place.stamp({});
}

/// Nothing when the file is missing, which is reported.
std::optional<Value> readRoot(std::string_view path) {
    if (!files::exists(path)) {
        files::reportMissing(path);
        return std::nullopt;
    }
    const std::string text = files::readText(path);
    const ValuePlace place(path);
    // The parser would take a NUL byte for the end of the text.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos)
        place.failAt(text, nul, "a NUL byte is no JSON");
    rapidjson::Document document;
    // Iteratively, as a file of nothing but brackets would overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    if (document.HasParseError())
        place.failAt(text, document.GetErrorOffset(), rapidjson::GetParseError_En(document.GetParseError()));
    return parseValueFromJsonValue(document, place);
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

// Leaving out nulls moves later elements up: [1, null, 2] becomes the texts "1" and "2".
ValueList parseArrayTypeFromValue(const Value& array) {
    ValueList elements;
    for (const Value& element : array.asList())
        if (!element.isNone())
            elements.push_back(parseValue(element));
    return elements;
}

// Any leaf but a string goes through `asInt`, so its text is that of a whole number.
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
    const std::optional<Value> root = readRoot(path);
    return root ? root->asMap() : ValueMap{};
}

ValueList JsonReader::getValueVectorFromJsonFile(std::string_view path) const {
    const std::optional<Value> root = readRoot(path);
    return root ? root->asList() : ValueList{};
}

std::optional<ValueMap> JsonReader::getDictionaryFromJSON(std::string_view path) const {
    const std::optional<Value> root = readRoot(path);
    if (!root)
        return std::nullopt;
    return parseObjectTypeFromValue(*root);
}

ValueMap JsonReader::getTextTableFromJsonFile(std::string_view path, std::size_t languageCount) const {
    ValueMap table = getValueMapFromJsonFile(path);
    // A missing file gives an empty table, which passes, as there is no entry to check.
    for (const auto& [key, texts] : table) {
        if (texts.asList().size() != languageCount)
            texts.fail(fmt::format("expected a text for each of the {} languages, found {}", languageCount,
                                   texts.asList().size()));
        for (const Value& text : texts.asList())
            if (!text.isString())
                text.fail("a text must be a string");
    }
    return table;
}

ValueMap JsonReader::getGlyphDictionaryFromJsonFile(std::string_view path, std::size_t glyphCount) const {
    ValueMap dictionary = getValueMapFromJsonFile(path);
    for (const auto& [key, glyph] : dictionary) {
        // The size counts bytes, so a letter that the file writes as two bytes of UTF-8 is
        // refused.
        if (key.size() != 1)
            glyph.fail("a key must be one byte of the 8-bit code");
        // The type is tested first, so that `asInt` is asked only of an integer, and the sign
        // before the cast to an unsigned type. With 200 glyphs, 0 to 199 pass.
        if (glyph.getType() != Value::Type::integer || glyph.asInt() < 0 ||
            static_cast<std::size_t>(glyph.asInt()) >= glyphCount)
            glyph.fail(fmt::format("expected the index of a glyph, a whole number from 0 to {}", glyphCount - 1));
    }
    return dictionary;
}

} // namespace torvane
