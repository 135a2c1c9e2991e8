/*
 * Fires an instant shot that pierces a row of enemies. shootAnimation() first lets createBullet()
 * choose the angle and deal the damage, then turns the gun and the tracer to that angle and plays
 * the shot. When the animation ends, refireAction either begins the next shot or makes the bird
 * ready.
 */
#include "player/birds/SorkheSavar.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "player/Beam.h"
#include "player/Bullet.h"
#include "player/Effects.h"
#include "player/birds/SniperAim.h"
#include "player/birds/Tracer.h"

namespace torvane {
namespace {

constexpr int rifleTrack = 1;
/// The rotation of the bone "gun" at which the barrel is level.
constexpr float levelGunDegrees = 299.35f;
constexpr float beamHalfWidth = 20;
/// A shield stops a bullet as well as this many enemies.
constexpr float shieldThickness = 6;

} // namespace

void SorkheSavar::init() {
    initBird("sorkheSavar", "aim");
    initializeShooting();
}

void SorkheSavar::initializeShooting() {
    refireAction = after(0, [this] {
        if (isFiring)
            shootAnimation();
        else
            isReadyToFire = true;
    });
    skeleton->setCompleteListener([this](int track) {
        if (track != rifleTrack)
            return;
        // Only shootAnimation() plays this track, and it makes the tracer first, so there is one
        // to hide here.
        shotFire->setVisible(false);
        // A clone is run each time, which leaves the original untouched for the next shot.
        runAction(refireAction->clone());
    });
}

void SorkheSavar::shoot() {
    if (pullTrigger())
        shootAnimation();
}

bool SorkheSavar::ShouldCollide(const b2Fixture* fixture) {
    return fixture && collision::playerBullet.meets(PhysicsBody::filterOf(fixture));
}

void SorkheSavar::shootAnimation() {
    if (!shotFire)
        shotFire = Tracer::create();
    // Must come before the bones are turned, since it sets aimAngle. A parked bird deals no damage
    // and keeps its last angle.
    if (isFlying)
        createBullet();

    // The animations are applied before the two bones are turned by hand, as they could overwrite
    // those rotations. The muzzle is read after that, so the tracer starts from the aimed gun.
    skeleton->applyAnimations();
    skeleton->getBone("recoil_angle_bone").setRotation(toDegrees(aimAngle));
    skeleton->getBone("gun").setRotation(toDegrees(aimAngle) + levelGunDegrees);
    shotFire->fire("shot", muzzleOnStage(), aimAngle);
    setAnimationWithAttackSpeed(rifleTrack, "shoot");
}

void SorkheSavar::createBullet() {
    playSound("sniper_shot");
    const Vec2 origin = skeleton->boneToWorld("shootBase");
    aimAngle = findMostCrowdedAngle(origin, ShouldCollide);
    const Beam beam = Beam::cast(origin, aimAngle, beamHalfWidth, ShouldCollide);

    for (const Beam::Hit& exit : beam.exits)
        effects::showExitWound(exit.point, 180 - toDegrees(aimAngle));

    float penetrationLeft = damagePenalty;
    for (const Beam::Hit& entry : beam.entries) {
        const bool isCritical = Bullet::rollCritical(critChance);
        // An entry without a victim uses up no penetration.
        if (penetrationLeft < 1 || !entry.victim)
            continue;
        entry.strike(getDamage(), isCritical);
        // Spent in the order of beam.entries. With a damagePenalty of 8 a shield leaves 2, two
        // enemies then leave 0, and the rest are spared. A remainder of 1 is enough to strike a
        // shield, but nothing after it.
        penetrationLeft -= entry.victim->isShield() ? shieldThickness : 1;
    }
}

} // namespace torvane
