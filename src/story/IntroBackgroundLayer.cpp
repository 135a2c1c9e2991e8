/*
 * Places the plane at its base height plus a share of the camera's, which is first fetched once
 * there is a parent.
 */
#include "story/IntroBackgroundLayer.h"

#include "gameplay/scenery/Scrolling.h"
#include "story/StoryScene.h"

namespace torvane {

void IntroBackgroundLayer::updateHeight() {
    if (!cameraNode)
        cameraNode = dynamic_cast<const StoryScene&>(*getParent()).getCameraNode();
    setPositionY(settings.baseY + cameraNode->getPositionY() * settings.parallaxFactor * parallaxUnit);
}

} // namespace torvane
