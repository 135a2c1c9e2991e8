/*
 * Turns one shot event into a blast of bulletPerShot pellets, which share one damage value but
 * each get their own heading, speed and rotation.
 */
#include "player/birds/GholChomagh.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "player/Bullet.h"
#include "player/PowerUpFactors.h"

namespace torvane {
namespace {

constexpr float spread = 0.5f;
constexpr float fadeTime = 0.05f;

} // namespace

void GholChomagh::init() {
    initGunner("gholChomagh");
}

void GholChomagh::createBullet() {
    const Vec2 muzzle = muzzleOnStage();
    // One roll serves the whole blast, and this bird's chance is a fraction.
    const float pelletDamage = getDamage() * (Bullet::rollCritical(critChance * 100) ? Bullet::criticalFactor : 1);

    for (int count = 0; count < bulletPerShot; ++count) {
        // Sets both speed and rotation. A wobble of 1 halves the speed and -1 makes it one and a
        // half times as high, while 0.5 still leaves 0.9375 of it.
        const float wobble = randomFloat(-1, 1);
        const float heading = randomFloat(-spread, spread);
        // Cubing bunches the speeds near the middle.
        const float pelletSpeed = bulletSpeed * (1 - 0.5f * wobble * wobble * wobble);
        // Speed is divided and life multiplied by the same factor, so the range holds: at a factor
        // of 2 a pellet flies half as fast for twice as long.
        Bullet* pellet = Bullet::create(muzzle, pelletSpeed / timeFactor(), heading, bulletLifeTime * timeFactor(),
                                        "shot_cluster.png", "e_playerBullet");
        // The chance is 0 because pelletDamage already contains the critical factor.
        arm(pellet, pelletDamage, 0);
        pellet->setRotation(wobble * 180);
        // Delay and fade add up to the pellet's lifetime, so it is fully faded just as that ends.
        pellet->runAction(
            sequence(delay((bulletLifeTime - fadeTime) * timeFactor()), fadeOut(fadeTime * timeFactor())));
    }
    playSound("shotgun_shoot");
}

void GholChomagh::onReloadStarted() {
    playSound("shotgun_reload");
}

} // namespace torvane
