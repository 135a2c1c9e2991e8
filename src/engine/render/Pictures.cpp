/*
 * Turns picture names into frames and close-ups, reading each atlas, texture and close-up list
 * when it is first asked for and keeping it in one shared cache. A name is sought among the atlas
 * frames first, then among the loose files, so an atlas should be loaded before its pictures are
 * asked for. Frames point at cached textures and borrow their names from the map keys. The content
 * scale must be set before loose pictures are loaded, since it is worked into their sizes.
 */
#include "engine/render/Pictures.h"

#include "engine/base/AssetError.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace torvane::pictures {
namespace {

using FrameMap = std::map<std::string, SpriteFrame, std::less<>>;

// Maps keep their entries in place as they grow, which is why pointers to textures and frames can
// be handed out and held across later loads.
struct Cache {
    float contentScale = 1;
    std::set<std::string, std::less<>> atlases;
    std::map<std::string, Texture> textures;
    FrameMap atlasFrames;
    FrameMap looseFrames;
    std::map<std::string, std::unique_ptr<CloseUp>, std::less<>> closeUps; // null for a picture without one
} cache;

// Kept outside the cache, so references to it outlive `clear`.
const SpriteFrame emptyFrame;

SpriteFrame readFrame(const Value& entry, const Texture& page) {
    const Rect pixels{entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(), entry["height"].asFloat()};
    // Checked first, as a negative size could pass the corner test below: x 10 and width -4 give
    // two corners that both lie on the page.
    for (const char* side : {"width", "height"})
        if (entry[side].asFloat() < 0)
            entry[side].fail("a frame's size cannot be negative");
    const Rect pageArea{0, 0, static_cast<float>(page.getWidth()), static_cast<float>(page.getHeight())};
    if (!pageArea.contains(pixels.origin()) || !pageArea.contains({pixels.maxX(), pixels.maxY()}))
        entry.fail("lies outside its page");

    const Size size{entry["sourceWidth"].asFloat(), entry["sourceHeight"].asFloat()};
    const Size shown = pixels.size() * entry["unitsPerPixel"].asFloat();
    // `top` is measured down from the box's upper edge, the corner up from its lower one: in a box
    // 100 high, a top of 10 and a shown height of 30 put the corner at 60.
    const Vec2 corner{entry["left"].asFloat(), size.height - entry["top"].asFloat() - shown.height};
    SpriteFrame frame{&page, pixels, {corner, shown}, size};

    if (entry.contains("opaqueX")) {
        frame.opaque = {entry["opaqueX"].asFloat(), entry["opaqueY"].asFloat(), entry["opaqueWidth"].asFloat(),
                        entry["opaqueHeight"].asFloat()};
        if (!pixels.contains(frame.opaque.origin()) || !pixels.contains({frame.opaque.maxX(), frame.opaque.maxY()}))
            entry["opaqueX"].fail("the opaque part lies outside the picture");
    }
    return frame;
}

SpriteFrame wholeOf(const Texture& file) {
    // At a content scale of 2, a file of 200 by 100 pixels becomes 100 by 50 units.
    const Size pixels{static_cast<float>(file.getWidth()), static_cast<float>(file.getHeight())};
    // A single pixel cannot be halved for the small art set, so it is one unit in both.
    const Size size = pixels == Size{1, 1} ? pixels : pixels * (1 / cache.contentScale);
    return {&file, {{}, pixels}, {{}, size}, size};
}

} // namespace

// Loose pictures already in the cache keep the size they were given under the former scale.
void setContentScale(float scale) {
    cache.contentScale = scale;
}

float contentScale() {
    return cache.contentScale;
}

void loadAtlas(std::string_view plistName) {
    if (cache.atlases.contains(plistName))
        return;
    const std::filesystem::path path = files::fullPath(plistName);
    if (path.empty()) {
        files::reportMissing(plistName);
        return;
    }
    addAtlas(readPlist(plistName), path.parent_path());
    // Noted only once all has been read, so an atlas that was missing or threw is tried again on
    // the next call.
    cache.atlases.emplace(plistName);
}

void addAtlas(const Value& atlas, const std::string& folder) {
    for (const Value& page : atlas["pages"].asList()) {
        const Value& pageFile = page["texture"];
        const Texture* pageTexture = nullptr;
        try {
            pageTexture = &texture(folder + "/" + pageFile.asString());
        } catch (const AssetError& error) {
            // Fails at the plist's entry, so that the error points to where the file is named.
            pageFile.fail(error.what());
        }
        for (const auto& [name, entry] : page["frames"].asMap()) {
            // The first frame of a name wins; a later duplicate is dropped. The name is set after
            // insertion because it must view the map's own key.
            const auto [added, isNew] = cache.atlasFrames.emplace(name, readFrame(entry, *pageTexture));
            if (isNew)
                added->second.name = added->first;
        }
    }
}

const SpriteFrame* findFrame(std::string_view name) {
    const auto found = cache.atlasFrames.find(name);
    return found != cache.atlasFrames.end() ? &found->second : nullptr;
}

const SpriteFrame& get(std::string_view name) {
    if (name.empty())
        return emptyFrame;
    if (const SpriteFrame* frame = findFrame(name))
        return *frame;
    if (const auto loaded = cache.looseFrames.find(name); loaded != cache.looseFrames.end())
        return loaded->second;
    const std::string path = files::fullPath(name);
    if (path.empty()) {
        files::reportMissing(name);
        return emptyFrame;
    }
    // Only found files are cached, so a missing one is looked for again at each request.
    const auto added = cache.looseFrames.emplace(name, wholeOf(texture(path))).first;
    added->second.name = added->first;
    return added->second;
}

namespace {

// For "hills.png" this reads "closeup/hills/closeup.plist"; a missing list is normal and goes
// unreported.
std::unique_ptr<CloseUp> readCloseUp(std::string_view name) {
    std::string_view stem = name;
    if (stem.ends_with(".png"))
        stem.remove_suffix(4);
    const std::string listName = "closeup/" + std::string(stem) + "/closeup.plist";
    const std::filesystem::path path = files::fullPath(listName);
    if (path.empty())
        return nullptr;
    const Value list = readPlist(listName);
    const float height = list["height"].asFloat();
    auto closeUp = std::make_unique<CloseUp>();
    for (const Value& entry : list["levels"].asList()) {
        CloseUp::Level& level = closeUp->levels.emplace_back();
        level.detail = entry["detail"].asFloat();
        const float units = entry["unitsPerPixel"].asFloat();
        // From pixels, y down, to design units, y up.
        const auto area = [&](const Value& box) {
            // With a height of 100 and 0.5 units per pixel, a box at y 20 and 40 high ends at
            // pixel 60, so its area starts at 100 - 30 = 70 and is 20 high.
            const Rect pixels{box["x"].asFloat(), box["y"].asFloat(), box["width"].asFloat(), box["height"].asFloat()};
            return std::pair{pixels, Rect{pixels.x * units, height - pixels.maxY() * units, pixels.width * units,
                                          pixels.height * units}};
        };
        for (const Value& box : entry["covers"].asList())
            level.covers.push_back(area(box).second);
        for (const Value& tile : entry["tiles"].asList()) {
            const auto [pixels, shown] = area(tile);
            level.tiles.push_back({.path = (path.parent_path() / tile["file"].asString()).string(),
                                   .pixels = {{1, 1}, pixels.size()},
                                   .area = shown,
                                   .opaque = tile.contains("opaque") && tile["opaque"].asBool()});
        }
    }
    return closeUp;
}

} // namespace

const CloseUp* closeUp(std::string_view name) {
    if (name.empty())
        return nullptr;
    auto known = cache.closeUps.find(name);
    // A null result is stored too, so a picture without a close-up is looked up on disk only once.
    if (known == cache.closeUps.end())
        known = cache.closeUps.emplace(name, readCloseUp(name)).first;
    return known->second.get();
}

Texture& texture(const std::string& path) {
    // The first `path` is the key, the second builds the texture, and only if the key is new.
    return cache.textures.try_emplace(path, path).first->second;
}

const SpriteFrame& white() {
    // Static because the frame points to it; neither is in the cache, so both outlive `clear`.
    static const Texture pixel{Image{1, 1, {255, 255, 255, 255}}};
    // With nothing beside it to filter in, the one pixel is opaque to its edges.
    static const SpriteFrame frame = [] {
        SpriteFrame whole = wholeOf(pixel);
        whole.opaque = whole.pixels;
        return whole;
    }();
    return frame;
}

void clear() {
    // Also forgets the loaded atlases and puts the content scale back to 1, so both must be set up
    // again before pictures are next asked for.
    cache = {};
}

} // namespace torvane::pictures
