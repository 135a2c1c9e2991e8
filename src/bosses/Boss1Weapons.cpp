// Boss1's gun, shotgun and laser. The code only starts an animation; the events in it pull the trigger.

#include "bosses/Boss1.h"

#include "bosses/Boss1Slave.h"
#include "core/Game.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/Stage.h"
#include "player/Bullet.h"

namespace torvane {
namespace {

constexpr float bulletSpeed = 10;
constexpr float bulletLifeTime = 5;
constexpr float gunDamage = 300;

constexpr int pelletCount = 5;
constexpr float pelletSpacing = pi / 8;
constexpr float pelletDamage = 100;

constexpr const char* laserName = "chargedBulletGameObject";
constexpr Size laserSize{2000, 100};
constexpr float laserDamagePerSecond = 2000;

} // namespace

// Loops until `stopShooting`; each "pew" event in the animation fires one bullet.
void Boss1::startShooting() {
    skeleton->play(weaponTrack, "shoot", PlayMode::loop);
}

void Boss1::shootShotgun() {
    skeleton->play(weaponTrack, "shoot_shotgun");
}

void Boss1::shootCharged() {
    skeleton->play(weaponTrack, "charge_and_shoot", PlayMode::loop);
}

void Boss1::stopShooting() {
    skeleton->queueFadeOut(weaponTrack, 0.2f);
}

// Ties the animations to their effects, so shots, throw and beam keep time with the picture. Names
// that aren't listed are ignored.
void Boss1::onRigEvent(std::string_view event) {
    if (event == "pew") {
        createBullet();
    } else if (event == "pew_shotgun") {
        // The flag is read when the event arrives, not when the animation is started.
        createBulletShotgun(shotgunCluster);
    } else if (event == "throw") {
        slave->getThrownAndStartKamikaze();
    } else if (event == "startCharging") {
        playSound("laser_charge_short");
    } else if (event == "shootCharged") {
        addLaserBody();
        playSound("laser_shot_short");
    } else if (event == "chargedShotFinished") {
        removeLaserBody();
        playSound("laser_shot_short");
    }
}

Bone& Boss1::arm() const {
    return skeleton->getBone("arm");
}

float Boss1::gunAngle() const {
    return toRadians(skeleton->getBone("gun").getSummedRotation());
}

Bullet* Boss1::fire(float direction, std::string_view picture, float bulletDamage) {
    // The muzzle's place is turned from world into stage coordinates, as the minion's and the
    // flock's positions are elsewhere.
    Bullet* bullet = Bullet::create(stage::fromWorld(skeleton->boneToWorld("muzzle")), bulletSpeed, direction,
                                    bulletLifeTime, picture, "e_enemyBullet");
    bullet->damage = bulletDamage;
    return bullet;
}

void Boss1::createBullet() {
    fire(gunAngle(), "bullet_2.png", gunDamage);
    playSound("gun_shot");
}

void Boss1::createBulletShotgun(bool cluster) {
    for (int i = 0; i < pelletCount; ++i) {
        // Runs 2, 1, 0, -1, -2, which at 22.5 degrees apiece fans the pellets from 45 to -45
        // around the barrel. An odd `pelletCount` keeps one in the middle.
        const int stepsFromMiddle = pelletCount / 2 - i;
        const float spread = static_cast<float>(stepsFromMiddle) * pelletSpacing;
        Bullet* pellet = fire(gunAngle() + spread, "shot_big_2.png", pelletDamage);
        if (cluster)
            pellet->clusterizeBullet(0.5f, pelletCount, 0.5f, 2, 0, 0, "shot_medium_2.png");
    }
    playSound("shotgun_shoot");
}

void Boss1::addLaserBody() {
    // A beam that still exists is kept and merely placed again, so there is one laser node at a
    // time.
    if (!laserBody) {
        GameObject* laser = addChild(GameObject::create(), laserName);
        laser->objectType = e_enemy;
        laser->damageType = e_continuousDamage;
        laser->damage = laserDamagePerSecond;
        laserBody = PhysicsBody(laser, {});
        // Shifted forward by 1000, half its length, so that the beam begins at the muzzle and
        // isn't centred on it.
        laserBody.addBox(laserSize.center(), {laserSize.width / 2, 0}, collision::enemyBullet);
    }
    // The body was made at the origin, so it is moved to the muzzle within the same call.
    placeLaserBody();
}

void Boss1::placeLaserBody() {
    // Does nothing between shots, when there is no beam.
    if (laserBody)
        laserBody.place(skeleton->boneToWorld("muzzle"), gunAngle());
}

void Boss1::removeLaserBody() {
    // A bird that is still in the beam must hear that it has ended.
    laserBody.resetEndingContacts();
    // The body was built with this node as its owner, so the node goes last.
    removeChildByName(laserName);
}

} // namespace torvane
