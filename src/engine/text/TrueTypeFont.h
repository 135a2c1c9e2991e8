#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace torvane {

/// An outline font at one size, which draws each glyph when it is first asked for. No glyph's picture may be more than
/// `maxGlyphEms` times the size wide or high.
class TrueTypeFont : public Font {
public:
    static constexpr int maxGlyphEms = 4;

    /// Throws `AssetError` when the file is no font, or its lines are too high for its glyphs.
    TrueTypeFont(const std::string& path, int pixels);
    ~TrueTypeFont() override;

    /// Throws `AssetError`, naming the file and the character, for a glyph that is too large.
    const Glyph* findGlyph(char32_t character) const override;
    float getKerning(char32_t first, char32_t second) const override;

private:
    struct Face;

    Glyph render(char32_t character) const;

    std::string path;
    std::unique_ptr<Face> face;
    mutable std::map<char32_t, Glyph> glyphs;
    mutable std::deque<Texture> textures;
};

} // namespace torvane
