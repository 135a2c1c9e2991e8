/*
 * Lays picture tiles side by side, scrolls them left and moves those that have left the screen to
 * the right end, so that a few pictures make an endless strip. Setting up draws the item pools
 * first, because the tiles look at them to decide which item holders they need. From then on each
 * frame scrolls, counting the tile widths that have passed the left and the right screen edge, and
 * then sets the height. A tile is emptied when it is recycled at the left edge and decorated only
 * when it is due at the right one.
 */
#include "gameplay/scenery/BackgroundLayer.h"

#include "core/Game.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "gameplay/scenery/Scrolling.h"
#include "objects/Frames.h"
#include "objects/Motion.h"
#include "objects/ShapeFile.h"
#include "objects/Stage.h"

#include <cmath>

namespace torvane {
namespace {

constexpr const char* frontItemsName = "itemsNodeFront";
constexpr const char* backItemsName = "itemsNodeBack";

/// Items that stand higher in the picture are farther away: over this height they would lose a whole unit of scale.
constexpr float shrinkingHeight = 2000;

// A fraction of the picture's size, used as its anchor, so that this point of the picture lands on
// the vent.
constexpr Vec2 geyserMouth{0.507f, 0.823f};
constexpr float bubbleHeadStart = 50;
constexpr int lavaHoleZ = 100;

} // namespace

void BackgroundLayer::init(const Settings& stripSettings) {
    settings = stripSettings;
    populateFrontItemsPool(settings.frontItems);
    populateBackItemsPool(settings.backItems);
    for (int index = 0; index < settings.tileCount; ++index)
        addTile(index);
    setPositionY(settings.baseY);
    runAction(everyFrame([this](float dt) {
        scroll(dt);
        updateHeight();
    }));
}

// Reaches the item holders as well as the pictures, and turns cascading on for them, so that items
// placed later take the tint too. It goes through the tiles that exist, so it belongs after init.
void BackgroundLayer::tintTiles(Color tint) {
    const auto tintAndPassOn = [tint](Node* node) {
        node->setCascadeColorEnabled(true);
        node->setColor(tint);
    };
    for (Node* tile : tiles) {
        tintAndPassOn(tile);
        for (Node* part : tile->getChildren())
            tintAndPassOn(part);
    }
}

// Each tile owns its items, made once and used again on every round. A side without items gets no
// pools at all, and addTile takes that as the sign to leave out the holder.
BackgroundLayer::Pools BackgroundLayer::makePools(const ItemList& items) const {
    Pools pools(items.empty() ? 0 : settings.tileCount);
    for (auto& pool : pools)
        for (const BackgroundItemProperties& properties : items)
            for (int copy = 0; copy < properties.count; ++copy)
                pool.emplace_back(BackgroundItem::create(properties));
    return pools;
}

void BackgroundLayer::addTile(int index) {
    Sprite* picture = Sprite::create(formatName(settings.tilePattern, index + 1));
    const Size size = picture->getContentSize() * settings.scale;
    picture->setContentSize(size);
    // The first tile's width stands for all of them: scroll and recycleTile count in it.
    if (index == 0)
        tileWidth = size.width;

    Node* tile = tiles.emplace_back(addChild(Node::create()));
    tile->setPositionX((static_cast<float>(index) + 0.5f) * size.width);
    // Added before the picture, these items are drawn behind it, while the front holder comes
    // after it. Both holders start at the picture's lower left corner, from where the spots are
    // measured.
    if (!backPools.empty())
        tile->addChild(Node::create(), backItemsName)->setPosition(-size.center());
    tile->addChild(picture, "backgroundImage");
    if (!frontPools.empty())
        tile->addChild(Node::create(), frontItemsName)->setPosition(-size.center());
}

void BackgroundLayer::scroll(float dt) {
    scrollLeft(*this, settings.speed, dt);
    // Counts whole widths: with tiles 1000 wide and the strip at x = -2300, the left edge has
    // passed 2 tiles.
    const auto hasPassed = [this](float screenX, int tileWidths) {
        return std::floor((screenX - getPositionX()) / tileWidth) >= static_cast<float>(tileWidths);
    };

    // The counter starts at -1, so the first frame gets here at once and decorates tile 0, which
    // is already in view. After that, passing width n recycles tile n - 1, wrapped around: with
    // three tiles, width 4 moves tile 0 again.
    if (hasPassed(0, nextRecycle)) {
        if (nextRecycle < 0) {
            nextRecycle = 0;
            updateItems(0);
        } else {
            recycleTile((nextRecycle - 1) % settings.tileCount);
        }
        ++nextRecycle;
    }
    // This must follow the recycling, which empties the tile that is filled here. With two tiles
    // as wide as the stage, both fall in the same frame. Counts below 1 only move the counter on,
    // as tile 0 has been decorated above.
    if (hasPassed(stage::width, nextPopulate)) {
        if (nextPopulate >= 1)
            updateItems(nextPopulate % settings.tileCount);
        ++nextPopulate;
    }
}

void BackgroundLayer::updateHeight() {
    // Without a flock the strip keeps its last height.
    if (const Node* flock = findFlock(player, getParent()->getParent()))
        setPositionY(settings.baseY - flock->getPositionY() * settings.parallaxFactor * parallaxUnit);
}

void BackgroundLayer::recycleTile(int index) {
    Node* tile = tiles[index];
    // With three tiles 1000 wide, the first goes from 500 to 3500, right behind the last at 2500.
    tile->setPositionX(tile->getPositionX() + tileWidth * static_cast<float>(settings.tileCount));
    // Without cleanup, so that a windmill still turns when it comes back.
    for (const char* side : {frontItemsName, backItemsName})
        if (Node* items = tile->getChildByName(side))
            items->removeAllChildren(false);
    // The name is asked for here and not in init, since a strip gets it from addChild, after it
    // has been created.
    if (getName() == lavaFloorName)
        addLavaHole();
}

void BackgroundLayer::updateItems(int index) {
    if (Node* front = tiles[index]->getChildByName(frontItemsName)) {
        if (game().currentZone == e_underSeaZone && settings.physicsPlist == geyserPlist)
            addGeysers(*front, index);
        placeItems(*front, frontPools[index], index, "front_%d");
    }
    if (Node* back = tiles[index]->getChildByName(backItemsName))
        placeItems(*back, backPools[index], index, "behind_%d");
}

// Takes the spots by number from 0 and draws a random item for each, without putting it back,
// until a spot comes out as zero or the items run out. The numbers must therefore have no gaps.
// The candidates are a copy, so the tile's own pool stays whole for the next round.
void BackgroundLayer::placeItems(Node& target, std::vector<Ref<BackgroundItem>> candidates, int index,
                                 const char* spotPattern) {
    const Value& file = game().getShapeFile(settings.physicsPlist);
    const std::string body = formatName(settings.bodyPattern, index);
    for (int number = 0; !candidates.empty(); ++number) {
        const Vec2 spot =
            getSomePointForBodyFromPhysicsEditor(file, body, formatName(spotPattern, number), getSpotScale());
        if (spot == Vec2{})
            return;
        const auto drawn = candidates.begin() + randomInt(0, static_cast<int>(candidates.size()) - 1);
        // A blank uses up its spot and leaves it bare.
        if (BackgroundItem* item = *drawn; !item->isBlank()) {
            // A spot at y = 500 takes 0.25 off the item's base scale.
            item->setScale(item->baseScale - spot.y / shrinkingHeight);
            item->setPosition(spot);
            target.addChild(item);
        }
        candidates.erase(drawn);
    }
}

void BackgroundLayer::addGeysers(Node& target, int index) {
    const std::vector<Vec2> vents = getPointsForBodyFromPhysicsEditor(
        game().getShapeFile(settings.physicsPlist), formatName(settings.bodyPattern, index), "geyser", settings.scale);
    for (const Vec2 vent : vents) {
        Sprite* geyser = target.addChild(Sprite::create("geyser.png", vent));
        geyser->setAnchorPoint(geyserMouth);
        geyser->setScale(mix(1.2f, 1.7f, static_cast<float>(randomInt(0, 30)) / 30));
    }
    // A second pass, so that the bubbles are added after all geysers and drawn over them. About
    // one vent in three gets some.
    for (const Vec2 vent : vents) {
        if (randomInt(0, 2) != 0)
            continue;
        ParticleSystem* bubbles = createBubbleParticle();
        bubbles->setPosition(vent);
        // Lets the column rise ahead of time, so that it does not start from nothing in view.
        bubbles->prewarm(bubbleHeadStart);
        target.addChild(bubbles);
    }
}

// Six bubbles a second that live about five seconds make some 30 at a time, which is the total
// allowed.
ParticleSystem* BackgroundLayer::createBubbleParticle() {
    return ParticleSystem::create("bubble_particle.png", {.total = 30,
                                                          .duration = ParticleSettings::endless,
                                                          .rate = 6,
                                                          .life = {5, 1},
                                                          .angle = {90, 10},
                                                          .speed = {60, 10},
                                                          .startSize = {5, 5},
                                                          .endSize = {20, 5},
                                                          .startColor = opaqueWhite,
                                                          .endColor = opaqueWhite,
                                                          .space = ParticleSpace::relative,
                                                          .autoRemove = true});
}

void BackgroundLayer::addLavaHole() {
    Sprite* hole = addChild(Sprite::create(formatName("lava_hole_%d.png", randomInt(0, 2))), lavaHoleZ);
    hole->setAnchorPoint(0, 0.5f);
    hole->setScale(static_cast<float>(randomInt(10, 15)) / 10);
    // The hole is a child of the strip and scrolls with it, so the screen's right edge has to be
    // turned into the strip's coordinates. Anchored at its left side, the hole starts just out of
    // view.
    hole->setPositionX(convertToNodeSpace({visibleSize().width, 0}).x);
    hole->runAction(everyFrame([hole](float) {
        if (hole->convertToWorldSpace({hole->getScaleX() * hole->getContentSize().width, 0}).x < 0)
            hole->removeFromParent();
    }));
}

} // namespace torvane
