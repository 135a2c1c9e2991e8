/*
 * Makes shop icons, and splits a video's reward into two steps: one draws a bundle for the caller
 * to keep, the other grants it.
 */
#include "shop/Goods.h"

#include "core/Game.h"
#include "engine/scene/Sprite.h"
#include "menus/Rewards.h"
#include "player/pickups/PowerUp.h"

namespace torvane {
namespace {

constexpr int firstVideoCoins = 2000;

} // namespace

Sprite* ShopPowerUp::makeIcon(float scale, float tilt) const {
    Sprite* icon = Sprite::create(PowerUp::pictureOf(code));
    icon->setScale(scale);
    icon->setRotation(tilt);
    return icon;
}

ItemValue drawVideoBundle() {
    return drawRewardBundle(scaledByProgress(firstVideoCoins));
}

void payVideoBundle(const ItemValue& bundle) {
    grantBundle(bundle);
    // A bundle of power-ups alone leaves the video earnings as they are.
    if (bundle.coins != 0)
        saved().adRewardCoins.add(bundle.coins);
}

} // namespace torvane
