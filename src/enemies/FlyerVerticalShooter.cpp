/*
 * Fires volleys straight up or down while the flock is in a column on the side that the crow
 * shoots at. Each act refreshes the sighting, and a new sighting tries to start a run if volleys
 * are left.
 */
#include "enemies/FlyerVerticalShooter.h"

#include "engine/files/Value.h"
#include "objects/Stage.h"

namespace torvane {
namespace {

constexpr float sightHalfWidth = 200;

} // namespace

void FlyerVerticalShooter::init(VariationEnum kind, std::string_view movementName) {
    const bool shootsUp = kind == e_upShooterCrow;
    direction = shootsUp ? 1 : -1;
    defineCrow(shootsUp ? "upShooterCrow" : "downShooterCrow", movementName, direction * 90);
    magazine = entry("properties")["magazineSize"].asInt();
}

void FlyerVerticalShooter::checkPlayerPosition() {
    const Vec2 toFlock = stage::flockPosition() - convertToWorldSpace({});
    const bool wasInSight = flockInSight;
    flockInSight = std::abs(toFlock.x) <= sightHalfWidth && toFlock.y * direction >= 0;
    // shoot tests the new sighting itself, so only the step from unseen to seen starts a run here.
    if (!wasInSight)
        shoot();
}

void FlyerVerticalShooter::shoot() {
    if (isShooting && flockInSight && magazine > 0)
        startShooting();
}

bool FlyerVerticalShooter::finishShot() {
    // The volley is counted before the sight test, so one fired as the flock slips away is still
    // spent.
    return --magazine > 0 && flockInSight;
}

} // namespace torvane
