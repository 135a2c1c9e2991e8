/*
 * Lays text out letter by letter, keeping the width of the last line up to date so that an
 * overflow shows at the letter that causes it. The line's tail then moves to a new line through
 * the same append, so its positions and kerning start afresh there.
 */
#include "engine/text/TextLines.h"

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace torvane {
namespace {

void append(TextLine& line, char32_t character, const Font& font) {
    const Glyph* glyph = font.findGlyph(character);
    if (!glyph)
        return;
    if (!line.letters.empty())
        line.width += font.getKerning(line.letters.back().character, character);
    line.letters.push_back({character, glyph, line.width});
    line.width += glyph->advance;
}

/// Cuts an overlong line short, and gives the new line that takes its last word, or else its last letter.
TextLine splitOff(TextLine& line, const Font& font) {
    auto& letters = line.letters;
    const auto space = std::ranges::find(letters.rbegin(), letters.rend(), U' ', &TextLine::Letter::character);
    // base() points just after the space found. A letter is there, because a line ending in a
    // space is never split.
    const auto firstMoved = space == letters.rend() ? letters.end() - 1 : space.base();

    TextLine next;
    for (auto letter = firstMoved; letter != letters.end(); ++letter)
        append(next, letter->character, font);

    letters.erase(firstMoved, letters.end());
    while (!letters.empty() && letters.back().character == U' ')
        letters.pop_back();
    line.width = letters.empty() ? 0 : letters.back().x + letters.back().glyph->advance;
    return next;
}

} // namespace

std::vector<TextLine> breakIntoLines(std::string_view text, const Font& font, float maxWidth) {
    if (text.empty())
        return {};

    const auto overflows = [maxWidth](const TextLine& line) {
        // A lone letter stays however wide it is, which also ends the splitting loop.
        return maxWidth > 0 && line.width > maxWidth && line.letters.size() > 1 &&
               line.letters.back().character != U' ';
    };
    std::vector<TextLine> lines(1);
    for (const char32_t character : decodeUtf8(text)) {
        if (character == U'\n')
            lines.emplace_back();
        else
            append(lines.back(), character, font);
        // With 10 per character and a maximum of 50, "aaa bb" reaches 60 and becomes "aaa" and
        // "bb".
        while (overflows(lines.back()))
            lines.push_back(splitOff(lines.back(), font));
    }
    return lines;
}

} // namespace torvane
