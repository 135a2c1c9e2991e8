#pragma once

#include "engine/base/Geometry.h"

#include <string_view>

namespace torvane {

class Texture;

/// Where one character's picture lies, and how far it moves the pen.
struct Glyph {
    const Texture* texture = nullptr; ///< Null for a blank, such as the space.
    Rect pixels;                      ///< In the texture; y is down.
    Vec2 offset;                      ///< Of the top left corner, from the pen and down from the top of the line.
    float advance = 0;
};

/// Glyphs at one size. A font's pixel is a design unit, whatever the content scale.
class Font {
public:
    /// The font of a ".fnt" or ".ttf" file, which is read once and kept. Only a TrueType font is made for the `size`.
    /// Throws `AssetError` when the file is missing or broken.
    static const Font& get(std::string_view file, float size);

    virtual ~Font() = default;

    /// Null for a character that the font lacks.
    virtual const Glyph* findGlyph(char32_t character) const = 0;
    virtual float getKerning(char32_t first, char32_t second) const = 0;
    float getSize() const { return size; }
    float getLineHeight() const { return lineHeight; }

protected:
    float size = 0;
    float lineHeight = 0;
};

} // namespace torvane
