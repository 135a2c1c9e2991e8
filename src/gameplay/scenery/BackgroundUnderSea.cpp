// The scenery under the sea: rocks and wrecks drifting past, and rays of light from above.

#include "gameplay/scenery/Background.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "gameplay/scenery/BackgroundLayer.h"

namespace torvane {
namespace {

constexpr int lightRayCount = 10;
/// The rays fan out from a point this far above the screen.
constexpr float lightSourceHeight = 800;

/// A whole number of steps, from `low` to `high` of them.
float randomSteps(float step, int low, int high) {
    // Both ends can be drawn: a step of 2 from -10 to 10 gives the 21 even numbers from -20 to 20.
    return step * static_cast<float>(randomInt(low, high));
}

// Uses the same pictures as the near bed, at half its speed and parallax and twice its height, so
// that it reads as farther off. Its spots come from a shape file of its own, and it has no
// geysers.
BackgroundLayer* createFarBed() {
    BackgroundLayer* bed = BackgroundLayer::create({.tilePattern = "undersea_near_%d.png",
                                                    .speed = 0.5f,
                                                    .baseY = 691.2f,
                                                    .parallaxFactor = 0.2f,
                                                    .scale = 2.1f,
                                                    .physicsPlist = "level4_background_far_physicseditor.plist",
                                                    .bodyPattern = "undersea_near_%d",
                                                    .frontItems = {BackgroundItemProperties::blanks(2),
                                                                   {"undersea_rock_0.png", "rock0", 2, 1.2f},
                                                                   {"undersea_rock_1.png", "rock1", 2, 1.2f}},
                                                    .backItems = {BackgroundItemProperties::blanks(1),
                                                                  {"undersea_rock_0.png", "rock0", 2},
                                                                  {"undersea_rock_1.png", "rock1", 2}}});
    // Darkens the bed to set it apart from the near one, which shows the same pictures. The tiles
    // exist by now, as create has run init.
    bed->tintTiles({200, 200, 200});
    return bed;
}

// The choice of shape file matters beyond the spots: together with the zone it is what makes the
// strip add geysers. The wrecks appear only in this bed.
BackgroundLayer* createNearBed() {
    return BackgroundLayer::create({.tilePattern = "undersea_near_%d.png",
                                    .speed = 1,
                                    .baseY = 345.6f,
                                    .parallaxFactor = 0.4f,
                                    .scale = 2.1f,
                                    .physicsPlist = BackgroundLayer::geyserPlist,
                                    .bodyPattern = "undersea_near_%d",
                                    .frontItems = {BackgroundItemProperties::blanks(2),
                                                   {"shipwreck.png", "ship", 2},
                                                   {"subwreck.png", "sub", 2},
                                                   {"undersea_rock_0.png", "rock0", 2},
                                                   {"undersea_rock_1.png", "rock1", 2}},
                                    .backItems = {BackgroundItemProperties::blanks(1),
                                                  {"shipwreck.png", "ship", 1},
                                                  {"subwreck.png", "sub", 1},
                                                  {"undersea_rock_0.png", "rock0", 6, 0.8f},
                                                  {"undersea_rock_1.png", "rock1", 6, 0.8f}}});
}

} // namespace

// The order of adding is the order of drawing. The rays come between the two beds, so they shine
// over the far one and are covered by the near one.
void Background::addUnderSeaLayers() {
    const Size screen = visibleSize();
    addChild(Sprite::create("undersea_back.png", screen.center()))->setContentSize(screen);
    addChild(createFarBed());
    for (int ray = 0; ray < lightRayCount; ++ray)
        addLightRay();
    addChild(createNearBed());

    // Added last, so that it dims everything behind it in the lowest 30 percent of the screen.
    Sprite* shadow = addChild(Sprite::create("shadow.png"));
    shadow->setColor(colors::gray);
    shadow->setOpacity(100);
    shadow->setAnchorPoint(0, 0);
    shadow->setContentSize({screen.width, 0.3f * screen.height});
}

void Background::addLightRay() {
    Sprite* ray = addChild(Sprite::create("lightRay.png"));
    // The ray hangs from its top end, so changing the skew swings its lower part while the source
    // stays put.
    ray->setAnchorPoint(0.5f, 1);
    ray->setPosition(visibleSize().width / 3 + randomSteps(2, -10, 10), visibleSize().height + lightSourceHeight);
    // The width varies from 1 to 2 in tenths; the length is the same for all rays.
    ray->setScale(1 + randomSteps(0.1f, 0, 10), 1.5f);
    // Runs from 0 to 100 in tens. A ray that draws 0 stays invisible, as its glimmer rises to 0 as
    // well.
    const int brightness = 10 * randomInt(0, 10);
    // The step is negative, so the slant lies between 13.5 and -45, mostly to one side.
    const float slant = randomSteps(-4.5f, -3, 10);
    // From 1.5 to 3 seconds, drawn for each ray, so that the rays do not all pulse together.
    const float duration = randomSteps(0.3f, 5, 10);
    const float sweep = randomSteps(2, 5, 10);
    ray->setOpacity(brightness);
    ray->setSkew({slant, 0});

    // The two halves add up to the length of the sweep, so the ray is dark when the sweep ends and
    // the quick swing back goes unseen. A ray with a slant of -9 and a sweep of 10 moves to 1 and
    // then returns to -9 in a tenth of a second.
    const auto glimmer = sequence(fadeTo(duration / 2, brightness), fadeOut(duration / 2));
    ray->runAction(forever(sequence(parallel(skewTo(duration, slant + sweep, 0), glimmer), skewTo(0.1f, slant, 0))));
}

} // namespace torvane
