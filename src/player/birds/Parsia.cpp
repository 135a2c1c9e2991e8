/*
 * Fires single bullets that stray slightly, with a flash at the muzzle for each. The flash is one
 * sprite that is kept, moved to the muzzle and given the next of five pictures at every shot.
 */
#include "player/birds/Parsia.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/Frames.h"
#include "player/Bullet.h"
#include "player/Player.h"
#include "player/PowerUpFactors.h"

namespace torvane {
namespace {

constexpr float spread = 0.1f;
constexpr int flashCount = 5;
constexpr Vec2 flashOffset{40, 0};
constexpr float flashTime = 1.0f / 60;

} // namespace

void Parsia::init() {
    initGunner("parsia");
    initGunShotNameArray();
}

void Parsia::initGunShotNameArray() {
    // The pictures are numbered from 1 but indexed from 0, so a shotCounter of 0 shows
    // "gunshot_1.png".
    for (int number = 1; number <= flashCount; ++number)
        gunShotFrameNames.push_back(formatName("gunshot_%d.png", number));
}

void Parsia::createBullet() {
    // Dividing the speed and multiplying the lifetime by timeFactor() leaves the bullet's range as
    // it was.
    Bullet* bullet = Bullet::create(muzzleOnStage(), bulletSpeed / timeFactor(), randomFloat(-spread, spread),
                                    bulletLifeTime * timeFactor(), "bullet_player.png", "e_playerBullet");
    arm(bullet, getDamage(), critChance);
    createMuzzleFire();
    playSound("gun_shot");
    // Steps on after createMuzzleFire() has used it, and goes from 4 back to 0, so it stays a
    // valid index into the five names.
    shotCounter = (shotCounter + 1) % flashCount;
}

void Parsia::createMuzzleFire() {
    if (!muzzleFire)
        muzzleFire = getParent()->getChildByName(Player::overLayerName)->addChild(Sprite::create(), "muzzleFire");
    muzzleFire->setPicture(gunShotFrameNames[shotCounter]);
    // The offset is added before scaling, so it grows with the bird: at a scale of 2 the 40
    // becomes 80.
    muzzleFire->setPosition((skeleton->getBone("muzzle").getWorldPosition() + flashOffset) * superScale());
    muzzleFire->setScale(superScale());
    muzzleFire->setVisible(true);
    muzzleFire->runAction(sequence(delay(flashTime), hide()));
}

} // namespace torvane
