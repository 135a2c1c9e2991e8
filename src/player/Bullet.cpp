/*
 * Moves a bullet by actions on its node, while `update` drags the physics body along so that
 * contacts can be found. `init` has to run before `setCourse`, because the body is built from the
 * object type and `spriteSize`. A contact during the physics step marks an ordinary bullet as
 * spent or turns it round at a shield, and the next `update` removes a spent one. A flight that
 * meets nothing ends in `vanish` as well.
 */
#include "player/Bullet.h"

#include "core/Game.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Motion.h"
#include "objects/Stage.h"
#include "player/Effects.h"

#include <box2d/b2_contact.h>

namespace torvane {
namespace {

/// Bullets update after the world's step, and contacts are found a step late: the body leads to make up for both.
constexpr float framesAhead = 2;

} // namespace

Bullet* Bullet::create(Vec2 position, float speed, float angle, float lifeTime, std::string_view frameName,
                       std::string_view type) {
    return create(position, speed, angle, lifeTime, 0, frameName, type);
}

Bullet* Bullet::create(Vec2 position, float speed, float angle, float lifeTime, float gravity,
                       std::string_view frameName, std::string_view type) {
    Bullet* bullet = make<Bullet>();
    bullet->initSimple(position, speed, angle, lifeTime, gravity, frameName, type);
    return bullet;
}

void Bullet::initSimple(Vec2 position, float newSpeed, float heading, float seconds, float gravity,
                        std::string_view frameName, std::string_view type) {
    init(position, heading, frameName, type);
    setCourse(newSpeed, heading, seconds);
    // Comes after `setCourse`, since both kinds of flight read `speed` and `lifeTime`, and the arc
    // also reads `bulletAngle`.
    flyAndVanish(gravity > 0 ? arc(gravity) : straightFlight(heading));
}

void Bullet::init(Vec2 position, float heading, std::string_view frameName, std::string_view type) {
    setPicture(frameName);
    setObjectType(type);
    damageType = e_instantDamage;
    spriteSize = getContentSize();
    setPosition(position);
    face(heading);
    setOff(heading);
    scheduleUpdate();
    stage::layer(stage::Layer::bullet)->addChild(this);
}

void Bullet::setCourse(float newSpeed, float heading, float seconds) {
    speed = newSpeed;
    bulletAngle = heading;
    lifeTime = seconds;
    createBody();
}

CollisionFilter Bullet::getFilter() const {
    switch (objectType) {
    case e_generalBullet:
        return collision::generalBullet;
    case e_enemyBullet:
        return collision::enemyBullet;
    case e_playerBullet:
        return collision::playerBullet;
    // The empty filter makes `ShouldCollide` answer false.
    default:
        return {};
    }
}

void Bullet::createEmptyBody() {
    // In Box2D two kinematic bodies do not touch, so an `e_enemy` needs a dynamic one if kinematic
    // bullets are to meet it.
    const auto kind = objectType == e_enemy ? PhysicsBody::Kind::dynamic : PhysicsBody::Kind::kinematic;
    body = PhysicsBody(this, getWorldPosition(), kind);
}

void Bullet::createBody() {
    createEmptyBody();
    const bool isGrenade = isExplosive && objectType == e_playerBullet;
    // A picture 40 pixels wide gives an ordinary bullet a radius of 10, while a player's grenade
    // fills its picture's height.
    body.addCircle(isGrenade ? spriteSize.height / 2 : spriteSize.width / 4, getFilter());
}

void Bullet::createBoxBody() {
    createEmptyBody();
    body.addBox({speed * 2.5f, spriteSize.height / 2}, {}, getFilter());
}

bool Bullet::ShouldCollide(const b2Fixture* fixture) const {
    const bool hasRole = getFilter() != CollisionFilter{};
    return fixture && hasRole && getFilter().meets(PhysicsBody::filterOf(fixture));
}

Vec2 Bullet::velocityAlong(float heading) const {
    return Vec2::fromAngle(heading) * (speed * speedUnit);
}

IntervalPtr Bullet::straightFlight(float heading) const {
    return moveBy(lifeTime, velocityAlong(heading) * lifeTime);
}

IntervalPtr Bullet::arc(float gravity) {
    const Vec2 start = velocityAlong(bulletAngle);
    // The speed across is steady, and the height is summed up frame by frame from a falling
    // vertical speed. With a climb of 600 and a gravity of 400, the top is reached after 1.5
    // seconds. The launch velocity is captured by value, so later changes to `bulletAngle` do not
    // bend the arc.
    return parallel(moveBy(lifeTime, {start.x * lifeTime, 0}), tween(lifeTime, 0, 1, [=, this](float, float dt) {
                        const Vec2 velocity{start.x, start.y - gravity * flightTime};
                        setPositionY(getPositionY() + velocity.y * dt);
                        face(velocity.angle());
                        flightTime += dt;
                    }));
}

void Bullet::flyAndVanish(const IntervalPtr& flight) {
    runAction(sequence(flight, call([this] { vanish(); })));
}

void Bullet::vanish() {
    deleteBody();
    removeFromParent();
}

void Bullet::update(float dt) {
    if (body) {
        const float heading = -toRadians(getRotation());
        // At speed 10 and 60 frames a second, the body leads by 1200 * 2 / 60 = 40 pixels.
        const Vec2 lead = isExplosive ? getDisplacement() : velocityAlong(heading) * (framesAhead * dt);
        body.place(getParent()->convertToWorldSpace(getPosition() + lead), heading);
    }
    updateOldPosition();
    // Comes last, because leaving the parent may free the bullet.
    if (isSpent)
        vanish();
}

void Bullet::BeginContact(GameObject* other, b2Contact* contact) {
    // A bullet that meets something already dead flies on, so one corpse does not use up several
    // shots.
    if (hasExploded || !wasAlive(*other, *contact))
        return;
    if (isExplosive)
        return explodeOnImpact();
    // The first of several contacts in one step spends the bullet, and the others are ignored
    // here.
    if (isBoomerang || isSpent)
        return;

    if (objectType == e_enemyBullet || objectType == e_playerBullet)
        createBulletImpactParticle(getPosition(), getRotation());
    if (other->isShield())
        meetShield(*other);
    else
        isSpent = true;
}

bool Bullet::wasAlive(const GameObject& other, b2Contact& contact) const {
    // The birds and their shield keep no `hp`.
    if (other.objectType == e_player)
        return true;
    // The owner of the first fixture hears of a contact first, and has then taken this bullet's damage already.
    const bool otherHeardFirst = contact.GetFixtureA() != body.getFixture();
    // Undoes this bullet's own damage: a victim with 10 `hp` hit for 30 stands at -20, and -20 +
    // 30 = 10 shows that it was alive. One that stood at -20 before is now at -50, which gives
    // -20.
    return other.hp + (otherHeardFirst ? damage : 0) > 0;
}

void Bullet::meetShield(const GameObject& shield) {
    // A shield without a callback reflects.
    const ShieldCollision answer = shield.shieldCollision ? shield.shieldCollision(bulletAngle) : e_reflect;
    if (answer != e_reflect) {
        // Any answer other than these two lets the bullet pass through unchanged.
        isSpent = answer == e_absorb;
    } else if (shield.objectType == e_enemyShieldCircle) {
        const float normal = (getWorldPosition() - shield.getWorldPosition()).angle();
        reflectBullet(2 * normal - pi + bulletAngle);
    } else {
        // Swaps left and right and keeps the climb: an angle of 0.5 becomes about 2.64.
        reflectBullet(pi - bulletAngle);
    }
}

void Bullet::reflectBullet(float newAngle) {
    // Also drops the `vanish` queued behind the old flight, which would otherwise cut the new one
    // short.
    stopAllActions();
    face(newAngle);
    bulletAngle = -newAngle;
    flyAndVanish(straightFlight(newAngle));
}

void Bullet::createBulletImpactParticle(Vec2 position, float rotation) {
    const Vec2 tip = position + Vec2::fromAngle(-toRadians(rotation)) * (getContentSize().width / 2);
    if (isCritical)
        effects::showCritical(tip);
    else if (effects::isBurstDue())
        effects::showImpact(tip)->settings.angle.value = 180 - rotation;
}

bool Bullet::rollCritical(float chancePercent) {
    return chancePercent > 0 && randomFloat(0, 100) < chancePercent;
}

void Bullet::setCriticalChance(float chancePercent) {
    // Every call draws afresh, so two lucky ones would turn a damage of 10 into 160.
    if (rollCritical(chancePercent)) {
        isCritical = true;
        damage *= criticalFactor;
    }
}

void Bullet::screenShake() {
    game().screenShake(1, 200, 60);
}

} // namespace torvane
