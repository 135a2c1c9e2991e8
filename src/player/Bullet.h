#pragma once

#include "objects/GameObject.h"
#include "objects/PhysicsBody.h"

#include <string>
#include <string_view>

namespace torvane {

/// The projectile of every shooter. It flies, and decides at a contact whether it is spent; the damage is the
/// business of whatever it touches.
///
/// Each factory puts its bullet into the running level, at a position in the space of the level's layers. A speed of 1
/// is 120 pixels a second, angles are counter-clockwise radians, and `type` names an `ObjectType`. Set `damage` next.
class Bullet : public GameObject {
public:
    static constexpr float criticalFactor = 4;

    static Bullet* create(Vec2 position, float speed, float angle, float lifeTime, std::string_view frameName,
                          std::string_view type);
    /// Flies an arc when the gravity, in pixels a second squared, is above 0.
    static Bullet* create(Vec2 position, float speed, float angle, float lifeTime, float gravity,
                          std::string_view frameName, std::string_view type);
    /// Follows `bulletAngle`, which the shooter may change in flight.
    static Bullet* createModifiable(Vec2 position, float speed, float angle, float lifeTime, std::string_view frameName,
                                    std::string_view type);
    /// Flies out past the left edge and back to its `thrower`, through everything on the way.
    static Bullet* createBoomerang(Vec2 position, float speed, float angle, float lifeTime,
                                   std::string_view frameFormat, std::string_view type);
    /// A grenade. It goes off at the end of its flight or, if `uponImpact`, at the first living thing it meets.
    /// `timeFactor` stretches the flight's duration and leaves its path alone.
    static Bullet* createExplosive(Vec2 position, float speed, float angle, float flightTime, float blastRadius,
                                   bool curved, bool uponImpact, std::string_view frameName,
                                   std::string_view secondName, std::string_view type, float timeFactor);
    /// An instant beam to the right edge, which has dealt its damage by the time this returns.
    static Bullet* createWithRayCast(Vec2 position, float halfWidth, float angle, float damage, float critChancePercent,
                                     std::string_view type);

    /// The name of the event by which a boomerang tells the thrower of that spawn number that it is back.
    static std::string catchEventName(int throwerSpawnId);
    /// Draws whether a hit is critical. A chance of 0 draws nothing.
    static bool rollCritical(float chancePercent);

    using GameObject::init;
    void update(float dt) override;
    void BeginContact(GameObject* other, b2Contact* contact) override;

    /// May multiply the damage set before.
    void setCriticalChance(float chancePercent);
    /// After `wait` seconds the bullet bursts into a ring of `count` new ones.
    void clusterizeBullet(float wait, float count, float minSpeedFactor, float maxSpeedFactor, float startAngle,
                          float gravity, std::string_view frameName);
    /// Flies a whole lifetime again, in a new direction.
    void reflectBullet(float newAngle);

    void createBoxBody();
    void deleteBody() { body.reset(); }
    bool ShouldCollide(const b2Fixture* fixture) const;
    void screenShake();

    float blastRadius = 100;
    float speed = 0;
    float lifeTime = 0;
    float bulletAngle = 0;
    bool isCritical = false;
    /// It goes at its next update: a contact callback may not destroy its body.
    bool isSpent = false;
    WeakRef<GameObject> thrower;
    /// Seconds flown along an arc.
    float flightTime = 0;
    PhysicsBody body;
    bool isBoomerang = false;
    bool hasExploded = false;
    bool isExplosive = false;
    Size spriteSize;

private:
    /// What all flying bullets start with: a picture, a place in the level, and an update.
    void init(Vec2 position, float heading, std::string_view frameName, std::string_view type);
    void initSimple(Vec2 position, float newSpeed, float heading, float seconds, float gravity,
                    std::string_view frameName, std::string_view type);
    void setCourse(float newSpeed, float heading, float seconds);
    CollisionFilter getFilter() const;
    void createBody();
    void createEmptyBody();

    void face(float heading) { setRotation(-toDegrees(heading)); }
    Vec2 velocityAlong(float heading) const;
    void flyAndVanish(const IntervalPtr& flight);
    IntervalPtr straightFlight(float heading) const;
    IntervalPtr arc(float gravity);
    void vanish();

    bool wasAlive(const GameObject& other, b2Contact& contact) const;
    void meetShield(const GameObject& shield);
    void createBulletImpactParticle(Vec2 position, float rotation);

    // BulletVariants.cpp
    void initModifiable(Vec2 position, float newSpeed, float heading, float seconds, std::string_view frameName,
                        std::string_view type);
    void initBoomerang(Vec2 position, float newSpeed, float heading, float seconds, std::string_view frameFormat,
                       std::string_view type);
    /// As `init`, with a series of frames that spin for ever.
    void initSpriteFrame(Vec2 position, float heading, std::string_view frameFormat, std::string_view type);
    void stepHome(float dt);

    // BulletBeam.cpp
    void initWithRayCast(Vec2 position, float halfWidth, float heading, float critChancePercent);

    // BulletExplosive.cpp
    void initExplosive(Vec2 position, float heading, float radius, std::string_view frameName, std::string_view type);
    void curvedTimedExplosive(float seconds, Vec2 velocity, float timeFactor);
    void curvedUponImpactExplosive(float seconds, Vec2 velocity, float timeFactor);
    void straightTimedExplosive(float seconds, Vec2 velocity, float timeFactor);
    void straightUponImpactExplosive(float seconds, Vec2 velocity, float timeFactor);
    void spinAndExplode(const IntervalPtr& path, float turns);
    IntervalPtr blast();
    void explodeOnImpact();
    void createBodyExplosion();
    void expolsion();
};

} // namespace torvane
