/*
 * Gives the shared shooter life a body that turns to the flock and a homing missile as its shot.
 * `init` hands `shootMissile` to `arm`, and `act` keeps `facing` up to date while `isShooting`
 * holds. The shot reads `facing`, so the missile leaves on the side that the body last turned to.
 */
#include "enemies/Aligator.h"

#include "core/Game.h"
#include "enemies/Missile.h"
#include "engine/particles/ParticleSystem.h"

namespace torvane {
namespace {

constexpr Debris bones{Debris::chunks, "bone_particle.png", 5, 10, 60};
constexpr const char* tailName = "tailSprite";

} // namespace

void Aligator::init(VariationEnum kind, std::string_view movementName) {
    variation = kind;
    define({kind == e_aligator ? "aligator" : "seaAligator", e_continuousDamage, bones, nullptr, Remains::travelOn},
           movementName);
    muzzlePoint = readMark("body", "muzzle");
    looks = {tailName};
    arm(wholeBodyInCycles, [this] { shootMissile(); });
}

void Aligator::weaponChanged() {
    // The tail and the platform go back on top of the new body.
    removeComponent(tailName);
    removeComponent(platformName);
    addPart(tailName, {"tail", "ground"});
    addPlatform();
}

void Aligator::act() {
    if (isShooting)
        updateDirection();
}

// Turns on a change of side alone; otherwise a new scaling action would start in each frame.
// Comparing the floats exactly works because both are -1 or 1.
void Aligator::updateDirection() {
    if (const float side = getPlayerEnemyLocation(); side != facing)
        flipToDirection(side);
}

float Aligator::getPlayerEnemyLocation() const {
    return offsetToFlock().x > 0 ? 1 : -1;
}

// Unflipped, the picture looks left, hence the minus: side 1 at scale 0.5 gives an x scale of
// -0.5.
void Aligator::flipToDirection(float side) {
    facing = side;
    weaponPicture().runAction(scaleTo(turnDuration, -side * pictureScale(), pictureScale()));
}

void Aligator::shootMissile() {
    const Vec2 from = muzzlePosition();
    const float degrees = facing < 0 ? 180 : 0;
    Missile::launch(variation == e_aligator ? Missile::e_missileHoming : Missile::e_seaMissileHoming, from,
                    toRadians(degrees));
    playSound("pop");

    ParticleSettings& puff = Missile::plumage(4, 7).scatter(from)->settings;
    const float puffSpeed = 0.6f * puff.speed.value;
    puff.angle = {degrees, 30};
    puff.speed = {puffSpeed, puffSpeed / 2};
}

} // namespace torvane
