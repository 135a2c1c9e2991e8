#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLines.h"

#include <string>
#include <string_view>
#include <vector>

namespace torvane {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

/// A node that shows UTF-8 text in a bitmap or TrueType font, with nothing shaped or reordered. It is anchored at its
/// centre, and its content size always fits its text, or is its box.
class Label : public Node {
public:
    /// The font is a ".fnt" or a ".ttf" file. Size 0 is a bitmap font's own.
    static Label* create(std::string_view text, std::string_view fontFile, float fontSize = 0);
    Label();
    void init(std::string_view initialText, std::string_view fontFile, float size);

    virtual void setString(std::string_view value);
    const std::string& getString() const { return text; }

    /// Scales the glyphs by this over the font's own size; 0 means that size.
    void setFontSize(float size);
    float getFontSize() const { return fontSize; }
    /// Measured at the font's own size, so that it scales along with the glyphs.
    void setLineHeight(float height);
    float getLineHeight() const { return lineHeight; }
    /// Extra design units between lines.
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return lineSpacing; }
    int getLineCount() const { return static_cast<int>(lines.size()); }

    /// The box that the text wraps and is aligned in. A side of 0 follows the text.
    void setDimensions(Size size);
    Size getDimensions() const { return dimensions; }
    /// The room that the text itself takes, whatever the box.
    Size getTextSize() const { return textSize; }
    void setAlignment(HAlign horizontal) { hAlign = horizontal; }
    void setAlignment(HAlign horizontal, VAlign vertical);
    HAlign getHorizontalAlignment() const { return hAlign; }
    VAlign getVerticalAlignment() const { return vAlign; }

    void draw(const Canvas& canvas) const override;

private:
    float glyphScale() const;
    void layOut();

    const Font* font = nullptr;
    std::string text;
    float fontSize = 0;
    float lineHeight = 0;
    float lineSpacing = 0;
    Size dimensions;
    HAlign hAlign = HAlign::left;
    VAlign vAlign = VAlign::top;

    std::vector<TextLine> lines;
    Size textSize;
};

} // namespace torvane
