#pragma once

#include "gameplay/scenery/BackgroundItem.h"

#include <string>
#include <vector>

namespace torvane {

class ParticleSystem;

/// An endless strip of picture tiles that scrolls left and moves up and down against the flock.
/// Each time a tile comes round it is decorated anew, at the spots that are marked in its picture.
class BackgroundLayer : public Node {
public:
    using ItemList = std::vector<BackgroundItemProperties>;

    struct Settings {
        /// Names the pictures, from 1. They share one size, and all but one of them must span the screen.
        std::string tilePattern;
        int tileCount = 2;
        float speed = 0;
        /// The height of the tiles' centre line while the flock is at y = 0.
        float baseY = 0;
        float parallaxFactor = 0;
        /// Stretches the tiles and their spots, but not the items.
        float scale = 1;
        /// The shape file with the spots, and the name of a tile's body in it, from 0.
        std::string physicsPlist{};
        std::string bodyPattern{};
        ItemList frontItems{};
        ItemList backItems{};
    };

    /// The strip of this name gets a glowing hole with every tile that passes.
    static constexpr const char* lavaFloorName = "lavaNear";
    /// Under the sea, the strip with this shape file has geysers.
    static constexpr const char* geyserPlist = "level4_background_physicseditor.plist";

    static BackgroundLayer* create(const Settings& settings) { return make<BackgroundLayer>(settings); }
    void init(const Settings& stripSettings);

    /// Multiplies the tiles and whatever comes to stand on them by a colour.
    void tintTiles(Color tint);

protected:
    /// Sets the strip's y in every frame: against the flock, which is a child of the strip's grandparent.
    virtual void updateHeight();
    /// Stretches the spots that are marked in a tile.
    virtual float getSpotScale() const { return settings.scale; }

    Settings settings;

private:
    /// For each tile, the items of one of its sides.
    using Pools = std::vector<std::vector<Ref<BackgroundItem>>>;

    void populateFrontItemsPool(const ItemList& items) { frontPools = makePools(items); }
    void populateBackItemsPool(const ItemList& items) { backPools = makePools(items); }
    Pools makePools(const ItemList& items) const;
    void addTile(int index);
    void scroll(float dt);
    void recycleTile(int index);
    void updateItems(int index);
    void placeItems(Node& target, std::vector<Ref<BackgroundItem>> candidates, int index, const char* spotPattern);
    void addGeysers(Node& target, int index);
    static ParticleSystem* createBubbleParticle();
    void addLavaHole();

    Pools frontPools;
    Pools backPools;
    std::vector<Node*> tiles;
    float tileWidth = 0;
    /// The tile widths that must have passed the left edge before the next recycling.
    int nextRecycle = -1;
    /// The same for the right edge and the next decorating.
    int nextPopulate = -1;
    WeakRef<Node> player;
};

} // namespace torvane
