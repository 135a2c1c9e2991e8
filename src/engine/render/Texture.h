#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace torvane {

/// Pixels in memory: RGBA, top row first, straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Throws `AssetError` when the file is no picture.
    static Image load(const std::string& path);
    /// Writes a PNG; false on failure.
    bool save(const std::string& path) const;
};

/// A picture that can be drawn from. It needs no GL context: the renderer fetches the pixels at the first draw, or
/// reads them ahead while the picture is still off screen.
class Texture {
public:
    /// A PNG file, of which only the header is read now. Throws `AssetError` when it is none.
    explicit Texture(std::string path);
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    /// Never reused, so the renderer can file its copy under it.
    std::uint64_t getId() const { return id; }
    const std::string& getPath() const { return path; }
    Image loadPixels() const;

    /// What the renderer uploads: the premultiplied picture, then, when it is `mipmapped` and its sides are powers of
    /// two, each level of detail halving the one before down to 1x1.
    std::vector<Image> loadLevels() const;
    /// The same, read on another thread, for a first draw soon: a picture takes longer to decode than a frame lasts.
    /// What the read needs is copied, so the texture may go meanwhile. Invalid for a picture in memory, which needs
    /// no reading.
    std::future<std::vector<Image>> readLevelsAhead() const;

    bool repeats = false;   ///< Tiles outside 0..1. Set before the first draw.
    bool mipmapped = false; ///< For pictures shown much smaller than they are. Set before the first draw.
    /// Seen for moments only, as the tiles of a close-up are: let go as soon as a picture does not show it.
    bool passing = false;

private:
    static std::uint64_t nextId();

    std::uint64_t id = nextId();
    std::string path;
    Image image;
    int width = 0;
    int height = 0;
};

} // namespace torvane
