// What the game state needs of the game objects. No other file of this folder includes theirs.

#include "core/GameManager.h"

#include "engine/scene/Node.h"
#include "objects/GameContactListener.h"
#include "objects/Noise.h"
#include "objects/ShakeAction.h"
#include "objects/Stage.h"

#include <box2d/b2_world.h>

namespace torvane {

namespace {

constexpr int screenShakeTag = 6413;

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
    // The HUD rides on the layer, so the opposite shake holds it still.
    if (Node* hud = stage::hud(); hud && !shakeHud)
        hud->runAction(shake->negativeClone());
}

} // namespace torvane
