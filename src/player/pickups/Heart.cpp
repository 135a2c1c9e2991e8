/*
 * Answers the pickup of a heart with a healing request, the shared swell and fade, and green
 * sparks.
 */
#include "player/pickups/Heart.h"

#include "player/FlockEvents.h"

namespace torvane {

void Heart::aquisition() {
    dispatch(events::healTookans, {.kind = HealRequest::fromHeart, .amount = 0.3f, .strength = 3});
    powerupAquisitionAnimation();
    aquisitionParticle({0, 1, 0, 1});
}

} // namespace torvane
