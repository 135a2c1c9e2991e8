#pragma once

#include <string_view>
#include <vector>

namespace torvane {

class Font;
struct Glyph;

/// One line of set text, in its font's own pixels.
struct TextLine {
    struct Letter {
        char32_t character;
        const Glyph* glyph;
        float x;
    };

    std::vector<Letter> letters;
    float width = 0;
};

/// Sets UTF-8 text, skipping what the font lacks. Lines break at line feeds, and beyond a `maxWidth` above 0 at the
/// last space, or else within the word. An empty text has no lines.
std::vector<TextLine> breakIntoLines(std::string_view text, const Font& font, float maxWidth);

} // namespace torvane
