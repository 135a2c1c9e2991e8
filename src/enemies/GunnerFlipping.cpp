/*
 * Keeps a mounted gun on the flock within one cone to the left and one to the right; between them
 * the gun holds its last angle. Each aiming step works out the angle, picks the cone, turns the
 * body if the side has changed and only then rotates the gun, because that rotation depends on the
 * facing. In a memory game the pictures are set up, but nothing is armed and updates are skipped.
 */
#include "enemies/GunnerFlipping.h"

#include "core/Game.h"
#include "enemies/Missile.h"
#include "objects/Motion.h"

namespace torvane {
namespace {

constexpr Breed hedgehog{
    "hedgehog", e_noContactDamage, {Debris::chunks, "bone_particle.png", 5, 10, 100}, "pop", Remains::travelOn};

/// The full width of each cone, in degrees.
constexpr float aimCone = 90;

} // namespace

void GunnerFlipping::init(VariationEnum, std::string_view movementName) {
    define(hedgehog, movementName);
    muzzlePoint = readMark("gun", "muzzle");
    looks = {wholeBody.idle, wholeBody.shooting};
    if (game().isMemoryGame) {
        addComponent(AnimationComponent::createPartAnimation(this, mountedGun.shooting, *mountedGun.mount, {}));
        addCycles(wholeBody.idle);
    } else {
        arm(mountedGun, [this] { shootBullet(); });
        addPlatform();
    }
}

void GunnerFlipping::weaponChanged() {
    // Either loop may be on show, so both go before the one that fits the present state is put
    // back.
    removeComponent(wholeBody.idle);
    removeComponent(wholeBody.shooting);
    addCycles(isFiring() ? wholeBody.shooting : wholeBody.idle);
}

void GunnerFlipping::update(float dt) {
    if (!game().isMemoryGame)
        Enemy::update(dt);
}

void GunnerFlipping::openFire() {
    startShooting();
    updateGunAngle();
}

void GunnerFlipping::updateGunAngle() {
    angleToFlock = aimAngle(offsetToFlock());
    if (const int side = getPlayerHedgehogLocation()) {
        if (side != facing)
            flipHedgehogToDirection(side);
        heldGunAngle = angleToFlock;
    }
    // Facing right, the whole hedgehog is mirrored.
    weaponPicture().setRotation(facing < 0 ? mirrorHeading(heldGunAngle) : heldGunAngle);
}

int GunnerFlipping::getPlayerHedgehogLocation() const {
    // An angle of 200 lies 20 from the left and gives -1, -30 gives 1, and 90 lies in neither
    // cone. Angles just below the left must arrive as more than 180, since -160 would match
    // neither.
    if (std::abs(angleToFlock - 180) < aimCone / 2)
        return -1;
    return std::abs(angleToFlock) < aimCone / 2 ? 1 : 0;
}

void GunnerFlipping::flipHedgehogToDirection(int direction) {
    facing = direction;
    runAction(scaleTo(turnDuration, static_cast<float>(-direction) * pictureScale(), pictureScale()));
    // Runs beside the turn for just as long, because the platform is scaled along with the body:
    // at a body scale of -0.5 it gets -2, and the product stays 1.
    runAction(tween(turnDuration, 0, 1, [this](float) {
        // The platform undoes the turn, except at the instant when there is no width to undo.
        if (getScaleX() != 0)
            pictureOf(platformName)->setScaleX(1 / getScaleX());
    }));
}

void GunnerFlipping::shootMoreBullet() {
    fireSeries([this] { shootBullet(); });
}

void GunnerFlipping::shootMissle() {
    Missile::launch(Missile::e_missileHoming, muzzlePosition(), toRadians(angleToFlock));
}

} // namespace torvane
