#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <map>
#include <string>
#include <utility>

namespace torvane {

/// A font drawn beforehand: a text ".fnt" file that places each glyph on PNG pages beside it.
class BitmapFont : public Font {
public:
    /// Throws an `AssetError` that names the file, the line and the fault.
    explicit BitmapFont(const std::string& path);

    const Glyph* findGlyph(char32_t character) const override;
    float getKerning(char32_t first, char32_t second) const override;

private:
    class Line;

    void read(const Line& line, const std::string& folder);
    void readGlyph(const Line& line);

    std::map<int, Texture> pages;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
    int declaredPageCount = 0;
    std::size_t declaredGlyphCount = 0;
};

} // namespace torvane
