/*
 * Reads a text font file line by line into pages, glyphs and kerning pairs, then answers lookups
 * from those maps. Each line is split by Line and passed to read, which acts on its tag. A page
 * must be declared before the glyphs on it, since a glyph is checked against the page's texture
 * and points to it. Errors below the constructor tell only the fault; the constructor adds the
 * path and line number, and checks the totals at the end.
 */
#include "engine/text/BitmapFont.h"

#include "engine/base/AssetError.h"
#include "engine/files/Files.h"
#include "engine/files/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace torvane {

/// One line of a font file: a tag, then `key=value` pairs whose values may be quoted.
class BitmapFont::Line {
public:
    // Tag and values are views into the given text, which must outlive the Line. For example, info
    // face="My Font" size=32 gives the tag info, face as My Font with its space, and size as 32.
    explicit Line(std::string_view text) {
        text = trimmed(text);
        tag = takeUntil(text, ' ');
        while (!(text = trimmed(text)).empty()) {
            // Catches a space before the next equals sign, and also a last word with no equals
            // sign, where both searches return npos.
            if (text.find('=') >= text.find(' '))
                throw AssetError(fmt::format("\"{}\" has no value", takeUntil(text, ' ')));
            const std::string_view key = takeUntil(text, '=');
            const bool quoted = text.starts_with('"');
            // Drops the opening quote, as true converts to 1 and false to 0.
            text.remove_prefix(quoted);
            if (quoted && text.find('"') == text.npos)
                throw AssetError(fmt::format("the quotes of \"{}\" are not closed", key));
            values[key] = takeUntil(text, quoted ? '"' : ' ');
        }
    }

    std::string_view text(std::string_view key) const {
        const auto found = values.find(key);
        if (found == values.end())
            throw AssetError(fmt::format("\"{}\" is missing", key));
        return found->second;
    }

    // The whole value must be a number: "12px" stops early at the p, and an empty value yields an
    // error from from_chars.
    int integer(std::string_view key) const {
        const std::string_view digits = text(key);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc{} || end != digits.data() + digits.size())
            throw AssetError(fmt::format("\"{}\" is no whole number", key));
        return value;
    }

    float length(std::string_view key) const { return static_cast<float>(integer(key)); }
    char32_t character(std::string_view key) const { return static_cast<char32_t>(integer(key)); }

    std::string_view tag;

private:
    static std::string_view takeUntil(std::string_view& text, char delimiter) {
        // Without the delimiter, find returns npos and the whole rest is taken; the min below then
        // keeps the removal within the text.
        const std::string_view taken = text.substr(0, text.find(delimiter));
        text.remove_prefix(std::min(taken.size() + 1, text.size()));
        return taken;
    }

    std::map<std::string_view, std::string_view> values;
};

BitmapFont::BitmapFont(const std::string& path) {
    // Keeps the final slash, so "fonts/a.fnt" gives "fonts/". With no slash, npos + 1 wraps to 0
    // and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    std::istringstream lines(files::readText(path));
    int lineNumber = 1;
    for (std::string text; std::getline(lines, text); ++lineNumber) {
        try {
            read(Line(text), folder);
        } catch (const AssetError& error) {
            throw AssetError(fmt::format("{}, line {}: {}", path, lineNumber, error.what()));
        }
    }
    // Both start at 0, so this also catches a file that lacks the "info" or "common" line.
    if (size <= 0 || lineHeight <= 0)
        throw AssetError(fmt::format("{}: the font needs a \"size\" and a \"lineHeight\" above 0", path));
    if (pages.size() != static_cast<std::size_t>(declaredPageCount))
        throw AssetError(fmt::format("{}: {} pages, of {} declared", path, pages.size(), declaredPageCount));
    // A repeated id overwrites its glyph and leaves the map short of the count, so duplicates fail
    // here. A negative count has become a huge number and fails too.
    if (glyphs.empty() || glyphs.size() != declaredGlyphCount)
        throw AssetError(fmt::format("{}: {} glyphs, of {} declared", path, glyphs.size(), declaredGlyphCount));
}

void BitmapFont::read(const Line& line, const std::string& folder) {
    if (line.tag == "info") {
        size = line.length("size");
    } else if (line.tag == "common") {
        lineHeight = line.length("lineHeight");
        declaredPageCount = line.integer("pages");
        if (declaredPageCount < 1)
            throw AssetError(fmt::format("\"pages\" is {}: a font needs at least 1", declaredPageCount));
    } else if (line.tag == "page") {
        const std::string file = folder + std::string(line.text("file"));
        // The first page with an id wins; a repeat adds no entry, which the page total then
        // reveals.
        pages.try_emplace(line.integer("id"), file).first->second.mipmapped = true;
    } else if (line.tag == "chars") {
        declaredGlyphCount = static_cast<std::size_t>(line.integer("count"));
    } else if (line.tag == "char") {
        readGlyph(line);
    } else if (line.tag == "kerning") {
        kernings[{line.character("first"), line.character("second")}] = line.length("amount");
    } else if (!line.tag.empty() && line.tag != "kernings") {
        // Blank lines and the "kernings" heading are passed over; other unknown tags are refused.
        throw AssetError("this is no line of a bitmap font");
    }
}

void BitmapFont::readGlyph(const Line& line) {
    const auto page = pages.find(line.integer("page"));
    if (page == pages.end())
        throw AssetError("the glyph's page has not been declared");

    // Glyphs keep the address of this texture. Adding pages later does not disturb it, as a
    // std::map does not move its elements.
    const Texture& texture = page->second;
    const Rect whole(0, 0, static_cast<float>(texture.getWidth()), static_cast<float>(texture.getHeight()));
    const Rect pixels{line.length("x"), line.length("y"), line.length("width"), line.length("height")};
    if (pixels.width < 0 || pixels.height < 0 || !whole.contains(pixels.origin()) ||
        !whole.contains({pixels.maxX(), pixels.maxY()}))
        throw AssetError("the glyph lies outside its page");

    // A glyph without area, such as a space, gets no texture but keeps its advance, so it still
    // moves the pen.
    glyphs[line.character("id")] = {.texture = pixels.width > 0 && pixels.height > 0 ? &texture : nullptr,
                                    .pixels = pixels,
                                    .offset = {line.length("xoffset"), line.length("yoffset")},
                                    .advance = line.length("xadvance")};
}

const Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

// The order of the pair counts, and a pair that is not listed has no kerning.
float BitmapFont::getKerning(char32_t first, char32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

} // namespace torvane
