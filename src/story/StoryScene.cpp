/*
 * Builds the story's scenery as children of one scene, added from the back to the front.
 * addVillage comes first: it makes the camera node, which the clouds read in every frame, and the
 * first three planes. A derived scene can then add birds, the nest with the fourth plane, and the
 * overlay. The planes are laid out from a table, and smaller things hang on them as followers.
 */
#include "story/StoryScene.h"

#include "core/Game.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "gameplay/scenery/Scrolling.h"
#include "objects/Frames.h"
#include "objects/Motion.h"
#include "objects/Stage.h"
#include "story/IntroBackgroundLayer.h"
#include "story/IntroChick.h"

#include <array>

namespace torvane {
namespace {

struct PlaneLook {
    const char* tilePattern;
    /// In screen heights, while the view is on the sky.
    float baseHeight;
    float parallax;
    float scale;
};

// The rows stand in the order of Plane, which addPlane uses as the index. On a screen 1000 high,
// the near plane's -0.3 gives a baseY of -300.
constexpr std::array planeLooks{
    PlaneLook{"level2_far_%d.png", 0.6f, 0.25f, 1.5f}, PlaneLook{"level2_mid_%d.png", 0.2f, 0.8f, 1.5f},
    PlaneLook{"level2_near_%d.png", -0.3f, 1.3f, 1.1f}, PlaneLook{"level2_nearest_%d.png", -0.8f, 2, 1.1f}};

struct HillTree {
    /// In screen widths.
    float x;
    float y;
    float scale;
    float z;
};

constexpr std::array hillTrees{HillTree{0.15f, 300, 0.75f, -1}, HillTree{0.75f, 300, 0.75f, 1},
                               HillTree{0.9f, 350, 0.75f, -1}, HillTree{0.5f, -100, 1.5f, 1}};

constexpr Vec2 sunPosition{1500, 400};
constexpr float smokeHeadStart = 50;
constexpr int birdCount = 6;
constexpr float firstChickX = -250;
// Four chicks have three gaps, so they stand at about -250, -83, 83 and 250, evenly about the
// nest's middle.
constexpr float chickSpacing = 500.0f / 3;
constexpr int overlayZ = 500;

} // namespace

void StoryScene::addVillage(Scene* outer) {
    outerScene = outer;
    // The camera comes close, ten times as close at the end of the outro.
    setCloseUpsEnabled(true);
    game().preloadGame();
    cameraNode = addChild(Node::create());
    addPlane(e_far)->addFollowerChild(Sprite::create("sun.png", sunPosition), 1);
    addClouds();
    addHills();
    addCottage();
}

IntroBackgroundLayer* StoryScene::addPlane(Plane plane) {
    const PlaneLook& look = planeLooks[plane];
    // The plane goes to the end of `layers`, and update works out its speed from its index there.
    // Planes must therefore be added in the order of Plane, and each of them once.
    return layers.emplace_back(addChild(IntroBackgroundLayer::create({.tilePattern = look.tilePattern,
                                                                      .baseY = look.baseHeight * visibleSize().height,
                                                                      .parallaxFactor = look.parallax,
                                                                      .scale = look.scale})));
}

void StoryScene::addHills() {
    IntroBackgroundLayer* hills = addPlane(e_mid);
    for (const auto [x, y, size, z] : hillTrees)
        hills->addFollowerChild(Sprite::create("tree_3.png", {x * visibleSize().width, y}), z)->setScale(size);
}

void StoryScene::addCottage() {
    IntroBackgroundLayer* green = addPlane(e_near);
    const float middle = visibleSize().width / 2;

    ParticleSystem* smoke = createSmokeParticle();
    smoke->setName(smokeName);
    smoke->setPosition(middle + 550, 710);
    green->addFollowerChild(smoke, 1)->prewarm(smokeHeadStart);

    green->addFollowerChild(Sprite::create("chimney.png", {middle + 550, 670}), 1)->setScale(0.3f);
    green->addFollowerChild(Sprite::create("house.png", {middle + 590, 500}), 1)->setScale(-2, 2);
    green->addFollowerChild(Sprite::create("tree_1.png", {middle - 500, 550}), 1);
}

ParticleSystem* StoryScene::createSmokeParticle() {
    // About 3.3 * 30 = 99 particles live at once, just within the total of 100, so a higher rate
    // or a longer life needs a higher total. The smoke sets out upwards and a little to the left,
    // at 110 degrees, and the sideways gravity then bends it to the right.
    return ParticleSystem::create("smoke_white.png", {.total = 100,
                                                      .duration = ParticleSettings::endless,
                                                      .rate = 3.3f,
                                                      .life = 30,
                                                      .angle = {110, 5},
                                                      .speed = {30, 5},
                                                      .gravity = {7.5f, 0},
                                                      .startSize = {20, 10},
                                                      .endSize = {450, 50},
                                                      .startColor = opaqueWhite,
                                                      .endColor = {1, 1, 1, 0},
                                                      .startSpin = {0, 800},
                                                      .endSpin = {0, 800},
                                                      .space = ParticleSpace::relative});
}

void StoryScene::addClouds() {
    Node* clouds = addChild(Node::create(), cloudsName);
    addCloud(0, 100, 752, "cloud_2.png", false);
    addCloud(3, 924, 552, "cloud_3.png", false);
    addCloud(5, 1848, 652, "cloud_5.png", false);
    clouds->runAction(spawnEvery(nextCloudDelay, [this] {
        nextCloudDelay = randomFloat(20, 40);
        const std::string picture = formatName("cloud_%d.png", randomInt(0, 5));
        const int depth = randomInt(0, 5);
        addCloud(depth, 0, std::trunc(stage::designHeight - randomFloat(300, 500)), picture, true);
    }));
}

/// A cloud of greater depth is larger, drifts faster and follows the camera more.
void StoryScene::addCloud(int depth, float x, float y, std::string_view picture, bool fromLeft) {
    // Depth 0 gives a drift of 0.2 and a scale of 1; depth 5 gives 0.2 * 2.5 = 0.5 and a scale of
    // 2.
    const auto steps = static_cast<float>(depth);
    const float drift = 0.2f * (1 + 0.3f * steps);
    const float rising = parallaxUnit * (0.2f + 0.03f * steps);
    Sprite* cloud = getChildByName(cloudsName)->addChild(Sprite::create(picture));
    cloud->setScale(1 + 0.2f * steps);
    // Comes after setScale, because the bounding box must have its final width for the cloud to
    // start just beyond the left edge.
    cloud->setPositionX(fromLeft ? -cloud->getBoundingBox().width / 2 : x);
    cloud->runAction(everyFrame([this, cloud, drift, rising, y](float dt) {
        scrollLeft(*cloud, -drift, dt);
        // Set afresh from y in each frame, so a height given to the cloud elsewhere would be lost.
        cloud->setPositionY(y + visibleSize().height / 2 + rising * cameraNode->getPositionY());
        // The box's x is its left edge, so the cloud is removed once the whole of it has left the
        // screen.
        if (cloud->getBoundingBox().x > visibleSize().width)
            cloud->removeFromParent();
    }));
}

SkeletonNode* StoryScene::addBird(std::string_view skeleton, float baseScale) {
    SkeletonNode* bird = addChild(SkeletonNode::create(skeleton, 2 * baseScale));
    bird->play(0, "idle", PlayMode::loop);
    // birds.size() is the new bird's index because push_back comes later. With the screen's width
    // as the radius, bird 0 waits at 1.5 widths and bird 5 at -0.5.
    bird->setPosition(archPlace(birds.size(), visibleSize().width));
    birds.push_back(bird);
    return bird;
}

Vec2 StoryScene::archPlace(std::size_t bird, float radius) {
    const Vec2 centre{visibleSize().width / 2, visibleSize().height / 3};
    // Six birds make five steps of 36 degrees, from 0 for bird 0 to 180 for bird 5. A seventh
    // would come at 216, below the centre.
    return centre + radius * Vec2::fromAngle(pi * static_cast<float>(bird) / (birdCount - 1));
}

Node* StoryScene::addNest(Node* guest) {
    IntroBackgroundLayer* front = addPlane(e_nearest);
    front->setName("frontLayer");
    Node* nest = front->addFollowerChild(Node::create(), -5);
    nest->setName("nestNode");
    nest->setScale(0.75f);
    nest->setPosition(visibleSize().width / 2, -150);

    nest->addChild(Sprite::create("nest.png"))->setAnchorPoint(0.5f, 0);
    float x = firstChickX;
    for (const char* kind : {"red", "green", "blue", "purple"}) {
        IntroChick* chick = nest->addChild(IntroChick::create(kind, true));
        chick->setPosition(x, static_cast<float>(70 + 2 * randomInt(1, 10)));
        x += chickSpacing;
    }
    // Goes in after the chicks and before the nest's front picture, which is so drawn over the
    // guest as well.
    if (guest)
        nest->addChild(guest);
    nest->addChild(Sprite::create("nest_front.png"))->setAnchorPoint(0.5f, 0);
    return nest;
}

// openOnVillage fades and hides this sprite, so it must exist before that interval is made.
void StoryScene::addOverlay() {
    overlay = addChild(Sprite::create("solid.png", visibleSize().center()), overlayZ, "overlay");
    overlay->setColor(colors::black);
    overlay->setContentSize(visibleSize());
}

} // namespace torvane
