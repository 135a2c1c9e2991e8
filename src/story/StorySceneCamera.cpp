// How the story's view moves.

#include "story/StoryScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "story/IntroBackgroundLayer.h"

namespace torvane {
namespace {

/// No speed is worked out from a shorter frame.
constexpr float shortestFrame = 0.001f;
/// The farthest plane hardly slides; each nearer one takes one more share of the way that the camera goes.
constexpr float farPlaneShare = 0.02f;
constexpr float cameraSpeedPerShare = -200;

} // namespace

void StoryScene::update(float dt) {
    if (dt < shortestFrame)
        return;
    const float velocity = (cameraNode->getPositionX() - lastCameraX) / dt;
    for (std::size_t plane = 0; plane < layers.size(); ++plane)
        layers[plane]->setSpeed(velocity * (static_cast<float>(plane) + farPlaneShare) / cameraSpeedPerShare);
    lastCameraX = cameraNode->getPositionX();
}

IntervalPtr StoryScene::openOnVillage() {
    return sequence(targeted(overlay, sequence(fadeOut(4 * timeFactor), hide())), delay(timeFactor),
                    easeSineInOut(moveCameraTo(8 * timeFactor, {0, -2 * visibleSize().height})));
}

IntervalPtr StoryScene::moveCameraTo(float duration, Vec2 target) {
    return targeted(cameraNode, moveBy(duration, cameraNode->getPosition() - target));
}

IntervalPtr StoryScene::zoomIn(float duration, Vec2 focus, float factor) {
    outerScenePosition = outerScene->getPosition();
    const Vec2 centring = (visibleSize().center() - focus) * factor;
    return targeted(outerScene, parallel(scaleBy(duration, factor), moveBy(duration, centring)));
}

IntervalPtr StoryScene::zoomOut(float duration) {
    return targeted(outerScene, easeSineInOut(parallel(scaleTo(duration, 1), moveTo(duration, outerScenePosition))));
}

} // namespace torvane
