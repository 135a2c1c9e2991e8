/*
 * Keeps a skeleton in a stage layer as the streak of a shot; each fire() shows, moves and turns it
 * and replays its animation.
 */
#include "player/birds/Tracer.h"

#include "objects/Stage.h"
#include "player/PowerUpFactors.h"

namespace torvane {

void Tracer::init() {
    SkeletonNode::init("sniper_shot", 0.2f);
    stage::layer(stage::Layer::stuffSpine)->addChild(this, "shotFire");
}

void Tracer::fire(std::string_view animation, Vec2 muzzleOnStage, float angle) {
    setVisible(true);
    setPosition(muzzleOnStage);
    setScale(superScale());
    getBone("bulletDirection").setRotation(toDegrees(angle));
    // A time factor of 2 plays the streak at half speed.
    play(0, animation).setTimeScale(1 / timeFactor());
    applyAnimations();
}

} // namespace torvane
