/*
 * Turns pictures into the pixels that the renderer uploads. A texture from a file checks only the
 * PNG header when it is made; decoding waits until `loadLevels` is called, or runs on another
 * thread through `readLevelsAhead`. Both go through `levelsOf`, which premultiplies the picture
 * and then adds the smaller levels, so either way gives the same result. A texture made from an
 * image keeps those pixels and works from a copy of them.
 */
#include "engine/render/Texture.h"

#include "engine/base/AssetError.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <memory>

namespace torvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int largestSide = 16384;

// The most significant byte comes first, as PNG stores its numbers: 0, 0, 2, 128 gives 2 * 256 +
// 128 = 640.
int bigEndianAt(const std::array<char, 24>& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = offset; i < offset + 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return static_cast<int>(value);
}

// Adding 127 before the division rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100, and
// at alpha 255 a channel keeps its value.
void premultiply(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        for (std::size_t channel = i; channel < i + 3; ++channel)
            image.pixels[channel] =
                static_cast<std::uint8_t>((image.pixels[channel] * image.pixels[i + 3] + 127) / 255);
}

/// The next smaller level of detail: each pixel the mean of a 2x2 block, rounded to nearest.
Image halved(const Image& image) {
    Image half{std::max(image.width / 2, 1), std::max(image.height / 2, 1)};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    // Clamped to the last row and column, because a side of 1 stays 1: halving 4x1 asks for row 1,
    // and reads row 0 again.
    const auto at = [&](int x, int y) {
        return static_cast<std::size_t>(std::min(y, image.height - 1) * image.width + std::min(x, image.width - 1)) * 4;
    };
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (std::size_t channel = 0; channel < 4; ++channel)
                *out++ = static_cast<std::uint8_t>((image.pixels[at(2 * x, 2 * y) + channel] +
                                                    image.pixels[at(2 * x + 1, 2 * y) + channel] +
                                                    image.pixels[at(2 * x, 2 * y + 1) + channel] +
                                                    image.pixels[at(2 * x + 1, 2 * y + 1) + channel] + 2) /
                                                   4);
    return half;
}

std::vector<Image> levelsOf(Image image, bool mipmapped) {
    // OpenGL ES 2 promises mipmaps only for sides that are powers of two. They are made here rather than with
    // glGenerateMipmap, which a software rasteriser does by compiling and running shaders: far slower on the first
    // frame of a level.
    const bool halving =
        mipmapped && std::has_single_bit<unsigned>(image.width) && std::has_single_bit<unsigned>(image.height);
    // Done before the halving, so that the colour of transparent pixels does not bleed into the
    // means.
    premultiply(image);
    // Not from a braced list, whose elements can only be copied: a large picture's pixels would be held twice.
    std::vector<Image> levels;
    levels.push_back(std::move(image));
    while (halving && (levels.back().width > 1 || levels.back().height > 1))
        levels.push_back(halved(levels.back()));
    return levels;
}

} // namespace

Image Image::load(const std::string& path) {
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Catches a failed conversion as well as a failed load, since either leaves the surface null.
    if (!surface)
        throw AssetError(path + ": " + SDL_GetError());

    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4;
    Image image{surface->w, surface->h, std::vector<std::uint8_t>(rowBytes * surface->h)};
    // Copied row by row, as SDL may pad its rows: `pitch` can be more than `rowBytes`.
    for (std::size_t y = 0; y < static_cast<std::size_t>(surface->h); ++y)
        std::memcpy(&image.pixels[y * rowBytes], static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    rowBytes);
    return image;
}

bool Image::save(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Texture::Texture(std::string file) : path(std::move(file)) {
    // Stays zero where nothing is read, so a missing file fails the check below. A PNG holds its
    // width at byte 16 and its height at byte 20.
    std::array<char, 24> header{};
    std::ifstream(path, std::ios::binary).read(header.data(), header.size());
    width = bigEndianAt(header, 16);
    height = bigEndianAt(header, 20);
    if (std::memcmp(header.data(), "\x89PNG", 4) != 0 || width < 1 || height < 1 || width > largestSide ||
        height > largestSide)
        throw AssetError(path + ": missing, or not a PNG picture");
}

Texture::Texture(Image pixels) : image(std::move(pixels)), width(image.width), height(image.height) {}

Image Texture::loadPixels() const {
    return path.empty() ? image : Image::load(path);
}

std::vector<Image> Texture::loadLevels() const {
    return levelsOf(loadPixels(), mipmapped);
}

std::future<std::vector<Image>> Texture::readLevelsAhead() const {
    if (path.empty())
        return {};
    // An error in the read is kept in the future and thrown by its `get`. A future from
    // `std::async` waits in its destructor, so dropping one early blocks until the read is done.
    return std::async(std::launch::async,
                      [file = path, mipmapped = mipmapped] { return levelsOf(Image::load(file), mipmapped); });
}

std::uint64_t Texture::nextId() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace torvane
