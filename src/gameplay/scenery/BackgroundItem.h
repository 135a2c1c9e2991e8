#pragma once

#include "engine/scene/Sprite.h"

#include <string>

namespace torvane {

/// One kind of decoration in a strip's pool.
struct BackgroundItemProperties {
    /// Entries that are never shown: drawing one leaves its spot empty.
    static BackgroundItemProperties blanks(int count) { return {"", "", count}; }

    std::string frameName;
    std::string name;
    /// How many are made for each side of each tile.
    int count = 0;
    float scale = 1;
};

/// A tree, a house or a wreck that stands on a tile of a scrolling strip, and is used again and again.
class BackgroundItem : public Sprite {
public:
    static BackgroundItem* create(const BackgroundItemProperties& properties) {
        return make<BackgroundItem>(properties);
    }
    void init(const BackgroundItemProperties& properties);

    bool isBlank() const { return getName().empty(); }

    float baseScale = 1;
};

} // namespace torvane
