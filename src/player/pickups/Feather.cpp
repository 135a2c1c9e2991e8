/*
 * Shakes the feather without end and announces its pickup by an event.
 */
#include "player/pickups/Feather.h"

#include "core/Events.h"
#include "engine/actions/Actions.h"

namespace torvane {

void Feather::initAnimation() {
    setPicture("fuel_big.png");
    const IntervalPtr wiggle = sequence(rotateBy(0.06f, -20), rotateBy(0.06f, 20));
    // The turns add up to nothing (10, twice -20 and 20, then -10), so no round leaves it tilted.
    runAction(forever(sequence(delay(1), rotateBy(0.03f, 10), repeat(wiggle, 2), rotateBy(0.03f, -10))));
}

void Feather::aquisition() {
    dispatch(events::addFeather);
    powerupAquisitionAnimation();
    aquisitionParticle(goldSparkle);
}

} // namespace torvane
