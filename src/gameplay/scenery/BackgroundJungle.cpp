// The jungle's scenery: a fixed sky behind trees and ground that scroll in layers at their own depths.

#include "gameplay/scenery/Background.h"

#include "engine/scene/Director.h"
#include "gameplay/scenery/BackgroundLayer.h"
#include "objects/Stage.h"

namespace torvane {

// Children are added from back to front, so the sky ends up behind the three strips. The order of
// these calls is the order of drawing.
void Background::addJungleLayers() {
    const Size screen = visibleSize();
    // A screen of the design height gives 1, which sets the two near strips at 1296 and 106. At
    // 1.25 they stand at 1620 and 70, so the opening between them grows with the screen.
    const float tallness = screen.height / stage::designHeight;

    Sprite* sky = addChild(Sprite::create("sky_fixed.png", screen.center()));
    // Only the width decides the scale, so the height follows from the picture's own proportions.
    sky->setScale(screen.width / sky->getContentSize().width);
    addChild(BackgroundLayer::create({.tilePattern = "trees_far_%d.png",
                                      .tileCount = 3,
                                      .speed = 0.5f,
                                      .baseY = 864,
                                      .parallaxFactor = 0.3f,
                                      .scale = 2.1f}));
    addChild(BackgroundLayer::create({.tilePattern = "sky_near_%d.png",
                                      .tileCount = 6,
                                      .speed = 4,
                                      .baseY = 1296 * tallness,
                                      .parallaxFactor = 0.8f,
                                      .scale = 1.05f}));
    // The pattern has no number to fill in, so the three tiles share one picture.
    addChild(BackgroundLayer::create({.tilePattern = "ground_buttom.png",
                                      .tileCount = 3,
                                      .speed = 4,
                                      .baseY = 250 - 144 * tallness,
                                      .parallaxFactor = 0.8f,
                                      .scale = 1.05f}));
}

} // namespace torvane
