#include "ui_kit/BlackSpotlight.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace torvane {
namespace {

constexpr float openScale = 15;

/// Blacks out the screen on one side of the hole's picture.
struct Band {
    std::string_view name;
    Vec2 side;
};

constexpr Band bands[] = {
    {"blackLeft", {-1, 0}}, {"blackRight", {1, 0}}, {"blackTop", {0, 1}}, {"blackBottom", {0, -1}}};

} // namespace

BlackSpotlight* BlackSpotlight::create(float duration, float delay, bool opening) {
    return make<BlackSpotlight>(duration, delay, opening);
}

void BlackSpotlight::init(float duration, float wait, bool opening) {
    Sprite* hole = addChild(Sprite::create("spotlight.png"), "spotlight");
    hole->setScale(opening ? 0 : openScale);
    // Wide open it shows nothing, but would still be blended over the whole screen.
    hole->runAction(opening ? sequence(delay(wait), scaleTo(duration, openScale), hide())
                            : sequence(delay(wait), scaleTo(duration, 0)));

    for (const auto& [bandName, side] : bands) {
        Sprite* band = addChild(Sprite::create("solid.png"), bandName);
        band->setColor(colors::black);
        band->setAnchorPoint((Vec2{1, 1} - side) / 2);
        // A band is centred on the hole, so it takes two screens to reach the far corner from a hole at the edge.
        band->setScale(2 * visibleSize().width);
    }
    scheduleUpdate();
}

void BlackSpotlight::onEnter() {
    // A new scene is drawn once before its first update.
    placeBands();
}

void BlackSpotlight::update(float /*dt*/) {
    placeBands();
}

void BlackSpotlight::placeBands() {
    const Node* hole = getChildByName("spotlight");
    if (!hole)
        return;
    const Vec2 reach = hole->getContentSize().center() * hole->getScale();
    for (const auto& [bandName, side] : bands)
        getChildByName(bandName)->setPosition(hole->getPosition() + Vec2{side.x * reach.x, side.y * reach.y});
}

} // namespace torvane
