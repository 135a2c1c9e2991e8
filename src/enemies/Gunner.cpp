/*
 * Drives three kinds of soldier through one aim-and-fire cycle. init picks the weapon and what a
 * shot does, and act keeps the aim fresh and turns the two that fire level toward the flock. The
 * angle in angleToFlock steers the homing missile and the launcher's picture, while level shots
 * depend on facing alone.
 */
#include "enemies/Gunner.h"

#include "core/Game.h"
#include "enemies/Missile.h"
#include "objects/Motion.h"

#include <array>

namespace torvane {
namespace {

// Indexed by VariationEnum, so both must keep the same order.
constexpr auto breeds = std::to_array<Breed>({
    {"rocketLauncherHoming", e_instantDamage, {Debris::chunks, "bone_particle.png", 5, 10, 100}, "pop"},
    {"straightHuman", e_instantDamage, {Debris::chunks, "bone_particle.png", 5, 10, 100}, "pop"},
    {"diver", e_instantDamage, {Debris::feathers, "bone_particle.png", 3, 10, 100}, "pop"},
});

} // namespace

void Gunner::init(VariationEnum kind, std::string_view movementName) {
    variation = kind;
    define(breeds.at(kind), movementName);
    muzzlePoint = readMark(kind == e_diver ? "body" : "gun", "muzzle");
    looks = {"bodyAnimation"};
    addLoop("bodyAnimation");
    if (kind == e_rocketLauncherHoming)
        arm(mountedGun, [this] { shootMissle(); });
    else
        arm(kind == e_diver ? hiddenTimer : mountedGun, [this] { shootBulletHorizontal(); });
}

void Gunner::update(float dt) {
    if (!game().isMemoryGame)
        Enemy::update(dt);
}

void Gunner::act() {
    aimCock();
    if (variation != e_rocketLauncherHoming)
        FlipTowardPlayer();
}

void Gunner::openFire() {
    startShooting();
    // Aiming comes second so that the rotation lands on whatever picture the weapon shows once the
    // run has started.
    aimCock();
}

void Gunner::aimCock() {
    if (variation != e_straightHuman)
        angleToFlock = aimAngle(offsetToFlock());
    if (variation == e_rocketLauncherHoming)
        weaponPicture().setRotation(mirrorHeading(angleToFlock));
}

void Gunner::FlipTowardPlayer() {
    // With facing at -1 and the flock 50 to the right, the product is -50 and it turns. A flock
    // straight above or below gives 0 and causes no turn.
    if (offsetToFlock().x * facing >= 0)
        return;
    facing = -facing;
    // The picture faces left at scale 1, hence the opposite sign.
    runAction(scaleTo(turnDuration, -facing, 1));
}

void Gunner::shootMissle() {
    Missile::launch(Missile::e_missileHoming, muzzlePosition(), toRadians(angleToFlock));
}

void Gunner::shootBulletHorizontal() {
    fireGun(facing < 0 ? 180 : 0);
}

void Gunner::shootMoreBullet() {
    fireSeries([this] { shootBullet(); });
}

} // namespace torvane
