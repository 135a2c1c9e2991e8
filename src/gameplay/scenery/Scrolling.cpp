/*
 * Ties the movement of scenery to the game's scroll factor. Pieces moved by hand multiply by it in
 * each call, while actions are wrapped in a speed action that a second action keeps up to date.
 */
#include "gameplay/scenery/Scrolling.h"

#include "core/Game.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "objects/Motion.h"
#include "objects/Stage.h"

namespace torvane {
namespace {

float scaledWidth(const Node& node) {
    return node.getContentSize().width * node.getScaleX();
}

} // namespace

void scrollLeft(Node& node, float speed, float dt) {
    node.setPositionX(node.getPositionX() - dt * speed * game().scrollSpeedFactor * speedUnit);
}

void runAtScrollSpeed(Node& node, const ActionPtr& action) {
    const Ref<SpeedAction> paced = atSpeed(action, game().scrollSpeedFactor);
    node.runAction(paced);
    // Copying the factor every frame lets a change take effect in the middle of the action.
    node.runAction(everyFrame([paced](float) { paced->setSpeed(game().scrollSpeedFactor); }));
}

float enteringX(const Node& piece) {
    return visibleSize().width + scaledWidth(piece) / 2;
}

void driftLeft(Node& piece, float speed, float dt) {
    scrollLeft(piece, speed, dt);
    // The sum is the right edge: a piece 200 wide with its anchor in the middle goes once x is
    // below -100.
    if (piece.getPositionX() + scaledWidth(piece) * (1 - piece.getAnchorPoint().x) < 0)
        piece.removeFromParent();
}

IntervalPtr spawnEvery(const float& interval, std::function<void()> spawn) {
    // The interval is held by reference, so the caller's variable must outlive the action. Time
    // beyond the interval is dropped, so a long frame spawns once.
    return everyFrame([&interval, spawn = std::move(spawn), waited = 0.0f](float dt) mutable {
        waited += dt;
        if (waited >= interval) {
            waited = 0;
            spawn();
        }
    });
}

Node* findFlock(WeakRef<Node>& known, const Node* gameLayer) {
    // The search is repeated until it succeeds, and again if the remembered flock is gone.
    if (!known && gameLayer)
        known = gameLayer->getChildByName(stage::flockName);
    return known;
}

} // namespace torvane
