#include "engine/render/Renderer.h"

#include "engine/base/AssetError.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <set>
#include <stdexcept>
#include <utility>

namespace torvane {
namespace {

/// Above this, the textures unseen for longest are dropped; they come back from their files when needed.
constexpr std::size_t textureBudget = std::size_t{64} << 20;
constexpr std::uint64_t framesBeforeIdle = 120;
/// For a texture that close-ups are drawn in place of: a zoom that has passed the detail where they take over goes on.
constexpr std::uint64_t framesBeforeIdleUnderCloseUps = 15;
/// A close-up's tiles are read this many at a time.
constexpr std::ptrdiff_t tilesReadAtOnce = 8;
/// The decoded pixels that a frame's new pictures may hold at once while they are read side by side. A large picture's
/// pixels are held a moment twice while it is decoded, and the driver's copy comes on top: a new scene's pictures, all
/// read at once, would otherwise hold several times what they take once uploaded.
constexpr std::size_t bytesReadAtOnce = std::size_t{32} << 20;
/// Pictures of this many bytes read in one frame, as at a scene's start, first have the memory let go of before handed
/// back to the system.
constexpr std::size_t bytesWorthSettling = std::size_t{16} << 20;
/// Blocks of memory at least this large are mapped on their own: a close-up's tile is larger.
constexpr int largestKeptBlock = 128 << 10;

enum Attribute : GLuint { position, texCoord, color };

constexpr const char* vertexText = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_worldToClip;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_worldToClip - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

constexpr const char* plainFragmentText = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

void compileInto(GLuint program, GLenum kind, const std::string& text, const std::string& name) {
    const GLuint shader = glCreateShader(kind);
    const std::array<const char*, 2> sources{"precision highp float;\n#line 1\n", text.c_str()};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw AssetError(name + ": " + log.data());
    }
}

GLuint linkProgram(const std::string& name, const std::string& fragmentText) {
    const GLuint program = glCreateProgram();
    compileInto(program, GL_VERTEX_SHADER, vertexText, name);
    compileInto(program, GL_FRAGMENT_SHADER, fragmentText, name);
    glBindAttribLocation(program, position, "a_position");
    glBindAttribLocation(program, texCoord, "a_texCoord");
    glBindAttribLocation(program, color, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw AssetError(name + ": the shader does not fit the sprite vertex shader");
    return program;
}

std::map<std::string, int> floatUniformsOf(GLuint program) {
    std::map<std::string, int> locations;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        if (type == GL_FLOAT)
            locations[name.data()] = glGetUniformLocation(program, name.data());
    }
    return locations;
}

/// Into a texture that already has storage of the picture's size when `rewritten`.
void uploadBound(const Texture& texture, const std::vector<Image>& levels, bool rewritten) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Image& image = levels[level];
        if (rewritten)
            glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, image.width, image.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, image.pixels.data());
        else
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, image.width, image.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, image.pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void drawTriangles(const std::vector<Vertex>& vertices) {
    const Vertex& first = vertices.front();
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(texCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glVertexAttribPointer(color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first.color.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

/// What its pixels take, decoded or uploaded.
std::size_t bytesOf(const Texture* texture) {
    return static_cast<std::size_t>(texture->getWidth()) * texture->getHeight() * 4;
}

GLint whole(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

} // namespace

Renderer::Renderer() {
#ifdef __GLIBC__
    // Pictures are large and come and go: decoded, handed to the driver, and dropped when unseen. Left to itself, the
    // allocator keeps such blocks after the first of them is freed, and the memory goes back only when the program
    // ends. Mapped one by one, each goes back as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, largestKeptBlock);
#endif
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    for (const Attribute attribute : {position, texCoord, color})
        glEnableVertexAttribArray(attribute);
}

Renderer::~Renderer() {
    for (const auto& [name, program] : programs)
        glDeleteProgram(program.handle);
    for (const auto& [id, upload] : uploads)
        glDeleteTextures(1, &upload.handle);
    deleteSpareTextures();
    for (const Target& target : targets) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
    }
    glDeleteFramebuffers(1, &settler.framebuffer);
    glDeleteTextures(1, &settler.texture);
}

void Renderer::render(const DrawList& list, const Rect& viewport, bool newScene) {
    ++frame;
    // Before any upload, so that what goes and what comes are not held together.
    if (newScene || std::ranges::any_of(uploads, [](const auto& entry) { return entry.second.passing; }))
        letGoOfAllBut(list, !newScene);
    uploadNewTextures(list);
    // Every layer first, so that the screen's picture is drawn in one go.
    glClearColor(0, 0, 0, 0);
    for (std::size_t layer = 1; layer <= list.getLayers().size(); ++layer) {
        const float resolution = list.getLayers()[layer - 1].resolution;
        const Target& target = targetFor(layer, std::max(whole(viewport.width * resolution), 1),
                                         std::max(whole(viewport.height * resolution), 1));
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, target.width, target.height);
        glClear(GL_COLOR_BUFFER_BIT);
        drawLayer(list, layer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glViewport(whole(viewport.x), whole(viewport.y), whole(viewport.width), whole(viewport.height));
    glClear(GL_COLOR_BUFFER_BIT);
    drawLayer(list, 0);
    for (const Texture* texture : list.getStoodInFor())
        if (const auto upload = uploads.find(texture->getId()); upload != uploads.end())
            upload->second.lastStoodInFor = frame;
    evictIdleTextures();
    deleteSpareTextures();
    // Otherwise what went would be held beside what comes until the next picture is read, or the next scene.
    giveBackDeleted(false);
}

void Renderer::drawLayer(const DrawList& list, std::size_t layer) {
    const Batch* previous = nullptr;
    bool blending = true;
    for (const Batch& batch : list.getBatches()) {
        if (batch.layer != layer)
            continue;
        if (!previous || batch.shader != previous->shader)
            useShader(batch.shader, list.getVisibleSize());
        // Opaque pictures need not read what lies below them.
        if (blending == batch.opaque) {
            blending = !batch.opaque;
            blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        }
        if (batch.texture)
            bindTexture(*batch.texture);
        else
            glBindTexture(GL_TEXTURE_2D, targets.at(batch.shows - 1).texture);
        drawTriangles(batch.vertices);
        previous = &batch;
    }
    if (!blending)
        glEnable(GL_BLEND);
}

const Renderer::Target& Renderer::targetFor(std::size_t layer, int width, int height) {
    if (targets.size() < layer)
        targets.resize(layer);
    Target& target = targets[layer - 1];
    if (target.width != width || target.height != height)
        allocate(target, width, height);
    return target;
}

void Renderer::allocate(Target& target, int width, int height) {
    if (!target.framebuffer) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenTextures(1, &target.texture);
    }
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot draw into a texture");
    target.width = width;
    target.height = height;
}

void Renderer::finish() {
    glFinish();
}

Image Renderer::readPixels(const Rect& viewport) {
    Image image{whole(viewport.width), whole(viewport.height)};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.pixels.resize(rowBytes * image.height);
    for (int row = 0; row < image.height; ++row)
        glReadPixels(whole(viewport.x), whole(viewport.maxY()) - 1 - row, image.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &image.pixels[row * rowBytes]);
    return image;
}

void Renderer::useShader(const Shader* shader, Size visible) {
    const std::string name = shader ? shader->getName() : "the plain look";
    Program& program = programs[name];
    if (program.handle == 0) {
        program.handle = linkProgram(name, shader ? shader->getFragmentText() : plainFragmentText);
        program.scaleLocation = glGetUniformLocation(program.handle, "u_worldToClip");
        program.floatUniforms = floatUniformsOf(program.handle);
    }
    glUseProgram(program.handle);
    glUniform2f(program.scaleLocation, 2 / visible.width, 2 / visible.height);
    if (shader)
        for (const auto& [uniform, location] : program.floatUniforms)
            glUniform1f(location, shader->getUniform(uniform));
}

void Renderer::readAhead(const Texture& texture) {
    auto reading = readings.find(texture.getId());
    if (reading == readings.end()) {
        std::future<std::vector<Image>> levels = texture.readLevelsAhead();
        if (!levels.valid())
            return; // in memory already
        reading = readings.emplace(texture.getId(), Reading{std::move(levels)}).first;
    }
    reading->second.askedFor = frame;
}

void Renderer::uploadNewTextures(const DrawList& list) {
    std::vector<const Texture*> fresh;
    for (const Batch& batch : list.getBatches())
        if (batch.texture && !uploads.contains(batch.texture->getId()) &&
            std::ranges::find(fresh, batch.texture) == fresh.end())
            fresh.push_back(batch.texture);

    // A close-up's tiles come by the hundred, and are read a few at a time, so that their pixels are not all held at
    // once. They go first, into the storage of those let go, and what is left of that goes before the pictures come.
    const auto pictures =
        std::stable_partition(fresh.begin(), fresh.end(), [](const Texture* texture) { return texture->passing; });
    for (auto first = fresh.begin(); first != pictures;) {
        const auto last = first + std::min<std::ptrdiff_t>(tilesReadAtOnce, pictures - first);
        uploadTogether({first, last});
        first = last;
    }
    if (pictures != fresh.end()) {
        deleteSpareTextures();
        std::size_t coming = 0;
        for (auto texture = pictures; texture != fresh.end(); ++texture)
            coming += bytesOf(*texture);
        giveBackDeleted(coming >= bytesWorthSettling);
    }
    uploadTogether({pictures, fresh.end()});

    for (const Texture* texture : list.getPrefetched())
        if (!uploads.contains(texture->getId()))
            readAhead(*texture);
    // What no frame asks for any more is let go once read: a decoded picture is as large as its texture, and one that
    // no longer comes into view, such as a page that close-ups are drawn in place of, would hold as much for nothing. A
    // read under way cannot be stopped.
    std::erase_if(readings, [this](const auto& entry) {
        const Reading& reading = entry.second;
        return reading.askedFor != frame &&
               reading.levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

void Renderer::uploadTogether(std::span<const Texture* const> textures) {
    // Decoding is most of a level's first frame, and the pictures are independent of each other. Most were read ahead
    // while they were still off screen. The others are read side by side, as many at once as `bytesReadAtOnce` holds
    // (and always one), and each is uploaded as soon as it is read, so that its pixels go at once.
    const auto read = [this](const Texture* texture) { return readings.find(texture->getId()); };
    std::vector<const Texture*> unread(textures.begin(), textures.end());
    std::vector<const Texture*> underWay;
    std::size_t bytesUnderWay = 0;
    const auto startReads = [&] {
        for (auto next = unread.begin(); next != unread.end();) {
            const bool fits = underWay.empty() || bytesUnderWay + bytesOf(*next) <= bytesReadAtOnce;
            if (read(*next) == readings.end() && (textures.size() == 1 || !fits)) {
                ++next;
                continue;
            }
            if (textures.size() > 1)
                readAhead(**next); // nothing for a picture in memory
            bytesUnderWay += read(*next) != readings.end() ? bytesOf(*next) : 0;
            underWay.push_back(*next);
            next = unread.erase(next);
        }
    };
    startReads();
    while (!underWay.empty() || !unread.empty()) {
        if (underWay.empty()) {
            // Read on this thread: alone, or in memory.
            underWay.push_back(unread.front());
            unread.erase(unread.begin());
        }
        const auto isRead = [&](const Texture* texture) {
            const auto reading = read(texture);
            return reading == readings.end() ||
                   reading->second.levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        auto chosen = std::ranges::find_if(underWay, isRead);
        if (chosen == underWay.end())
            chosen = underWay.begin();
        const Texture* texture = *chosen;
        underWay.erase(chosen);
        std::vector<Image> levels;
        if (const auto reading = read(texture); reading != readings.end()) {
            levels = reading->second.levels.get();
            readings.erase(reading);
            bytesUnderWay -= bytesOf(texture);
        } else {
            levels = texture->loadLevels();
        }
        Upload& upload = uploads[texture->getId()];
        upload.width = texture->getWidth();
        upload.height = texture->getHeight();
        const auto spare = levels.size() == 1 ? spareTextures.find({upload.width, upload.height}) : spareTextures.end();
        const bool rewritten = spare != spareTextures.end();
        if (rewritten) {
            upload.handle = spare->second;
            spareTextures.erase(spare);
        } else {
            glGenTextures(1, &upload.handle);
        }
        glBindTexture(GL_TEXTURE_2D, upload.handle);
        uploadBound(*texture, levels, rewritten);
        upload.bytes = bytesOf(texture);
        upload.passing = texture->passing;
        uploadedBytes += upload.bytes;
        startReads();
    }
}

void Renderer::bindTexture(const Texture& texture) {
    Upload& upload = uploads.at(texture.getId());
    upload.lastUsed = frame;
    glBindTexture(GL_TEXTURE_2D, upload.handle);
}

void Renderer::letGoOfAllBut(const DrawList& list, bool onlyPassing) {
    std::set<std::uint64_t> shown;
    for (const Batch& batch : list.getBatches())
        if (batch.texture)
            shown.insert(batch.texture->getId());
    for (const Texture* texture : list.getPrefetched())
        shown.insert(texture->getId());
    for (auto entry = uploads.begin(); entry != uploads.end();) {
        const bool kept = shown.contains(entry->first) || (onlyPassing && !entry->second.passing);
        entry = kept ? std::next(entry) : letGo(entry);
    }
    if (onlyPassing)
        return;
    // A read under way cannot be stopped.
    std::erase_if(readings, [&shown](const auto& entry) {
        return !shown.contains(entry.first) &&
               entry.second.levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

std::vector<unsigned> Renderer::textureNames(unsigned upTo) {
    std::vector<unsigned> names;
    for (GLuint name = 1; name <= upTo; ++name)
        if (glIsTexture(name))
            names.push_back(name);
    return names;
}

void Renderer::deleteSpareTextures() {
    for (const auto& [sides, handle] : spareTextures)
        glDeleteTextures(1, &handle);
    deletedSinceDrawn = deletedSinceDrawn || !spareTextures.empty();
    spareTextures.clear();
}

void Renderer::giveBackDeleted(bool beforeMany) {
    if (!std::exchange(deletedSinceDrawn, false) && !beforeMany)
        return;
    // The driver frees a deleted texture's memory only once it has drawn into a texture of ours again. Frames drawn to
    // the window alone do not count, however many follow: a picture drawn into a layer, or a page of the story's
    // background, was held until the next scene. Clearing a pixel of our own, and flushing, frees all but the picture
    // drawn last, which goes once another is drawn into a layer.
    if (!settler.framebuffer)
        allocate(settler, 1, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, settler.framebuffer);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!beforeMany) {
        glFlush();
        return;
    }
    // The last frames' draws are kept in blocks that the allocator holds on to once they are freed, as much again as a
    // large picture.
    glFinish();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Renderer::Uploads::iterator Renderer::letGo(Uploads::iterator upload) {
    // The driver gives a deleted texture's memory back only once another frame has been drawn, so in a quick zoom the
    // tiles that go and those that come would be held together. A tile's storage is written again instead.
    if (upload->second.passing) {
        spareTextures.emplace(std::pair{upload->second.width, upload->second.height}, upload->second.handle);
    } else {
        glDeleteTextures(1, &upload->second.handle);
        deletedSinceDrawn = true;
    }
    uploadedBytes -= upload->second.bytes;
    return uploads.erase(upload);
}

void Renderer::evictIdleTextures() {
    // Those that close-ups stand in for go first, then the others, each time the one unseen for longest.
    const auto idle = [this](const Upload& upload) {
        const bool underCloseUps = upload.lastStoodInFor == frame;
        return frame - upload.lastUsed >= (underCloseUps ? framesBeforeIdleUnderCloseUps : framesBeforeIdle);
    };
    const auto rank = [this](const Upload& upload) {
        return std::pair{upload.lastStoodInFor != frame, upload.lastUsed};
    };
    while (uploadedBytes > textureBudget) {
        auto chosen = uploads.end();
        for (auto entry = uploads.begin(); entry != uploads.end(); ++entry) {
            if (!idle(entry->second))
                continue;
            if (chosen == uploads.end() || rank(entry->second) < rank(chosen->second))
                chosen = entry;
        }
        if (chosen == uploads.end())
            return;
        letGo(chosen);
    }
}

} // namespace torvane
