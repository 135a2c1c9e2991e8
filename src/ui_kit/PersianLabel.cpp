/*
 * Converts the game's 8-bit text into the characters under which the font stores its glyphs. Each
 * byte is looked up in a dictionary read from JSON, which gives an index into glyphTable, and the
 * code point found there is written as UTF-8.
 */
#include "ui_kit/PersianLabel.h"

#include "core/Game.h"
#include "core/JsonReader.h"
#include "engine/actions/Actions.h"
#include "engine/text/Utf8.h"

#include <array>
#include <utility>

namespace torvane {
namespace {

/// The code points that the Persian fonts use as slots for their letter forms. The asset build has the same table.
constexpr auto glyphTable = [] {
    // Order matters, because the dictionary refers to positions. Even the repeated 0xFF counts: it
    // fills slots 189 and 190, and dropping it would shift those after it.
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x20, 0x7E},   {0x201A, 0x201A}, {0xA1, 0xAC},     {0xAE, 0xFF},     {0xFF, 0xFF},
        {0x153, 0x153}, {0x192, 0x192},   {0x203A, 0x203A}, {0x201E, 0x201E}, {0x2020, 0x2020},
        {'\n', '\n'},   {'\t', '\t'},     {0x2026, 0x2026}};
    // The ranges add up to exactly 199; a longer list would not compile, and a shorter one would
    // leave zeros at the end.
    std::array<char32_t, 199> table{};
    auto slot = table.begin();
    for (const auto& [first, last] : ranges)
        for (char32_t character = first; character <= last; ++character)
            *slot++ = character;
    return table;
}();

constexpr float idleActionSeconds = 1'000'000;

} // namespace

PersianLabel* PersianLabel::create(std::string_view text, std::string_view fontFile, float fontSize) {
    return make<PersianLabel>(text, fontFile, fontSize);
}

void PersianLabel::init(std::string_view initialText, std::string_view fontFile, float size) {
    // Must be loaded before any text is converted, as an empty dictionary drops every byte.
    charDictionary = services().jsonReader->getGlyphDictionaryFromJsonFile("per_char_dict.json", glyphTable.size());
    Label::init(initialText, fontFile, size);
}

void PersianLabel::setString(std::string_view value) {
    // Text from getString is already converted and must not be passed in again.
    Label::setString(encodeStringToUTF8(value));
}

std::string PersianLabel::encodeStringToUTF8(std::string_view bytes) const {
    std::string converted;
    for (std::size_t index = 0; index < bytes.size(); ++index)
        converted += encodeCharacterToUTF8(bytes.substr(index, 1));
    return converted;
}

std::string PersianLabel::encodeCharacterToUTF8(std::string_view key) const {
    const auto entry = charDictionary.find(key);
    if (entry == charDictionary.end())
        return {};
    const auto index = static_cast<std::size_t>(entry->second.asInt());
    // A negative index wraps to a huge one and fails this test as well. Index 96 gives U+00A1, two
    // bytes in UTF-8.
    return index < glyphTable.size() ? encodeUtf8(glyphTable[index]) : std::string();
}

void PersianLabel::addUpdateAction() {
    runAction(tween(idleActionSeconds, 0, 1, [](float) {}));
}

} // namespace torvane
