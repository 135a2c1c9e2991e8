/*
 * Dresses a sprite as one kind of decoration; the windmill alone gets a moving part, a vane that
 * turns forever.
 */
#include "gameplay/scenery/BackgroundItem.h"

#include "engine/actions/Actions.h"

namespace torvane {
namespace {

constexpr Vec2 windmillHub{180, 320};
constexpr float secondsPerVaneTurn = 10;

} // namespace

void BackgroundItem::init(const BackgroundItemProperties& properties) {
    setPicture(properties.frameName);
    if (properties.frameName == "windmill_body.png") {
        Sprite* vane = addChild(Sprite::create("windmill_vane.png", windmillHub));
        vane->runAction(forever(rotateBy(secondsPerVaneTurn, 360)));
    }
    // Anchored at the middle of its foot, so it stands on its position and scales upwards from
    // there.
    setAnchorPoint(0.5f, 0);
    baseScale = properties.scale;
    setScale(baseScale);
    setName(properties.name);
}

} // namespace torvane
