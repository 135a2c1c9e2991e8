/*
 * Keeps a treasure's size in step with the double-coin state and books its worth.
 */
#include "player/pickups/Treasure.h"

#include "core/Events.h"
#include "core/Game.h"

namespace torvane {

void Treasure::doubleCoinState(float doubledScale) {
    // Acting at a change alone leaves the scale untouched between changes.
    if (isDoubleCoinShown == game().isDoubleCoinActive)
        return;
    isDoubleCoinShown = game().isDoubleCoinActive;
    setScale(isDoubleCoinShown ? doubledScale : 1);
}

void Treasure::cashIn() {
    game().levelCoins = static_cast<int>(static_cast<float>(game().levelCoins) + value);
    dispatch(events::addCoin, value);
}

} // namespace torvane
