/*
 * Builds a zone's lock sign from sprites and, on request, plays the scene that opens the zone. The
 * star count and the padlock are children of `sign`, so `init` has to create that node before it
 * calls `addStarCount` and `addPadlock`. The opening is one sequence on the node itself, which
 * moves the parts in turn, calls `openZone` on the way and finally removes the node with all its
 * children.
 */
#include "menus/ZoneLockNode.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "menus/MainScene.h"
#include "ui_kit/Localized.h"

namespace torvane {
namespace {

constexpr Vec2 starPosition{40, -85};
constexpr float starScale = 0.5f;
constexpr ByLanguage<float> gapUnderStar{10, 0};
constexpr float swell = 1.5f;

// The new state is stored before the map is looked up, so the zone counts as open even when no map
// is running.
void openZone(int zone) {
    saved().zoneUnlockStat[zone].store(e_zoneOpen);
    MainScene* map = MainScene::running();
    if (!map)
        return;
    if (zone == e_memoryZone)
        map->showMiniGameLevelTutorial();
    else
        map->setAllElementsEnabled(true);
}

} // namespace

void ZoneLockNode::init(int zone, bool animate) {
    sign = addChild(Node::create());
    sign->addChild(Sprite::create("zone_lock_panel.png", {0, 20}))->setAnchorPoint(0.5f, 1);
    nail = addChild(Sprite::create("zone_lock_nail.png", {-2, 5}));
    addStarCount(zone);
    addPadlock();
    if (animate)
        springOpen(zone);
}

void ZoneLockNode::addStarCount(int zone) {
    Sprite* star = sign->addChild(Sprite::create("level_button_star.png", starPosition));
    star->setScale(starScale);
    const std::string count = std::to_string(saved().stars) + "/" + std::to_string(game().zoneUnlockStars.at(zone));
    // The content size ignores the scale, hence the factor. A star 60 high shown at 0.5 reaches 15
    // below its centre; with a gap of 10 the text's top lies at -85 - 25 = -110.
    const Vec2 top = starPosition - Vec2{0, starScale * star->getContentSize().height / 2 + gapUnderStar.current()};
    sign->addChild(localizedLabel(count, {25, 45}, colors::panelText, top))->setAnchorPoint(0.5f, 1);
}

void ZoneLockNode::addPadlock() {
    padlock = sign->addChild(Node::create());
    padlock->setScale(0.9f);
    padlock->setPosition(-45, -95);
    shackle = padlock->addChild(Sprite::create("zone_lock_latch.png", {-15, 3}));
    shackle->setAnchorPoint(0.2f, 0.2f);
    padlock->addChild(Sprite::create("zone_lock_body.png", {0, 20}))->setAnchorPoint(0.5f, 1);
}

void ZoneLockNode::springOpen(int zone) {
    // The second factor undoes the first: the padlock goes from 0.9 to 1.35 and back to 0.9.
    const auto throb = sequence(easeSineIn(scaleBy(0.5f, swell)), easeSineOut(scaleBy(1, 1 / swell)));
    const auto fall = easeCubicIn(moveBy(2, {0, -visibleSize().height}));
    // The zone opens after 1.5 + 1.5 + 0.25 + 1 + 1 = 5.25 seconds, before the sign starts its
    // fall of 2 seconds.
    runAction(sequence(delay(1.5f), targeted(padlock, throb), delay(0.25f),
                       targeted(shackle, easeBounceOut(rotateBy(1, -160))),
                       targeted(nail, easeSineIn(easeElasticOut(scaleBy(1, swell)))), call([zone] { openZone(zone); }),
                       parallel(targeted(sign, fall), targeted(nail, fadeOut(1))), removeSelf()));
}

} // namespace torvane
