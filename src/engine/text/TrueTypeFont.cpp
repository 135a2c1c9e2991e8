/*
 * Opens a font file through SDL_ttf and turns its characters into textures on demand. The
 * constructor checks the face and its height, after which findGlyph serves glyphs from a cache and
 * calls render for a character it has not met. Glyphs point into the texture store, so both live
 * as long as the font and neither is ever trimmed.
 */
#include "engine/text/TrueTypeFont.h"

#include "engine/base/AssetError.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>

namespace torvane {
namespace {

constexpr SDL_Color white{255, 255, 255, 255};

Image toImage(const SDL_Surface& surface) {
    Image image{surface.w, surface.h, {}};
    const int pitch = surface.w * SDL_BYTESPERPIXEL(SDL_PIXELFORMAT_RGBA32);
    // Rows are packed without padding, so 10 pixels take 40 bytes, whereas the surface's own pitch
    // may be longer.
    image.pixels.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(surface.h));
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitch);
    return image;
}

} // namespace

// Ties the library's start and stop to one open font. SDL_ttf counts its initialisations, so
// several fonts can be open together, and a font has to be closed before the matching quit.
struct TrueTypeFont::Face {
    Face(const std::string& path, int pixels) : font(TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), pixels) : nullptr) {}
    ~Face() {
        if (font)
            TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font;
};

// The widest glyph of the fonts that the game ships is 1.75 em and the highest 1.34 em, at every size; a broken font
// can ask for pictures of gigabytes.
TrueTypeFont::TrueTypeFont(const std::string& path, int pixels)
    : path(path), face(std::make_unique<Face>(path, pixels)) {
    // A throw here still destroys the finished face member, which closes the font.
    if (!face->font || pixels <= 0)
        throw AssetError(fmt::format("{}: no TrueType font of size {}: {}", path, pixels, TTF_GetError()));
    size = static_cast<float>(pixels);
    lineHeight = static_cast<float>(TTF_FontLineSkip(face->font));
    // Every glyph's picture is as high as this.
    if (const int height = TTF_FontHeight(face->font); height > maxGlyphEms * pixels)
        throw AssetError(fmt::format("{}: the glyphs are {} pixels high at size {}, more than {} times that", path,
                                     height, pixels, maxGlyphEms));
}

// Defined here because the unique_ptr can only delete a Face whose definition is visible.
TrueTypeFont::~TrueTypeFont() = default;

const Glyph* TrueTypeFont::findGlyph(char32_t character) const {
    if (!glyphs.contains(character)) {
        if (!TTF_GlyphIsProvided32(face->font, character))
            return nullptr;
        // The right side runs first, so when render throws, no empty glyph is left in the cache.
        glyphs[character] = render(character);
    }
    // Map entries do not move when others are added, so the pointer stays valid.
    return &glyphs[character];
}

float TrueTypeFont::getKerning(char32_t first, char32_t second) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, first, second));
}

Glyph TrueTypeFont::render(char32_t character) const {
    int width = 0;
    int height = 0;
    // At size 20 this allows 80 pixels either way. The check comes before rendering, so an
    // oversized picture is never allocated.
    const int most = maxGlyphEms * static_cast<int>(size);
    if (TTF_SizeUTF8(face->font, encodeUtf8(character).c_str(), &width, &height) == 0 &&
        (width > most || height > most))
        throw AssetError(
            fmt::format("{}: the glyph U+{:04X} would be {} x {} pixels at size {}, more than {} times that", path,
                        static_cast<std::uint32_t>(character), width, height, size, maxGlyphEms));

    int left = 0;
    int advance = 0;
    TTF_GlyphMetrics32(face->font, character, &left, nullptr, nullptr, nullptr, &advance);

    // The picture is as high as a line, and starts at the pen unless the glyph reaches back behind it.
    Glyph glyph;
    glyph.offset.x = static_cast<float>(std::min(left, 0));
    glyph.advance = static_cast<float>(advance);
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(face->font, character, white)) {
        // A deque keeps its elements in place when it grows at the end, so earlier glyphs' texture
        // pointers hold.
        glyph.texture = &textures.emplace_back(toImage(*surface));
        glyph.pixels = {0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_FreeSurface(surface);
    }
    // Without a surface the glyph has no texture but still moves the pen by its advance.
    return glyph;
}

} // namespace torvane
