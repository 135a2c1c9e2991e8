#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <future>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace torvane {

class DrawList;
class Shader;

/// Puts draw lists on the current OpenGL ES 2 context, and keeps that context's textures and programs.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// `viewport` is in pixels from the lower left; the rest of the surface turns black. The first picture of a new
    /// scene lets go of every texture that it does not show, so that the scenes' pictures are never held together, and
    /// every picture lets go of the passing textures that it does not show.
    void render(const DrawList& list, const Rect& viewport, bool newScene = false);
    /// Waits until everything is drawn.
    void finish();
    Image readPixels(const Rect& viewport);
    /// The names among the first `upTo` that the current context holds textures under, in order.
    static std::vector<unsigned> textureNames(unsigned upTo);

private:
    struct Program {
        unsigned handle = 0;
        int scaleLocation = -1;
        std::map<std::string, int> floatUniforms;
    };
    /// Where a layer is drawn.
    struct Target {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        int width = 0;
        int height = 0;
    };
    /// Pixels read ahead of a first draw.
    struct Reading {
        std::future<std::vector<Image>> levels;
        std::uint64_t askedFor = 0; ///< the last frame
    };
    struct Upload {
        unsigned handle = 0;
        int width = 0;
        int height = 0;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        std::uint64_t lastStoodInFor = 0; ///< by a close-up
        bool passing = false;
    };

    void drawLayer(const DrawList& list, std::size_t layer);
    void useShader(const Shader* shader, Size visible);
    /// Made or resized as needed.
    const Target& targetFor(std::size_t layer, int width, int height);
    /// Gives the target a texture of this size to draw into, made the first time.
    static void allocate(Target& target, int width, int height);
    /// Uploads the list's textures that are not on the GPU yet, and reads ahead those it asks for soon.
    void uploadNewTextures(const DrawList& list);
    void readAhead(const Texture& texture);
    /// Reads them in parallel, and uploads them.
    void uploadTogether(std::span<const Texture* const> textures);
    void bindTexture(const Texture& texture);
    void evictIdleTextures();
    /// Lets go of every texture, and every reading no longer asked for, that the list does not show; or only of the
    /// passing textures that it does not show.
    void letGoOfAllBut(const DrawList& list, bool onlyPassing);
    using Uploads = std::map<std::uint64_t, Upload>;
    /// A passing texture's storage is kept for the next tile of its size, until the end of the frame.
    Uploads::iterator letGo(Uploads::iterator upload);
    void deleteSpareTextures();
    /// Has the driver free what was deleted since it was last called, at once. Before many pictures are read, it also
    /// waits until the driver has, and hands the allocator's free memory back to the system.
    void giveBackDeleted(bool beforeMany);

    std::map<std::string, Program> programs;
    Uploads uploads;
    std::map<std::uint64_t, Reading> readings;
    std::vector<Target> targets; // layer n draws into n - 1
    /// A pixel that `giveBackDeleted` clears.
    Target settler;
    bool deletedSinceDrawn = false;
    /// Let go of, and not yet written again, by their sides.
    std::multimap<std::pair<int, int>, unsigned> spareTextures;
    std::size_t uploadedBytes = 0;
    std::uint64_t frame = 0;
};

} // namespace torvane
