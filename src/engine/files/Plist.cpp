/*
 * Parses an XML property list with pugixml and turns the first element inside <plist> into a tree
 * of Values. readElement picks the conversion by tag and calls readDict or readArray for
 * containers, which call it again for each entry. A ValuePlace goes down with the calls, so that
 * an error can tell which entry it is about.
 */
#include "engine/files/Plist.h"

#include "engine/files/ValuePlace.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace torvane {

namespace {

// Declared ahead because the container readers and this function call each other.
Value readElement(pugi::xml_node element, const ValuePlace& place);

/// The first element from this node on; the blanks between elements are nodes too.
pugi::xml_node skipToElement(pugi::xml_node node) {
    // Past the last sibling the node is null, which ends this loop and those of the callers.
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

ValueMap readDict(pugi::xml_node dict, const ValuePlace& place) {
    ValueMap map;
    // Keys and values are siblings, as in <key>a</key><true/>, so each round takes two elements
    // and the body moves on by itself.
    for (auto key = skipToElement(dict.first_child()); key;) {
        if (std::string_view(key.name()) != "key")
            place.fail(fmt::format("expected <key>, found <{}>", key.name()));
        const auto element = skipToElement(key.next_sibling());
        // Made before the value is checked, so that the error for a key without one names that
        // key.
        const ValuePlace inner = place.inside(key.child_value());
        if (!element)
            inner.fail("the key has no value");
        // A repeated key keeps its last value.
        map.insert_or_assign(key.child_value(), readElement(element, inner));
        key = skipToElement(element.next_sibling());
    }
    return map;
}

ValueList readArray(pugi::xml_node array, const ValuePlace& place) {
    ValueList list;
    for (auto element = skipToElement(array.first_child()); element; element = skipToElement(element.next_sibling()))
        list.push_back(readElement(element, place.inside(std::to_string(list.size()))));
    return list;
}

Value readElement(pugi::xml_node element, const ValuePlace& place) {
    const std::string_view tag = element.name();
    if (tag == "dict")
        return place.stamp(readDict(element, place));
    if (tag == "array")
        return place.stamp(readArray(element, place));
    // The tag is the value here; the content is not looked at.
    if (tag == "true" || tag == "false")
        return place.stamp(tag == "true");

    // Stamped before it is converted, so that a failure in asInt or asDouble has a place to name.
    // An empty element reads as "", which is fine for <string/> but fails for <integer/>.
    const Value text = place.stamp(element.child_value());
    if (tag == "string")
        return text;
    if (tag == "integer")
        return place.stamp(text.asInt());
    if (tag == "real")
        return place.stamp(text.asDouble());
    place.fail(fmt::format("expected a value, found <{}>", tag));
}

} // namespace

Value readPlist(std::string_view name) {
    return readValueFile(name, parsePlist);
}

Value parsePlist(std::string_view text, std::string_view name) {
    const ValuePlace place(name);
    pugi::xml_document document;
    // The extra flag keeps blanks that are the only content of an element, so <string> </string>
    // is one blank and not empty. It also leaves fewer blank nodes than keeping them all would.
    const auto result = document.load_buffer(text.data(), text.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result)
        place.failAt(text, static_cast<std::size_t>(result.offset), result.description());
    // A null node has only null children, so a missing <plist> and an empty one both end in the
    // check below.
    const auto top = skipToElement(document.child("plist").first_child());
    if (!top)
        place.fail("expected <plist> with a value in it");
    return readElement(top, place);
}

} // namespace torvane
