/*
 * Builds each effect as a node, places it at the given point and hands it to the layer it belongs
 * in, which then owns it. showImpact() and showExplosion() return their node so that the caller
 * can still change it, as showExitWound() does with the sparks.
 */
#include "player/Effects.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "objects/Frames.h"
#include "objects/Stage.h"
#include "ui_kit/BulletParticle.h"
#include "ui_kit/Localized.h"

namespace torvane::effects {

using stage::Layer;

bool isBurstDue() {
    // Below 50 nodes the divisor is 1 and a burst is due whatever the count. At 75 it is 2, and
    // the odd count says no; at 120 it is 3, which divides evenly and says yes.
    const auto crowd = stage::layer(Layer::stuffParticle)->getChildren().size();
    return crowd % (crowd / 50 + 1) == 0;
}

ParticleSystem* showImpact(Vec2 point) {
    Sprite* flare = stage::layer(Layer::stuffOver)->addChild(Sprite::create("flare.png", point));
    flare->runAction(sequence(parallel(scaleTo(0.1f, 0), rotateBy(0.1f, 360)), removeSelf()));

    ParticleSystem* sparks = BulletParticle::create(5, 10, {1, 0.9f, 0.5f, 1}, "ellipse.png");
    sparks->setPosition(point);
    sparks->setScale(3);
    return stage::layer(Layer::stuffParticle)->addChild(sparks);
}

void showExitWound(Vec2 point, float rotation) {
    ParticleSystem* sparks = showImpact(point);
    sparks->settings.speed.value = 500;
    sparks->settings.life.value = 0.5f;
    sparks->settings.duration = 0.5f;
    sparks->setRotation(rotation);
}

void showCritical(Vec2 point) {
    Sprite* word = Sprite::create(localizedPicture("critical"), point);
    // Near zero, so that the word springs up from a point.
    word->setScale(0.01f);
    word->runAction(sequence(easeBounceOut(scaleTo(0.5f, 1)), removeSelf()));
    stage::layer(Layer::stuffOver)->addChild(word);
    playSound("punch");
}

Sprite* showExplosion(std::string_view framePattern, float frameDelay, Vec2 point) {
    return stage::layer(Layer::explosion)->addChild(createOneShot(collectFrames(framePattern), frameDelay, point));
}

} // namespace torvane::effects
