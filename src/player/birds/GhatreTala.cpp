/*
 * Fires a rifle beam whose angle changes with each shot, and draws a tracer as the shot starts.
 */
#include "player/birds/GhatreTala.h"

#include "core/Game.h"
#include "player/Bullet.h"
#include "player/birds/Tracer.h"

namespace torvane {
namespace {

constexpr float beamHalfWidth = 30;
constexpr float sweepLimit = 0.02f;

} // namespace

void GhatreTala::init() {
    initGunner("ghatreTala");
}

// Replaces the base method without calling it, so no round is taken from the magazine.
void GhatreTala::onShotStarted() {
    if (!shotFire)
        shotFire = Tracer::create();
    skeleton->applyAnimations();
    shotFire->fire("shot_rifleman", muzzleOnStage(), sweepAngle);

    // Beyond the limit the step turns round. From 0 the angle goes to 0.03, back to 0, to -0.03
    // and to 0 again.
    if (std::abs(sweepAngle) > sweepLimit)
        sweepStep = -sweepStep;
    sweepAngle += sweepStep;
}

void GhatreTala::createBullet() {
    Bullet::createWithRayCast(muzzleOnStage(), beamHalfWidth, sweepAngle, getDamage(), critChance, "e_playerBullet");
    playSound("sniper_shot");
}

} // namespace torvane
