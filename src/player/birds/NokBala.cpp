/*
 * Launches grenades from an animation on a track of its own. shoot() starts it, its "pew" event
 * releases the fan, and its end either repeats it while isFiring holds or makes the bird ready and
 * fades the track out.
 */
#include "player/birds/NokBala.h"

#include "engine/skeleton/SkeletonNode.h"
#include "player/Bullet.h"
#include "player/PowerUpFactors.h"

namespace torvane {
namespace {

constexpr int launcherTrack = 2;
// In radians, about 40, 29 and 17 degrees.
constexpr float launchAngles[]{0.7f, 0.5f, 0.3f};

} // namespace

void NokBala::init() {
    initBird("nokBala");
    initializeShooting();
}

void NokBala::initializeShooting() {
    skeleton->setEventListener([this](const std::string& event) {
        // A bird parked in the middle of a shot launches nothing.
        if (isFlying && event == "pew")
            createBullet();
    });
    skeleton->setCompleteListener([this](int track) {
        if (track != launcherTrack)
            return;
        // Leaves early, so that during continued fire the track is not faded and the bird is not
        // marked ready.
        if (isFiring)
            return shootAnimation();
        isReadyToFire = true;
        skeleton->fadeOutTrack(launcherTrack, 0.1f);
    });
}

void NokBala::shoot() {
    if (pullTrigger())
        shootAnimation();
}

void NokBala::shootAnimation() {
    setAnimationWithAttackSpeed(launcherTrack, "shoot");
}

void NokBala::createBullet() {
    constexpr bool curved = true;
    constexpr bool uponImpact = true;
    playSound("grenade_launch");
    for (const float heading : launchAngles) {
        // timeFactor() is handed over as an argument of its own, so speed and lifetime go in
        // unscaled.
        Bullet* grenade =
            Bullet::createExplosive(muzzleOnStage(), bulletSpeed, heading, bulletLifeTime, damageRadius, curved,
                                    uponImpact, "grenade.png", "", "e_playerBullet", timeFactor());
        // Each grenade carries the full damage, not a third of it.
        arm(grenade, getDamage(), critChance);
    }
}

} // namespace torvane
