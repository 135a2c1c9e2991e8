/*
 * Parses JSON with rapidjson and copies the tree into Values. parseJson turns bad text away first,
 * then convert walks the document depth first, handing down a ValuePlace that grows by one key or
 * index per level and stamps each value made there. Nothing in the result points into the
 * document, which dies when parseJson returns.
 */
#include "engine/files/Json.h"

#include "engine/files/ValuePlace.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace torvane {

namespace {

std::string bytesOf(const rapidjson::Value& string) {
    return {string.GetString(), string.GetStringLength()};
}

Value convert(const rapidjson::Value& json, const ValuePlace& place) {
    if (json.IsObject()) {
        ValueMap map;
        // The last of several equal keys wins: {"a":1,"a":2} gives 2.
        for (const auto& member : json.GetObject())
            map.insert_or_assign(bytesOf(member.name), convert(member.value, place.inside(bytesOf(member.name))));
        return place.stamp(std::move(map));
    }
    if (json.IsArray()) {
        ValueList list;
        // The size before the push is the index of the new element.
        for (const auto& element : json.GetArray())
            list.push_back(convert(element, place.inside(std::to_string(list.size()))));
        return place.stamp(std::move(list));
    }
    if (json.IsString())
        return place.stamp(bytesOf(json));
    if (json.IsBool())
        return place.stamp(json.GetBool());
    // Must come before IsNumber, which is true for integers as well. 3 stays an integer, while 3.0
    // and 3000000000 become reals.
    if (json.IsInt())
        return place.stamp(json.GetInt());
    if (json.IsNumber())
        return place.stamp(json.GetDouble());
    // Only null is left.
    return place.stamp({});
}

} // namespace

Value readJson(std::string_view name) {
    return readValueFile(name, parseJson);
}

Value parseJson(std::string_view text, std::string_view name) {
    const ValuePlace place(name);
    // The parser would take a NUL byte for the end of the text.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        place.failAt(text, nul, "a NUL byte is no JSON");
    rapidjson::Document document;
    // Iteratively, as a file of nothing but brackets would overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str());
    if (document.HasParseError())
        place.failAt(text, document.GetErrorOffset(), rapidjson::GetParseError_En(document.GetParseError()));
    return convert(document, place);
}

} // namespace torvane
