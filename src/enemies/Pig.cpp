/*
 * The skeleton drives both the platform and the shots: act copies the tilt of a bone to the
 * platform's picture, and the inherited openFire calls shootBullet at the skeleton's events. Each
 * shot reads the "bullet" entry once and makes one bullet for each ring angle.
 */
#include "enemies/Pig.h"

#include "core/Game.h"
#include "engine/base/Random.h"
#include "objects/Stage.h"
#include "player/Bullet.h"

namespace torvane {
namespace {

constexpr Breed pig{"bangingPig",
                    e_continuousDamage,
                    {Debris::chunks, "bacon_particle.png", 10, 20, 100},
                    "squeal_splat",
                    Remains::travelOn};

/// The platform tilts by this much more than the bone that it follows.
constexpr float tiltFactor = 5;

} // namespace

void Pig::init(VariationEnum, std::string_view movementName) {
    define(pig, movementName);
    hasShootingWindow = true;
    addPlatform();
    addRig();
    idle();
}

void Pig::act() {
    // The sign is turned round as well as the size: a bone at 2 degrees sets the picture to -10.
    pictureOf(platformName)->setRotation(-tiltFactor * rig().boneRotationLocal("platform"));
}

void Pig::shootBullet() {
    if (!stage::isWithinWidth(getPosition()))
        return;
    const Value& shot = entry("bullet");
    for (const float direction : ringAngles()) {
        // Drawn anew for each bullet, so one ring mixes sizes from half to full.
        const float size = randomFloat(0.5f, 1);
        Bullet* bullet = Bullet::create(getPosition(), shot["speed"].asFloat(), direction, shot["lifeTime"].asFloat(),
                                        shot["gravity"].asFloat(), shot["image"].asString(), shot["type"].asString());
        bullet->setScale(size);
        bullet->damage = shot["damage"].asFloat();
    }
    playSound("oink_splat");
    game().screenShake(0.5f, 10, 40);
}

void Pig::Explosion() {
    // Levels the platform before the base class takes over, whatever tilt the last act left.
    pictureOf(platformName)->setRotation(0);
    Enemy::Explosion();
}

} // namespace torvane
