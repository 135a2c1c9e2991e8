/*
 * Picks the set of layers for the current zone, once, and then asks for updates every frame; an
 * unlisted zone gets no layers. Also holds the shared motion of pieces that stand on a surface.
 */
#include "gameplay/scenery/Background.h"

#include "core/Game.h"
#include "engine/scene/Director.h"
#include "gameplay/scenery/Scrolling.h"
#include "objects/Motion.h"
#include "objects/Stage.h"

namespace torvane {
namespace {

/// How far below the horizon the nearest edge of a surface lies.
constexpr float surfaceDepth = 1050;

} // namespace

void Background::init() {
    switch (game().currentZone) {
    case e_meadowZone:
        addMeadowLayers();
        break;
    case e_jungleZone:
        addJungleLayers();
        break;
    case e_seaZone:
        addSeaLayers();
        break;
    case e_underSeaZone:
        addUnderSeaLayers();
        break;
    case e_bossRushZone:
        addLavaLayers();
        break;
    default:
        break;
    }
    scheduleUpdate();
}

void Background::driftOnSurface(Node* piece, float speed, float nearness, float parallax) {
    const float sinking = screenFactor() * surfaceDepth * parallax * nearness;
    // The height is worked out afresh each frame from the one the piece had at this call, so
    // nothing adds up over time, but the piece must be placed beforehand. Without a flock it keeps
    // its last height.
    piece->runAction(everyFrame([this, piece, speed, sinking, restY = piece->getPositionY()](float dt) {
        driftLeft(*piece, speed, dt);
        if (const Node* flock = findPlayer())
            piece->setPositionY(restY - flock->getPositionY() * sinking);
    }));
}

float Background::screenFactor() {
    return 0.63f * visibleSize().height / stage::designHeight;
}

Node* Background::findPlayer() {
    return findFlock(player, getParent());
}

} // namespace torvane
