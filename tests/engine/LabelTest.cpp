/*
 * Checks the measuring, wrapping, drawing and loading of text labels. Most tests use a tiny bitmap
 * font written to a temporary asset folder, whose plain white glyphs make each size and ink
 * rectangle computable by hand. The outline font tests use a real font, intact or with a few of
 * its numbers overwritten. Broken fonts must fail while the label is created, with a message that
 * names the file.
 */
#include "engine/text/Label.h"

#include "engine/AssetFolder.h"
#include "engine/text/Utf8.h"
#include "support/EngineFixture.h"
#include "support/Pixels.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

namespace torvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// "a" and "é" are white blocks, 10 wide, that fill their line.
constexpr std::string_view blockFont = R"(info face="Plain blocks" size=20
common lineHeight=20 base=16 pages=1
page id=0 file="white page.png"
chars count=3
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0
char id=97 x=4 y=4 width=10 height=20 xoffset=0 yoffset=0 xadvance=10 page=0
char id=233 x=4 y=4 width=10 height=20 xoffset=0 yoffset=0 xadvance=10 page=0
kerning first=97 second=233 amount=-2
)";

class LabelTest : public EngineFixture {
protected:
    LabelTest() {
        // The page is 32 x 32 opaque white pixels, so a glyph at 4,4 of 10 x 20 ends at 14,24,
        // well inside. The blank in the file name works only because the font quotes it.
        Image{32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255)}.save(folder.path / "white page.png");
        folder.write("blocks.fnt", blockFont);
    }

    AssetFolder folder;
};

TEST_F(LabelTest, MeasuresAndWrapsItsText) {
    // At size 40 the 20-unit font doubles: a letter advances 20, a blank 10, and a line is 40
    // high. So "aa a" is 20 + 20 + 10 + 20 = 70 wide, and kerning takes 4 off "aé". Characters
    // without a glyph and broken UTF-8 add no width. "aa aa" needs exactly 90, so 89 wraps it;
    // blanks at a break are not measured, a long word is split, and a box narrower than a letter
    // still gets one letter per line.
    const struct {
        std::string_view text;
        float boxWidth;
        int lines;
        Size size;
    } cases[] = {
        {"", 0, 0, {0, 0}},
        {"aa a", 0, 1, {70, 40}},
        {"aé", 0, 1, {36, 40}},
        {"a?\xFF\xC3"
         "a\xA9\xE2\x80",
         0,
         1,
         {40, 40}},
        {"a\n\naaa", 0, 3, {60, 120}},
        {"aa aa", 90, 1, {90, 40}},
        {"aa aa", 89, 2, {40, 80}},
        {"aa   a", 45, 2, {40, 80}},
        {"a aaaaa", 60, 3, {60, 120}},
        {"aa", 5, 2, {20, 80}},
    };
    for (const auto& [text, boxWidth, lines, size] : cases) {
        SCOPED_TRACE(text);
        Label* label = Label::create(text, "blocks.fnt", 40);
        // A width of 0 means no wrapping, and a height of 0 lets the content height follow the
        // text.
        label->setDimensions({boxWidth, 0});
        EXPECT_EQ(label->getLineCount(), lines);
        EXPECT_EQ(label->getTextSize(), size);
        EXPECT_EQ(label->getContentSize(), Size(boxWidth > 0 ? boxWidth : size.width, size.height));
    }
}

TEST_F(LabelTest, ResizesAtOnceWithEverySetting) {
    Label* label = Label::create("a", "blocks.fnt");
    // Without a size the label takes the font's own, 20.
    EXPECT_EQ(label->getContentSize(), Size(10, 20));
    label->setString("aa\na");
    label->setFontSize(60);
    EXPECT_EQ(label->getContentSize(), Size(60, 120));
    // The line height at size 60 is 60, so this makes it 45; spacing counts only between lines,
    // giving 45 + 7 + 45 = 97.
    label->setLineHeight(label->getLineHeight() * 0.75f);
    label->setLineSpacing(7);
    EXPECT_EQ(label->getContentSize(), Size(60, 97));
}

TEST_F(LabelTest, DrawsAlignedInItsBox) {
    director().setFrameSize({256, 144});
    Label* label = scene()->addChild(Label::create("aa\na", "blocks.fnt", 160));
    label->setDimensions({800, 800});
    label->setPosition(400, 400);
    // Takes a new screenshot for each alignment. At size 160 a letter is 80 x 160, so the text is
    // 160 x 320 in a box from 0,0 to 800,800; the expected rectangles are in world units, not
    // pixels of the small frame.
    const auto inkWith = [&](HAlign horizontal, VAlign vertical) {
        label->setAlignment(horizontal, vertical);
        return inkBounds(screenshot());
    };
    EXPECT_EQ(inkWith(HAlign::left, VAlign::top), Rect(0, 480, 160, 320));
    EXPECT_EQ(inkWith(HAlign::center, VAlign::center), Rect(320, 240, 160, 320));
    EXPECT_EQ(inkWith(HAlign::right, VAlign::bottom), Rect(640, 0, 160, 320));

    const Image image = screenshot();
    // The short second line fills x 720 to 800 when aligned right. Moved as one block with the
    // first line, it would fill 640 to 720 instead, and both colours would swap.
    EXPECT_EQ(colorAt(image, {760, 80}), colors::white) << "each line is aligned by itself";
    EXPECT_EQ(colorAt(image, {680, 80}), colors::black);
}

TEST_F(LabelTest, DrawsTrueTypeWithinItsContentSize) {
    Label* label = scene()->addChild(Label::create("Type\nface", (assetFolder() / "fonts/comic.ttf").string(), 200));
    label->setPosition(1000, 600);
    const Rect box = label->getBoundingBox();
    const Rect ink = inkBounds(screenshot());
    // Ink that sticks out on one side shifts the centre of the union by half as much, so about 4
    // units of overhang pass. The two checks after it stop the box from being far larger than the
    // ink.
    EXPECT_TRUE(isNear(box.unitedWith(ink).center(), box.center(), 2));
    EXPECT_GT(ink.width, 0.9f * box.width);
    EXPECT_GT(ink.height, 0.7f * box.height);
}

TEST_F(LabelTest, ABrokenFontNamesItsFileAndFault) {
    const struct {
        std::string_view good, bad, complaint;
    } cases[] = {
        {"size=20", "size=0", "above 0"},
        {"size=20", "size=2x", "line 1: \"size\" is no whole number"},
        {"size=20", "size=99999999999", "no whole number"},
        {"blocks\"", "blocks", "not closed"},
        {"common lineHeight=20 base=16 pages=1", "", "above 0"},
        {"base=16", "base", "line 2: \"base\" has no value"},
        {"pages=1", "pages=0", "line 2: \"pages\" is 0"},
        {"pages=1", "pages=-1", "line 2: \"pages\" is -1"},
        {" pages=1", "", "line 2: \"pages\" is missing"},
        {"pages=1", "pages=2", "1 pages, of 2 declared"},
        {"white page", "lost page", "lost page.png"},
        {"count=3", "count=4", "3 glyphs, of 4"},
        {" xadvance=5", "", "line 5: \"xadvance\" is missing"},
        {"xadvance=5 page=0", "xadvance=5 page=1", "page has not been declared"},
        {"x=4", "x=30", "line 6: the glyph lies outside"},
        {"width=10", "width=-1", "outside"},
        {"info", "\x89PNG", "no line of a bitmap font"},
        {blockFont, "", "above 0"},
    };
    for (const auto& [good, bad, complaint] : cases) {
        folder.write("broken.fnt", std::string(blockFont).replace(blockFont.find(good), good.size(), bad));
        EXPECT_THAT(assetErrorOf([] { Label::create("a", "broken.fnt"); }),
                    AllOf(HasSubstr("broken.fnt"), HasSubstr(complaint)));
    }
    folder.write("broken.ttf", "no font");
    EXPECT_THAT(assetErrorOf([] { Label::create("a", "broken.ttf", 20); }), HasSubstr("broken.ttf"));
    EXPECT_THAT(assetErrorOf([] { Label::create("a", "absent.fnt"); }), HasSubstr("absent.fnt"));
}

// Fonts whose measures are broken would have each glyph drawn on a picture of megabytes, or gigabytes.
TEST_F(LabelTest, AnOutlineFontWithGiantGlyphsIsRefused) {
    std::ifstream file(assetFolder() / "fonts/comic.ttf", std::ios::binary);
    const std::string font{std::istreambuf_iterator<char>(file), {}};
    // The big-endian numbers of the tables that give an em its units, and each glyph its advance.
    const auto number = [](std::string_view bytes, std::size_t at) {
        // Where char is signed, a byte from 0x80 up would be negative and spill ones into the
        // higher bits; the cast to an unsigned byte prevents that.
        return std::size_t(std::uint8_t(bytes[at])) << 8 | std::uint8_t(bytes[at + 1]);
    };
    // Writes the high byte first: 20000 is stored as 0x4E, 0x20, which the reader above turns back
    // into 78 * 256 + 32.
    const auto setNumber = [](std::string& bytes, std::size_t at, int value) {
        bytes[at] = char(value >> 8);
        bytes[at + 1] = char(value & 0xFF);
    };
    // The search starts behind the 12-byte header, in the table directory. A record holds its
    // table's offset in four bytes from +8, and reading from +10 takes the lower two, so this
    // works only for tables that start below 64 KiB.
    const auto table = [&](std::string_view tag) { return number(font, font.find(tag, 12) + 10); };
    std::string tall = font;
    // With just 16 units to the em, outlines drawn for a far finer grid come out many times too
    // tall.
    setNumber(tall, table("head") + 18, 16);
    std::string wide = font;
    // Each entry is four bytes, of which only the first two, the advance, are overwritten.
    for (std::size_t glyph = 0; glyph < number(font, table("hhea") + 34); ++glyph)
        setNumber(wide, table("hmtx") + 4 * glyph, 20000);
    folder.write("tall.ttf", tall);
    folder.write("wide.ttf", wide);

    EXPECT_THAT(assetErrorOf([] { Label::create("a", "tall.ttf", 24); }),
                AllOf(StartsWith((folder.path / "tall.ttf").string()), HasSubstr("high at size 24")));
    EXPECT_THAT(assetErrorOf([] { Label::create("a", "wide.ttf", 24); }),
                AllOf(StartsWith((folder.path / "wide.ttf").string()), HasSubstr("the glyph U+0061 would be")));
}

TEST(Utf8Test, ConvertsCharactersOfEveryLength) {
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(encodeUtf8(U'a') + encodeUtf8(U'é') + encodeUtf8(U'…') + encodeUtf8(U'🐦'), "aé…🐦");
    EXPECT_EQ(decodeUtf8("aé…🐦"), U"aé…🐦");
}

} // namespace
} // namespace torvane
