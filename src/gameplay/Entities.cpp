/*
 * Builds the named layers for a level's actors and effects, adds the weather or bubbles of the
 * current zone, and slides everything against the flock's height. The zone is read once, while the
 * layers are built, so it has to be set before. After that each frame only moves the whole node,
 * and the layers follow as its children. The bubble trail runs by an action of its own, which
 * compares the flock's place with that of the frame before.
 */
#include "gameplay/Entities.h"

#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "levels/Enemies.h"
#include "objects/Motion.h"
#include "objects/Stage.h"
#include "player/CollectableManager.h"

namespace torvane {
namespace {

// The share of the flock's climb by which the layers slide the other way: 100 units up move them
// 25 down.
constexpr float parallax = 0.25f;

/// The flock trails bubbles while it moves this far in a frame: more than a tremble, and less than a jump.
constexpr float shortestStroke = 5;
constexpr float longestStroke = 500;
// Turns the length of a frame's stroke into a rate: 10 units give 200, and the longest stroke of
// 500 gives 10000.
constexpr float bubbleRatePerPixel = 20;

// Nearly transparent white, shared by the rain and the start of the fog.
constexpr ColorF drizzle{1, 1, 1, 0.15f};

} // namespace

void Entities::init() {
    using enum stage::Layer;
    // Names each layer after its enum value, which is how it can be found again with
    // getChildByName.
    const auto addLayer = [this](stage::Layer which, Node* node) { return addChild(node, stage::layerName(which)); };

    Node* under = addLayer(stuffUnder, Node::create());
    if (game().currentZone == e_underSeaZone)
        addPlayerParticle(under);
    addLayer(enemies, Enemies::create());
    for (const stage::Layer plain : {explosion, stuffParticle, stuffSpine, stuffOver, bullet})
        addLayer(plain, Node::create());
    addLayer(collectableManager, CollectableManager::create());

    if (game().currentZone == e_jungleZone) {
        // Finds a layer that the loop above has added, so this has to stay after it.
        Node* weather = getChildByName(stage::layerName(stuffParticle));
        addFogParticle(weather);
        addRainParticle(weather);
    }
    scheduleUpdate();
}

float Entities::offsetFor(float flockY) {
    // Zero while the flock is at half the screen's height. On a screen 640 high, a flock at 440
    // gives (320 - 440) * 0.25 = -30, so the layers sink by 30.
    return (visibleSize().height / 2 - flockY) * parallax;
}

void Entities::update(float) {
    setPositionY(offsetFor(stage::flockPosition().y));
}

ParticleSystem* Entities::createBubbleParticle() {
    return ParticleSystem::create("bubble_particle.png", {.total = 5000,
                                                          .duration = ParticleSettings::endless,
                                                          .rate = 1000,
                                                          .life = {2.5f, 0.5f},
                                                          .angle = {170, 10},
                                                          .speed = {500, 50},
                                                          .gravity = {0, 50},
                                                          .radialAcceleration = {50, 50},
                                                          .positionVariance = {100, 100},
                                                          .startSize = {5, 5},
                                                          .endSize = {20, 5},
                                                          .startColor = opaqueWhite,
                                                          .endColor = opaqueWhite,
                                                          .space = ParticleSpace::relative});
}

void Entities::addPlayerParticle(Node* layer) {
    ParticleSystem* trail = layer->addChild(createBubbleParticle());
    // Nothing is emitted until the flock has made a first stroke of fitting length. By then the
    // rate given at creation has been replaced.
    trail->pauseEmission();
    // The action runs on the trail itself, whose pointer it captures.
    trail->runAction(everyFrame([trail](float) {
        // The particle source doubles as the memory of the last position. It is moved on before
        // the length is tested, so a jump is skipped once and the next stroke is measured from
        // where the flock landed.
        const Vec2 last = std::exchange(trail->settings.sourcePosition, stage::flockPosition());
        const float stroke = last.distanceTo(stage::flockPosition());
        if (stroke < shortestStroke || stroke > longestStroke)
            return trail->pauseEmission();
        // Scaling the rate with the stroke keeps the bubbles about equally dense along the path,
        // whether the flock is slow or fast.
        trail->settings.rate = stroke * bubbleRatePerPixel;
        trail->resumeEmission();
    }));
}

void Entities::addFogParticle(Node* layer) {
    auto* fog = ParticleSystem::create("smoke_white.png", {.total = 30,
                                                           .duration = ParticleSettings::endless,
                                                           .rate = 10,
                                                           .life = 5,
                                                           .angle = {160, 10},
                                                           .speed = {50, 2},
                                                           .positionVariance = {50, 10},
                                                           .startSize = {50, 20},
                                                           .endSize = {100, 50},
                                                           .startColor = drizzle,
                                                           .startColorVariance = {0, 0, 0, 0.15f},
                                                           .endColor = {1, 1, 1, 0},
                                                           .space = ParticleSpace::relative});
    // The source lies at the right end of the stage, and the angle of 160 degrees sends the fog to
    // the left and slightly up.
    fog->setPosition(stage::width, -stage::designHeight / 2);
    fog->setScale(10);
    layer->addChild(fog);
}

void Entities::addRainParticle(Node* layer) {
    // The rain slants, so its source reaches past the right edge.
    const Size screen = visibleSize();
    // At 240 degrees a drop drifts about 0.58 units sideways for each unit it falls, so 0.6 of the
    // height is added to the width. A screen of 1136 by 640 gives (1136 + 384) / 2 = 760.
    const float halfSpan = (screen.width + 0.6f * screen.height) / 2;
    auto* rain = ParticleSystem::create("rainDrop.png", {.total = 50,
                                                         .duration = ParticleSettings::endless,
                                                         .rate = 100,
                                                         .life = 0.7f,
                                                         .angle = 240,
                                                         .speed = {3000, 10},
                                                         .positionVariance = {halfSpan, 10},
                                                         .startSize = {100, 5},
                                                         .endSize = ParticleSettings::sameAsStart,
                                                         .startColor = drizzle,
                                                         .endColor = drizzle});
    // The middle of the source is at halfSpan and it varies by as much to either side, so drops
    // start from x = 0 to twice halfSpan, above the top of the screen.
    rain->setPosition(halfSpan, 1.25f * screen.height);
    layer->addChild(rain);
}

} // namespace torvane
