/*
 * Checks how text becomes what a label shows: the Persian label's dictionary, the fonts' coverage
 * of the game's texts, and the label a speech balloon picks. The dictionary tests write a small
 * dictionary of their own, while the other tests use the built assets. Tests that depend on
 * language restart the game in it before they create labels.
 */
#include "core/JsonReader.h"
#include "engine/base/AssetError.h"
#include "engine/files/Files.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "support/GameFixture.h"
#include "ui_kit/Localized.h"
#include "ui_kit/PersianLabel.h"
#include "ui_kit/SpeechBalloon.h"

#include <gmock/gmock.h>

#include <fstream>

namespace torvane {
namespace {

class LabelsTest : public GameFixture {
protected:
    void useDictionary(std::string_view json) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a label reads it.
        std::ofstream(temporaryFolder / "per_char_dict.json") << json;
        // The temporary folder comes first so that its dictionary is the one found; the fonts
        // folder stays for the font itself.
        files::setSearchPaths({temporaryFolder.string(), "fonts"});
    }
};

TEST_F(LabelsTest, EveryByteGoesThroughTheDictionary) {
    // The last key is a single byte, the first of the two that encode é in UTF-8.
    useDictionary("{\"a\": 0, \"b\": 94, \"c\": 95, \"d\": 107, \"e\": 108, \"f\": 189, \"g\": 190, \"h\": 191,"
                  "\"n\": 196, \"t\": 197, \"\xC3\": 198}");
    Label* label = PersianLabel::create("abcdefghnt", fonts::persian, 100);
    EXPECT_EQ(label->getString(), " ~‚¬®ÿÿœ\n\t");
    EXPECT_EQ(label->getLineCount(), 2);

    // Of these seven bytes only the first byte of é and the b are in the dictionary; the others
    // are dropped.
    label->setString("0 éyzb");
    // A new size must not send the shown text through the dictionary again, which would drop both
    // characters.
    label->setFontSize(50);
    EXPECT_EQ(label->getString(), "…~");
}

TEST_F(LabelsTest, ABrokenDictionaryIsRefusedWithTheFileAndTheKey) {
    // The first text is cut off and is reported by line; the second is valid JSON with a code that
    // is refused, and is reported by key.
    for (const auto& [json, complaint] : {std::pair{"{\"a\": 0, ", "per_char_dict.json: line 1: "},
                                          {"{\"a\": 0, \"y\": 199}", "per_char_dict.json: y: "}}) {
        useDictionary(json);
        EXPECT_THAT([] { PersianLabel::create("abc", fonts::persian, 100); },
                    testing::ThrowsMessage<AssetError>(testing::StartsWith(complaint)));
    }
}

TEST_F(LabelsTest, TheFontsHaveAGlyphForEveryLetterOfEveryText) {
    const ValueMap texts = services().jsonReader->getValueMapFromJsonFile("textMap.json");
    ASSERT_FALSE(texts.empty());
    for (const GameLanguage language : {e_english, e_persian, e_arabic}) {
        restartGame(language);
        const Font& font = Font::get(typefaces::plain.current(), 0);
        for (const auto& [key, translations] : texts) {
            const std::string text = game().getText(key);
            const std::u32string shown = decodeUtf8(localizedLabel(text, {60, 100})->getString());
            // English shows one character for each code point, the other languages one for each
            // byte. A byte that the dictionary lacks would make the text shorter and fail here.
            EXPECT_EQ(shown.size(), language == e_english ? decodeUtf8(text).size() : text.size()) << key;
            for (const char32_t character : shown)
                EXPECT_TRUE(character == '\n' || font.findGlyph(character)) << key << " in language " << language;
        }
    }
}

TEST_F(LabelsTest, ABalloonTakesItsFontByKindAndLanguageAndRemovesItself) {
    restartGame(e_persian);
    const WeakRef<SpeechBalloon> balloon = scene()->addChild(SpeechBalloon::create("HI!", "BMFont", 1));
    EXPECT_TRUE(dynamic_cast<PersianLabel*>(balloon->label));
    EXPECT_EQ(balloon->label->getContentSize(), Size(500, 200));
    EXPECT_EQ(SpeechBalloon::create("Hi!", "trueType", 1)->label->getString(), "Hi!");
    // The kind is matched with its exact case, so this spelling gives a balloon without a label.
    EXPECT_EQ(SpeechBalloon::create("Hi!", "bmfont", 1)->label, nullptr);

    // The balloon is given 1 second: it is still there at 0.9 and gone by 1.1.
    run(0.9f);
    EXPECT_TRUE(balloon);
    run(0.2f);
    EXPECT_FALSE(balloon);
}

} // namespace
} // namespace torvane
