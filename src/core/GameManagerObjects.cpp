// What the game state needs of the game objects. No other file of this folder includes theirs.

#include "core/GameManager.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "objects/GameContactListener.h"
#include "objects/Noise.h"
#include "objects/ShakeAction.h"
#include "objects/Stage.h"

#include <box2d/b2_world.h>

#include <algorithm>

namespace torvane {

namespace {

constexpr int screenShakeTag = 6413;

/// The scenery ends at the screen's edges. It swells about the middle by as much as a shake can uncover.
void coverEdges(Node* scenery, float duration, float magnitude) {
    const auto swell = [scenery, magnitude](float progress) {
        const Vec2 middle = visibleSize().center();
        const float zoom = 1 + ShakeAction::strengthAt(progress) * magnitude / std::min(middle.x, middle.y);
        scenery->setAdditionalTransform(Transform::translation(middle * (1 - zoom)) * Transform::scaling(zoom, zoom));
    };
    scenery->runAction(tween(duration, 0, 1, swell));
}

} // namespace

void GameManager::prepareObjectWorld() {
    forgetNoise();
    physicsWorld = std::make_unique<b2World>(b2Vec2(0, 0));
    physicsWorld->SetAllowSleeping(false);
    contactListener = std::make_unique<GameContactListener>();
    physicsWorld->SetContactListener(contactListener.get());
}

void GameManager::screenShake(float duration, float speed, float magnitude, bool shakeHud) {
    Node* layer = stage::gameLayer();
    if (!layer || layer->getActionByTag(screenShakeTag))
        return;

    const auto shake = ShakeAction::create(duration, speed, magnitude);
    layer->runAction(shake, screenShakeTag);
    if (Node* scenery = stage::background())
        coverEdges(scenery, duration, magnitude);
    // The HUD rides on the layer, so the opposite shake holds it still.
    if (Node* hud = stage::hud(); hud && !shakeHud)
        hud->runAction(shake->negativeClone());
}

} // namespace torvane
