// JSON: the engine's reader, which skeletons use, and the game's, which reads the text table and the glyph dictionary.
// What the game's reader takes for a text table or a glyph dictionary must then be usable without a refusal.

#include "Fuzzing.h"
#include "core/JsonReader.h"
#include "engine/files/Json.h"
#include "engine/files/Value.h"

#include <optional>

namespace {

constexpr std::size_t languageCount = 3;
constexpr std::size_t glyphCount = 199;

void readEveryMember(const torvane::ValueMap& map) {
    for (const auto& [key, member] : map)
        torvane::fuzzing::readEveryValue(member, "fuzz.json");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvane;
    const std::string_view text = fuzzing::asText(data, size);
    fuzzing::expectClearRefusal("fuzz.json",
                                [&] { fuzzing::readEveryValue(parseJson(text, "fuzz.json"), "fuzz.json"); });

    const std::string path = fuzzing::writeScratchFile("fuzz.json", text);
    const JsonReader reader;
    fuzzing::expectClearRefusal("fuzz.json", [&] { readEveryMember(reader.getValueMapFromJsonFile(path)); });
    fuzzing::expectClearRefusal("fuzz.json", [&] {
        for (const Value& element : reader.getValueVectorFromJsonFile(path))
            fuzzing::readEveryValue(element, "fuzz.json");
    });
    // Its leaves are texts made anew, which know no file.
    fuzzing::expectClearRefusal("fuzz.json", [&] { reader.getDictionaryFromJSON(path); });

    std::optional<ValueMap> texts;
    fuzzing::expectClearRefusal("fuzz.json", [&] { texts = reader.getTextTableFromJsonFile(path, languageCount); });
    for (const auto& [key, translations] : texts.value_or(ValueMap{}))
        for (std::size_t language = 0; language < languageCount; ++language)
            static_cast<void>(translations[language].asString());

    std::optional<ValueMap> glyphs;
    fuzzing::expectClearRefusal("fuzz.json", [&] { glyphs = reader.getGlyphDictionaryFromJsonFile(path, glyphCount); });
    for (const auto& [key, glyph] : glyphs.value_or(ValueMap{}))
        if (key.size() != 1 || glyph.asInt() < 0 || glyph.asInt() >= int(glyphCount))
            std::abort();
    return 0;
}
