/*
 * Lets a skeleton carry the body, the shield and the gun. Each update copies bone positions to the
 * physics body and the shield before the common enemy update runs. act turns the gun bone toward
 * the flock, and a shot leaves the muzzle along that same angle. The shield is a named child, and
 * its absence is how the monkey learns that it broke.
 */
#include "enemies/Monkey.h"

#include "core/Game.h"
#include "enemies/Shield.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/B2Component.h"
#include "objects/Stage.h"

namespace torvane {
namespace {

constexpr Debris bones{Debris::chunks, "bone_particle.png", 5, 10, 100};

/// They play on tracks 1 and up, whatever it does on track 0.
constexpr const char* steadyLoops[] = {"engine_movement", "engine_operation", "propeller", "idle"};
constexpr int shieldLossTrack = 5;
/// The gun turns no further from the left than to this angle, up or down.
constexpr float coneEdge = 135;

} // namespace

void Monkey::init(VariationEnum, std::string_view movementName) {
    define({.name = "monkey", .deathSound = "eekSplat"}, movementName);
    hasShootingWindow = true;
    addRig();
    idle();
    // The four loops take tracks 1 to 4, which leaves track 5 free for the loss of the shield.
    for (int track = 1; const char* loop : steadyLoops)
        skeleton().play(track++, loop, PlayMode::loop);
}

void Monkey::addBody() {
    addComponent(B2Component::createBody(this, bodyName, "hitBox", rig().bonePositionLocal("anchor_body")));
}

void Monkey::addMovement() {
    Enemy::addMovement();
    addChild(Shield::createWithSkin(Shield::e_shieldNormal, getName(), &skeleton()), Shield::monkeyShieldName)
        ->createBody(0, 0, 0, "hitBox");
}

void Monkey::update(float dt) {
    if (game().isMemoryGame)
        return;
    if (physics())
        followBones();
    Enemy::update(dt);
}

void Monkey::followBones() {
    physics()->offset = rig().bonePositionLocal("anchor_body");
    if (Node* shield = getChildByName(Shield::monkeyShieldName)) {
        shield->setPosition(rig().bonePositionLocal("anchor_shield"));
        // Bones count counter-clockwise and nodes clockwise, hence the sign.
        shield->setRotation(-rig().boneRotationWorld("anchor_shield"));
    } else if (std::exchange(hasShield, false)) {
        // The exchange clears hasShield, so this is queued once, on the first update that finds
        // the shield gone.
        skeleton().queue(shieldLossTrack, "removeShieldMovement", PlayMode::once, 1);
    }
}

void Monkey::updateGunAngle() {
    gunAngle = toDegrees((stage::flockPosition() - rig().bonePositionWorld("launcher")).angle());
    // An angle of 100 becomes 135 and -20 becomes -135: the size is raised to the edge of the
    // cone, and copysign keeps the gun on the flock's side, above or below. 170 passes unchanged.
    if (gunAngle != 0 && std::abs(gunAngle) < coneEdge)
        gunAngle = std::copysign(coneEdge, gunAngle);
    skeleton().getBone("gun_angle").setRotation(gunAngle);
}

void Monkey::shootBullet() {
    const Vec2 muzzle = muzzleInWorld();
    if (muzzle.x > 0)
        fireBullet(stage::fromWorld(muzzle), toRadians(gunAngle));
}

void Monkey::Explosion() {
    removeChildByName(Shield::monkeyShieldName);
    bones.scatter(getPosition());
    burstAt(rig().bonePositionNode("anchor_body", getParent()));
}

} // namespace torvane
