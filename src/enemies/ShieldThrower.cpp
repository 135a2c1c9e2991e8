/*
 * Whether a child named "shield" exists tells if the chicken is guarded. shootBullet removes that
 * child and sends off a boomerang, and the catch event brings a new shield, a catching animation
 * and perhaps another throw. The shooting window starts the first throw through openFire, and idle
 * picks its picture by the child.
 */
#include "enemies/ShieldThrower.h"

#include "core/Game.h"
#include "enemies/Shield.h"
#include "objects/Stage.h"
#include "player/Bullet.h"

namespace torvane {
namespace {

constexpr Breed thrower{
    "shieldThrower", e_instantDamage, {Debris::chunks, "drumstick_particle.png", 5, 10, 60}, "cluck_pop"};

constexpr const char* guarded = "bodyAnimationIdle";
constexpr const char* throwing = "bodyAnimationShoot";
constexpr const char* emptyHanded = "bodyAnimationIdleNoShield";
constexpr const char* catching = "bodyAnimationCatch";
constexpr const char* shieldName = "shield";

constexpr float restAfterCatch = 2;

} // namespace

void ShieldThrower::init(VariationEnum, std::string_view movementName) {
    define(thrower, movementName);
    hasShootingWindow = true;
    looks = {guarded, throwing, emptyHanded, catching};
    addLoop(guarded);
    muzzlePoint = readMark("body", "muzzle");
}

void ShieldThrower::addMovement() {
    Enemy::addMovement();
    // The first shield deflects silently; those held after a catch use the answer with the
    // ricochet sound.
    holdShield(Shield::deflect);
    // The event's name is built here from spawnId, which must therefore be set before the movement
    // is added.
    listen(Event<>{Bullet::catchEventName(spawnId)}, [this] {
        if (physics())
            catchShield();
    });
}

void ShieldThrower::holdShield(ShieldCollision (*answer)(float)) {
    // The old shield goes first, so that the name stands for one child and a later removal cannot
    // leave a second behind.
    removeChildByName(shieldName);
    Shield* shield = addChild(Shield::createWithSpriteSheet(Shield::e_shieldNormal, getName()), shieldName);
    const Vec2 grip = readMark("body", "shield");
    shield->createBody(grip.x, grip.y, 0, "hitBox");
    shield->shieldCollision = answer;
}

void ShieldThrower::idle() {
    removeLooks();
    addLoop(getChildByName(shieldName) ? guarded : emptyHanded);
}

void ShieldThrower::openFire() {
    removeLooks();
    addCycles(throwing, {.onFrame = [this] { shootBullet(); }, .onDone = [this] { idle(); }});
}

void ShieldThrower::shootBullet() {
    // Gone before the animation is done, so that the idle which follows shows the empty-handed
    // picture.
    removeChildByName(shieldName);
    const Vec2 from = locate(muzzlePoint, *pictureOf(throwing));
    if (!stage::isWithinWidth(from))
        return;

    const Value& shot = entry("bullet");
    // An angle of -pi sends it off to the left.
    Bullet* boomerang = Bullet::createBoomerang(from, shot["speed"].asFloat(), -pi, shot["lifeTime"].asFloat(),
                                                shot["image"].asString(), shot["type"].asString());
    boomerang->damage = shot["damage"].asFloat();
    boomerang->thrower = this;
    // Boomerangs that no longer exist have turned to null; dropping them here keeps the list from
    // growing with each throw.
    std::erase(thrownShields, nullptr);
    thrownShields.emplace_back(boomerang);
    playSound("whoosh_away");
}

void ShieldThrower::catchShield() {
    playSound("pop");
    holdShield(Shield::deflectWithRicochet);
    removeLooks();
    const auto rest = [this] {
        idle();
        // If the window is still open after the catch, the chicken rests for two seconds and then
        // throws again.
        if (isShooting)
            runAction(after(restAfterCatch, [this] { openFire(); }));
    };
    addCycles(catching, {.onDone = rest});
}

void ShieldThrower::damageEffect() {
    flash(guarded);
    flash(throwing);
}

void ShieldThrower::Explosion() {
    // Drops a throw that is still waiting out its rest.
    stopAllActions();
    removeChildByName(shieldName);
    // Boomerangs can outlive the chicken, so those still in flight are made to forget it.
    for (Bullet* boomerang : thrownShields)
        if (boomerang)
            boomerang->thrower = nullptr;
    Enemy::Explosion();
}

} // namespace torvane
