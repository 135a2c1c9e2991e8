/*
 * Lays out text as lines of glyphs and draws them aligned in a box. Changes to text, size or
 * spacing run layOut, which stores the lines and the text's size; draw only places what is stored.
 * Lines and glyphs are measured in the font's pixels, and glyphScale turns these into the label's
 * units.
 */
#include "engine/text/Label.h"

#include "engine/render/Canvas.h"
#include "engine/text/Font.h"

#include <algorithm>

namespace torvane {
namespace {

/// The share of the spare room that goes before the text: none, half or all.
template <class Align>
float leadingShare(Align align) {
    // Needs the values of both enums to be numbered 0, 1 and 2, giving 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

} // namespace

Label* Label::create(std::string_view text, std::string_view fontFile, float fontSize) {
    return make<Label>(text, fontFile, fontSize);
}

Label::Label() {
    setAnchorPoint(0.5f, 0.5f);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void Label::init(std::string_view initialText, std::string_view fontFile, float size) {
    font = &Font::get(fontFile, size);
    lineHeight = font->getLineHeight();
    // Needs the font and line height set above. Its layOut also covers an empty initial text, for
    // which setString returns early.
    setFontSize(size);
    setString(initialText);
}

void Label::setString(std::string_view value) {
    if (value == text)
        return;
    text = value;
    layOut();
}

void Label::setFontSize(float size) {
    fontSize = size > 0 ? size : font->getSize();
    layOut();
}

void Label::setLineHeight(float height) {
    lineHeight = height;
    layOut();
}

void Label::setLineSpacing(float spacing) {
    lineSpacing = spacing;
    layOut();
}

void Label::setDimensions(Size size) {
    dimensions = size;
    layOut();
}

// Needs no new layout, as only draw reads the alignment.
void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    hAlign = horizontal;
    vAlign = vertical;
}

float Label::glyphScale() const {
    return fontSize / font->getSize();
}

void Label::layOut() {
    const float scale = glyphScale();
    // The width is turned into font pixels for breaking: 150 at a scale of 0.75 allows 200.
    lines = breakIntoLines(text, *font, dimensions.width / scale);

    textSize = {};
    for (const TextLine& line : lines) {
        textSize.width = std::max(textSize.width, line.width * scale);
        // Line height is scaled but spacing is not, and it goes only between lines: three lines of
        // 40 at 0.75 with spacing 5 take 90 + 10 = 100.
        textSize.height += lineHeight * scale + (&line == &lines.front() ? 0 : lineSpacing);
    }
    setContentSize({dimensions.width > 0 ? dimensions.width : textSize.width,
                    dimensions.height > 0 ? dimensions.height : textSize.height});
}

void Label::draw(const Canvas& canvas) const {
    const float scale = glyphScale();
    const Size box = getContentSize();
    // y grows upwards, so drawing starts at the top and descends. Text 100 high, centred in a box
    // of 200, starts at 150.
    float top = box.height - (box.height - textSize.height) * leadingShare(vAlign);
    for (const TextLine& line : lines) {
        const float left = (box.width - line.width * scale) * leadingShare(hAlign);
        for (const auto& [character, glyph, x] : line.letters) {
            if (!glyph->texture)
                continue;
            const Size size = glyph->pixels.size() * scale;
            // The glyph's offset runs down to its top edge, so its height is taken off as well to
            // reach the bottom left corner.
            const Vec2 corner{left + (x + glyph->offset.x) * scale, top - glyph->offset.y * scale - size.height};
            canvas.drawRegion(*glyph->texture, glyph->pixels, {corner, size});
        }
        top -= lineHeight * scale + lineSpacing;
    }
}

} // namespace torvane
