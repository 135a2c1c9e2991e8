#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class Texture;
class Value;

/// A picture: a rectangle of a texture, and where it lies in the picture's untrimmed box.
struct SpriteFrame {
    const Texture* texture = nullptr; ///< Null for the empty picture.
    Rect pixels;                      ///< In the texture; y is down.
    Rect trimmed;                     ///< In the box, in design units; y is up.
    Size size;                        ///< The box, in design units.
    /// Optional, in the texture: a part of `pixels`, clear of its edges, that is wholly opaque and can be drawn
    /// without blending.
    Rect opaque;
    /// What it is found by; empty for a picture made in memory.
    std::string_view name;
};

/// A picture again at more detail, for being seen up close. Each level is cut into tiles, so that only what is on
/// screen need be in memory.
struct CloseUp {
    struct Tile {
        std::string path;
        Rect pixels; ///< In its file, which also holds a border of its neighbours' pixels; y is down.
        Rect area;   ///< In the picture's box, in design units; y is up.
        bool opaque = false;
    };
    struct Level {
        /// Pixels for each pixel of the large art set.
        float detail = 1;
        /// The parts of the picture that it holds, in design units; y is up. Elsewhere it has no tiles.
        std::vector<Rect> covers;
        std::vector<Tile> tiles;
    };
    /// From the least detail to the most.
    std::vector<Level> levels;
};

// The frame and texture caches. What they hand out stays valid until `clear`.
namespace pictures {

/// Pixels per design unit of loose picture files.
void setContentScale(float scale);
float contentScale();

/// Adds the frames of an atlas plist; loading it again does nothing.
void loadAtlas(std::string_view plistName);
/// The same from a parsed plist whose pages lie in `folder`.
void addAtlas(const Value& atlas, const std::string& folder);

/// The atlas frame of that name, or null, quietly.
const SpriteFrame* findFrame(std::string_view name);
/// The frame of that name, else the file. A missing one is reported and gives the empty picture, as does "".
const SpriteFrame& get(std::string_view name);
/// The close-up of a picture, or null when it has none.
const CloseUp* closeUp(std::string_view name);
/// The texture of a PNG file, by its full path.
Texture& texture(const std::string& path);
/// One white square unit, for plain rectangles.
const SpriteFrame& white();

void clear();

} // namespace pictures
} // namespace torvane
