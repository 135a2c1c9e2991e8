#pragma once

#include <cstdint>
#include <future>
#include <memory>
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

    /// Starts reading the file on another thread, for a first draw soon: a picture takes longer to decode than a frame
    /// lasts. Does nothing while a renderer holds the pixels.
    void prefetch() const;
    /// Starts reading the file in any case, unless that is under way. A picture in memory needs no reading.
    void startLoading() const;
    /// What the renderer uploads: the premultiplied picture, then, when it is `mipmapped` and its sides are powers of
    /// two, each level of detail halving the one before down to 1x1. Waits for a read under way.
    std::vector<Image> takeLevels() const;
    /// True while a renderer holds the pixels. The renderer sets it, and clears it when it lets them go; it may
    /// outlive the texture.
    const std::shared_ptr<bool>& onGpu() const { return uploaded; }

    bool repeats = false;   ///< Tiles outside 0..1. Set before the first draw.
    bool mipmapped = false; ///< For pictures shown much smaller than they are. Set before the first draw.

private:
    static std::uint64_t nextId();
    std::vector<Image> loadLevels() const;

    std::uint64_t id = nextId();
    std::string path;
    Image image;
    int width = 0;
    int height = 0;
    mutable std::future<std::vector<Image>> loading;
    std::shared_ptr<bool> uploaded = std::make_shared<bool>(false);
};

} // namespace torvane
