/*
 * Draws a reward from a base of 2000 coins scaled by progress, and pays such a bundle into the
 * save as a separate step.
 */
#include "shop/VideoBundle.h"

#include "core/Game.h"
#include "menus/Rewards.h"

namespace torvane {
namespace {

constexpr int firstVideoCoins = 2000;

} // namespace

ItemValue drawVideoBundle() {
    return drawRewardBundle(scaledByProgress(firstVideoCoins));
}

void payVideoBundle(const ItemValue& bundle) {
    if (bundle.coins != 0) {
        saved().coins.add(bundle.coins);
        saved().adRewardCoins.add(bundle.coins);
    }
    grantPowerUps(bundle);
}

} // namespace torvane
