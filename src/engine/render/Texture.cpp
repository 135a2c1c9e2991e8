#include "engine/render/Texture.h"

#include "engine/base/AssetError.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>

namespace torvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int largestSide = 16384;

int bigEndianAt(const std::array<char, 24>& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = offset; i < offset + 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return static_cast<int>(value);
}

} // namespace

Image Image::load(const std::string& path) {
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw AssetError(path + ": " + SDL_GetError());

    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4;
    Image image{surface->w, surface->h, std::vector<std::uint8_t>(rowBytes * surface->h)};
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

std::uint64_t Texture::nextId() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace torvane
