// The meadow's scenery: trees, houses, carts and a windmill scrolling past in layers, under the sun and clouds.

#include "gameplay/scenery/Background.h"

#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "gameplay/scenery/BackgroundLayer.h"
#include "gameplay/scenery/Scrolling.h"
#include "objects/Frames.h"
#include "objects/Motion.h"
#include "objects/Stage.h"

#include <cmath>

namespace torvane {
namespace {

// The sun finds the far strip by this name and takes its height from it.
constexpr const char* farLayerName = "farLayer";
constexpr const char* cloudsName = "cloudsNode";
constexpr const char* spotsFile = "level2_background_physicseditor.plist";

constexpr float sunStartX = 2148;
/// Above the far strip, at the screen's edges; and how much higher in its middle.
constexpr float sunHeight = 500;
constexpr float sunArc = 150;

// Both sides get the same list, but the strip makes separate items for each. With the default of
// two tiles, the pictures are numbered 1 and 2 and their bodies in the shape file 0 and 1.
BackgroundLayer* createHills() {
    const BackgroundLayer::ItemList items{BackgroundItemProperties::blanks(15),
                                          {"tree_3.png", "tree", 8},
                                          {"house.png", "house", 2},
                                          {"cart.png", "cart", 2},
                                          {"windmill_body.png", "windmill", 1}};
    return BackgroundLayer::create({.tilePattern = "level2_mid_%d.png",
                                    .speed = 0.25f,
                                    .baseY = 576,
                                    .parallaxFactor = 0.5f,
                                    .scale = 1.1f,
                                    .physicsPlist = spotsFile,
                                    .bodyPattern = "level2_mid_%d",
                                    .frontItems = items,
                                    .backItems = items});
}

// The blanks far outnumber the 4 real items, so that most spots stay bare: the first draw for a
// tile finds something in 4 of 64 cases.
BackgroundLayer* createFields() {
    const BackgroundLayer::ItemList items{BackgroundItemProperties::blanks(60),
                                          {"tree_0.png", "tree0", 1},
                                          {"tree_1.png", "tree1", 1},
                                          {"cart.png", "cart", 2}};
    return BackgroundLayer::create({.tilePattern = "level2_near_%d.png",
                                    .speed = 2,
                                    .baseY = 384,
                                    .parallaxFactor = 1,
                                    .scale = 1.1f,
                                    .physicsPlist = spotsFile,
                                    .bodyPattern = "level2_near_%d",
                                    .frontItems = items,
                                    .backItems = items});
}

} // namespace

void Background::addMeadowLayers() {
    decorSpeed = 0.05f;
    addChild(
        BackgroundLayer::create(
            {.tilePattern = "level2_far_%d.png", .speed = 0.05f, .baseY = 864, .parallaxFactor = 0.2f, .scale = 2.1f}),
        farLayerName);
    // At 0.03 the sun falls a little behind even the far strip.
    addSun(sunStartX, decorSpeed * 0.6f);
    addClouds();
    addChild(createHills());
    addChild(createFields());
    addChild(BackgroundLayer::create(
        {.tilePattern = "level2_nearest_%d.png", .speed = 4, .baseY = 288, .parallaxFactor = 2, .scale = 1.05f}));
}

void Background::addSun(float x, float speed) {
    Sprite* sun = addChild(Sprite::create("sun.png", {x, 0}));
    // The strip is looked up once and its pointer kept, so it has to live as long as the sun does.
    sun->runAction(everyFrame([sun, speed, sky = getChildByName(farLayerName)](float dt) {
        // Measured from the strip's current height, so that the sun shares its parallax. At x = 0
        // it stands 500 above it, a quarter of the way across about 606, and in the middle 650.
        sun->setPositionY(sky->getPositionY() + sunHeight + sunArc * std::sin(pi * sun->getPositionX() / stage::width));
        scrollLeft(*sun, speed, dt);
    }));
}

void Background::addClouds() {
    addChild(Node::create(), cloudsName);
    // These three are in place from the start, so that the sky is not empty while the first new
    // cloud is awaited.
    addCloud(0, 1948, 752, "cloud_2.png", false);
    addCloud(3, 1124, 652, "cloud_3.png", false);
    addCloud(5, 600, 852, "cloud_5.png", false);
    runAction(spawnEvery(cloudInterval, [this] {
        cloudInterval = randomFloat(20, 40);
        const std::string picture = formatName("cloud_%d.png", randomInt(0, 5));
        const int depth = randomInt(0, 5);
        // The x of 0 is a filler: an entering cloud gets its place from enteringX.
        addCloud(depth, 0, std::trunc(stage::designHeight - randomFloat(300, 500)), picture, true);
    }));
}

// A greater depth means a nearer cloud, which is larger, faster and sinks more as the flock
// climbs. Depth 0 has scale 1 and a sinking factor of 0.2; depth 5 has scale 2, twice the speed
// and a factor of 0.35.
void Background::addCloud(int depth, float x, float y, std::string_view frameName, bool entering) {
    const float closeness = 1 + 0.2f * static_cast<float>(depth);
    const float sinking = parallaxUnit * (0.2f + 0.03f * static_cast<float>(depth));
    Sprite* cloud = getChildByName(cloudsName)->addChild(Sprite::create(frameName));
    // Comes before the placing, so that enteringX is handed the cloud at its final size.
    cloud->setScale(closeness);
    cloud->setPositionX(entering ? enteringX(*cloud) : x);
    cloud->runAction(everyFrame([this, cloud, closeness, sinking, y](float dt) {
        driftLeft(*cloud, decorSpeed * closeness, dt);
        // The height is set only here, so y counts from half a screen up with the flock at 0.
        if (const Node* flock = findPlayer())
            cloud->setPositionY(y + visibleSize().height / 2 - sinking * flock->getPositionY());
    }));
}

} // namespace torvane
