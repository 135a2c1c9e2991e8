/*
 * Shows a single still picture that can be collected from its first update on and, unlike Coin,
 * sets itself no time limit.
 */
#include "player/pickups/CoinPurse.h"

#include "core/Game.h"

namespace torvane {

void CoinPurse::init(float worth, std::string_view frameName) {
    value = worth;
    setPicture(frameName);
    appear();
}

void CoinPurse::update(float dt) {
    doubleCoinState(2);
    Collectable::update(dt);
}

void CoinPurse::aquisition() {
    cashIn();
    playSound("coin_drop_2");
    powerupAquisitionAnimation();
    aquisitionParticle(goldSparkle);
}

} // namespace torvane
