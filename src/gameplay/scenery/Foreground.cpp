/*
 * Picks the scenery for the current zone and adds the HUD after it. A fence is driven by two kinds
 * of action: a counter on this node decides when it sets off, and actions on the fence itself
 * carry it left and fit its height to the flock. The last step of a sweep takes the fence out of
 * the tree, which is what lets the counter send it again.
 */
#include "gameplay/scenery/Foreground.h"

#include "core/Game.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "gameplay/hud/HUD.h"
#include "gameplay/scenery/BackgroundLayer.h"
#include "gameplay/scenery/Scrolling.h"
#include "objects/Motion.h"
#include "objects/Stage.h"

namespace torvane {
namespace {

constexpr float sweepDuration = 3;

float drawLongDelay() {
    return randomFloat(7, 15);
}

Sprite* createLavaFence(float scaleY) {
    Sprite* fence = Sprite::create("lava_fence.png");
    fence->setScale(2, scaleY);
    // The anchor is on the lower edge, so a negative scaleY flips the fence about that edge and it
    // hangs down from its base.
    fence->setAnchorPoint(0.5f, 0);
    return fence;
}

} // namespace

void Foreground::init() {
    switch (game().currentZone) {
    case e_meadowZone:
        addMeadowForeground();
        break;
    case e_underSeaZone:
        addUnderseaForeground();
        break;
    case e_bossRushZone:
        addLavaForeground();
        break;
    default:
        break;
    }
    addChild(HUD::create(), stage::hudName);
}

void Foreground::addMeadowForeground() {
    meadowFence = Sprite::create("foreground_fence.png");
    meadowFence->setScale(4);
    addFence(addChild(Node::create(), "level1ForegroundNode"), meadowFence,
             {.baseY = visibleSize().height / 2 - 350, .parallax = 1, .drawDelay = drawLongDelay});
}

void Foreground::addUnderseaForeground() {
    addChild(BackgroundLayer::create(
        {.tilePattern = "undersea_front_%d.png", .speed = 4, .baseY = 230.4f, .parallaxFactor = 1.2f, .scale = 2.1f}));
}

void Foreground::addLavaForeground() {
    lavaFence = createLavaFence(2);
    lavaFenceUp = createLavaFence(-2);
    Node* holder = addChild(Node::create(), "lavaForeground");
    addLavaFence(holder);
    addLavaFenceUp(holder);
}

void Foreground::addLavaFence(Node* holder) {
    addFence(holder, lavaFence,
             {.baseY = visibleSize().height / 2 - 818, .parallax = 0.5f, .drawDelay = drawLongDelay});
}

void Foreground::addLavaFenceUp(Node* holder) {
    addFence(holder, lavaFenceUp,
             {.baseY = visibleSize().height + 768, .parallax = 0.5f, .extraWait = 5, .drawDelay = [] { return 4.0f; }});
}

void Foreground::addFence(Node* holder, Sprite* fence, const Sweep& sweep) {
    // The sweep is captured by copy, since the callers pass temporaries. With an extraWait of 5
    // the count starts at -5, so the initial delay of 1 would take 6 seconds; by then the lower
    // lava fence has set off and drawn 7 to 15 instead.
    runAction(everyFrame([this, holder, fence, sweep, waited = -sweep.extraWait](float dt) mutable {
        waited += dt;
        // Time also counts during a sweep. If the delay runs out while the fence is still
        // crossing, the next sweep starts as soon as it has left the tree.
        if (waited < nextFenceDelay || fence->getParent())
            return;
        waited = 0;
        nextFenceDelay = sweep.drawDelay();
        startSweep(holder->addChild(fence), sweep);
    }));
}

void Foreground::startSweep(Sprite* fence, const Sweep& sweep) {
    fence->setPosition(enteringX(*fence), sweep.baseY);
    fence->runAction(everyFrame([this, fence, baseY = sweep.baseY, parallax = sweep.parallax](float) {
        // Without a flock the fence stays at the height it has.
        if (const Node* flock = findFlock(player, getParent()))
            fence->setPositionY(baseY - parallax * flock->getPositionY());
    }));
    // On a screen 1000 wide, a fence 200 wide goes from x = 1100 to -100, just out of sight at
    // both ends.
    const float distance = visibleSize().width + fence->getBoundingBox().width;
    runAtScrollSpeed(*fence, sequence(moveBy(sweepDuration, {-distance, 0}), removeSelf()));
}

} // namespace torvane
