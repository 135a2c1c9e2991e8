/*
 * Spins a coin that can be collected after a short wait and removes itself when its time is up.
 */
#include "player/pickups/Coin.h"

#include "engine/actions/Actions.h"

namespace torvane {

void Coin::init(float worth, std::string_view framePattern, bool pops) {
    value = worth;
    loopFrames(framePattern);
    appear(pops);
    // Of the 10 seconds it lies still for 8, blinks 3 times in the ninth and 6 times in the tenth,
    // then goes.
    runAction(sequence(delay(lifeTime * 0.8f), blink(lifeTime * 0.1f, 3), blink(lifeTime * 0.1f, 6), removeSelf()));
}

void Coin::update(float dt) {
    doubleCoinState(1.4f);
    elapsed += dt;
    if (elapsed > attractionDelay)
        Collectable::update(dt);
}

void Coin::aquisition() {
    cashIn();
    // Stops all running actions, the timed removal among them, so the farewell is not cut short.
    aquisitionAnimation();
    aquisitionParticle(goldSparkle);
}

} // namespace torvane
