// The scenery of the boss rush: a lake of lava under its own sky, with rocks and bubbles on it.

#include "gameplay/scenery/Background.h"

#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "gameplay/scenery/BackgroundLayer.h"
#include "gameplay/scenery/Scrolling.h"
#include "objects/Frames.h"
#include "objects/Motion.h"

#include <algorithm>
#include <cmath>

namespace torvane {
namespace {

constexpr const char* lakeName = "lava";
constexpr const char* rocksName = "lavaRockNode";

constexpr float worldSpeed = 1;
/// The lake's stretch with the flock at mid-screen, and what each pixel of climbing adds to it.
constexpr float lakeScaleY = 1.5f;
constexpr float lavaParallax = 0.0006f;

constexpr float farFarRidgeY = 1536;
constexpr float farRidgeY = 1569.4f;
constexpr float farRidgeParallax = 0.2f;

constexpr float rockIntervalMin = 0.5f;
constexpr float rockIntervalMax = 1.5f;
/// A depth below this names a rock; the others, up to the deepest, are bubbles.
constexpr int rockKinds = 8;
constexpr int deepest = 20;

constexpr int bubblePictures = 10;
/// The last picture, of calm lava, fills the rest of the cycle.
constexpr int bubbleCycleFrames = 19;

float farFarOffset() {
    return 60 * static_cast<float>(randomInt(-10, 5));
}

/// Always an overlap: this ridge must leave no gap, as the sky ends behind it.
float farOffset() {
    return 50 * static_cast<float>(randomInt(-10, -5));
}

float rightEdge(const Node* mountain) {
    return mountain->getPositionX() + mountain->getContentSize().width;
}

Sprite* addMountain(Node* ridge, float x, float speed) {
    Sprite* mountain = ridge->addChild(Sprite::create(formatName("lava_far_%d.png", randomInt(0, 5)), {x, 0}));
    mountain->setAnchorPoint(0, 1);
    mountain->runAction(everyFrame([mountain, speed](float dt) { driftLeft(*mountain, speed, dt); }));
    return mountain;
}

/// Covers the screen, lays one mountain more, and gives that one.
Sprite* layMountains(Node* ridge, float (*drawOffset)(), float speed) {
    for (float x = 0;;) {
        Sprite* mountain = addMountain(ridge, x + drawOffset(), speed);
        // A missing picture has no width, and would never get there.
        if (x > visibleSize().width || mountain->getContentSize().width == 0)
            return mountain;
        x = rightEdge(mountain);
    }
}

Sprite* createBubble() {
    std::vector<const SpriteFrame*> frames;
    for (int number = 1; number <= bubbleCycleFrames; ++number)
        frames.push_back(&pictures::get(formatName("bubble_0%d.png", std::min(number, bubblePictures))));
    Sprite* bubble = Sprite::create(*frames.front());
    bubble->runAction(forever(animate(std::move(frames), 0.1f)));
    return bubble;
}

BackgroundLayer* createLake(float speed) {
    const Size size = pictures::get("lava.png").size;
    const float scale = visibleSize().width / size.width;
    BackgroundLayer* lake = BackgroundLayer::create({.tilePattern = "lava.png",
                                                     .speed = speed,
                                                     .baseY = size.height / 2 + 426,
                                                     .parallaxFactor = 0.2f,
                                                     .scale = scale});
    // The lake hangs from its far shore, so that stretching it leaves the horizon in place.
    lake->setContentSize({0, scale * size.height / 2});
    lake->setAnchorPoint(0.5f, 1);
    lake->setScaleY(lakeScaleY);
    return lake;
}

BackgroundLayer* createFloor() {
    constexpr const char* picture = "lava_foreground_floor.png";
    const Size size = pictures::get(picture).size;
    const float scale = visibleSize().width / size.width;
    return BackgroundLayer::create(
        {.tilePattern = picture, .speed = 2, .baseY = scale * size.height / 2, .parallaxFactor = 1, .scale = scale});
}

/// The height from which things on the lake are measured.
float referenceLine(const Node* lake) {
    return lake->getPositionY() + visibleSize().height / 4 - 250;
}

} // namespace

void Background::addLavaLayers() {
    const Size screen = visibleSize();
    decorSpeed = worldSpeed / 2;

    Sprite* sky = addChild(Sprite::create("lava_sky.png", {0, screen.height}));
    sky->setContentSize({1.1f * screen.width, 0.55f * screen.height});
    sky->setAnchorPoint(0, 1);
    addLavaFarFar();
    addLavaFar();

    Node* lake = addChild(createLake(decorSpeed), lakeName);
    lake->runAction(everyFrame([this, lake, middle = screen.height / 2](float) {
        if (const Node* flock = findPlayer())
            lake->setScaleY(lakeScaleY + screenFactor() * lavaParallax * (flock->getPositionY() - middle));
    }));
    addLavaRocks();
    addChild(createFloor(), BackgroundLayer::lavaFloorName);
}

void Background::addLavaFarFar() {
    const float speed = decorSpeed / 3;
    Node* ridge = addChild(Node::create());
    ridge->setPositionY(farFarRidgeY);
    lastFarFarSprite = layMountains(ridge, farFarOffset, speed);
    ridge->runAction(everyFrame([this, ridge, speed, offset = farFarOffset()](float) {
        if (const float x = rightEdge(lastFarFarSprite) - offset; x < visibleSize().width)
            lastFarFarSprite = addMountain(ridge, x, speed);
    }));
}

void Background::addLavaFar() {
    Node* ridge = addChild(Node::create());
    ridge->setPositionY(farRidgeY);
    ridge->setColor({220, 220, 220});
    ridge->setCascadeColorEnabled(true);
    lastFarSprite = layMountains(ridge, farOffset, decorSpeed);
    ridge->runAction(everyFrame([this, ridge, offset = farOffset()](float) mutable {
        if (const Node* flock = findPlayer()) {
            const float aboveMiddle = flock->getPositionY() - visibleSize().height / 2;
            ridge->setPositionY(farRidgeY - aboveMiddle * farRidgeParallax * parallaxUnit);
        }
        if (const float x = rightEdge(lastFarSprite) + offset; x < visibleSize().width) {
            lastFarSprite = addMountain(ridge, x, decorSpeed);
            offset = farOffset();
        }
    }));
}

void Background::addLavaRocks() {
    addChild(Node::create(), rocksName);
    runAction(spawnEvery(rockInterval, [this] {
        rockInterval = randomFloat(rockIntervalMin, rockIntervalMax) / worldSpeed;
        const int depth = randomInt(0, deepest);
        const float farthest = referenceLine(getChildByName(lakeName)) - 50;
        addLavaRock(0, std::trunc(farthest - randomFloat(0.1f * farthest, 0.3f * farthest)), depth, true);
    }));
}

void Background::addLavaRock(float x, float y, int depth, bool entering) {
    const float line = referenceLine(getChildByName(lakeName));
    const float distance = y / line;
    const float size = 1 - 0.6f * distance;
    Sprite* piece = depth < rockKinds ? Sprite::create(formatName("lava_rock_%d.png", depth)) : createBubble();
    if (depth < rockKinds) {
        piece->setScaleX(size * randomFloat(0.85f, 1.15f));
        piece->setScaleY(size * randomFloat(0.85f, 1.15f));
    } else {
        piece->setScale(2 * size);
    }
    piece->setAnchorPoint(0.5f, 0);
    piece->setPosition(entering ? enteringX(*piece) : x, y);
    getChildByName(rocksName)->addChild(piece, static_cast<int>(line - y));
    driftOnSurface(piece, decorSpeed * screenFactor() * (6 - 5 * distance), 1 - distance, lavaParallax);
}

} // namespace torvane
