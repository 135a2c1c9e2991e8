#pragma once

#include "engine/scene/Sprite.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class b2Contact;
struct b2ContactImpulse;
struct b2Manifold;

namespace torvane {

class Value;

/// What an object is, for the contact rules. The definitions' "type" keys hold these names.
enum ObjectType {
    e_unknown,
    e_generalBullet,
    e_enemyBullet,
    e_playerBullet,
    e_enemy,
    e_player,
    e_enemyShieldCircle,
    e_enemyShieldFlat,
};

/// How an object hurts what it touches.
enum DamageType {
    e_noContactDamage,
    /// By its damage each second, for as long as they touch.
    e_continuousDamage,
    /// By its damage once, when they meet.
    e_instantDamage,
};

/// A shield's answer to a bullet.
enum ShieldCollision { e_reflect, e_passThrough, e_absorb };

/// Every physical actor of a level: birds, enemies, bosses, bullets and shields.
/// A bare one only gives a physics body an owner.
class GameObject : public Sprite {
public:
    static GameObject* create() { return make<GameObject>(); }
    ~GameObject() override;

    virtual void changeObjectState(int /*state*/) {}
    /// All damage comes through here, so an override sees every change.
    virtual void setObjectHp(float value) { hp = value; }
    /// Drops the object's coins, and perhaps a power-up.
    virtual void valueRelease() { valueReleaseWithPosition(getPosition()); }
    virtual void valueReleaseWithPosition(Vec2 where);
    /// Shows that it was hit.
    virtual void damageEffect() {}
    /// These run inside the world's step, where no body may be made or destroyed.
    virtual void BeginContact(GameObject* /*other*/, b2Contact* /*contact*/) {}
    virtual void EndContact(GameObject* /*other*/, b2Contact* /*contact*/) {}
    virtual void PreSolve(GameObject* /*other*/, b2Contact* /*contact*/, const b2Manifold* /*oldManifold*/) {}
    virtual void PostSolve(GameObject* /*other*/, b2Contact* /*contact*/, const b2ContactImpulse* /*impulse*/) {}
    /// What the `contacts` cost in a sixtieth of a second.
    virtual float dotDamage() const;

    /// From the name of an `ObjectType`; any other text changes nothing.
    void setObjectType(std::string_view typeName);
    std::string_view getObjectTypeName() const;
    bool isShield() const { return objectType == e_enemyShieldCircle || objectType == e_enemyShieldFlat; }
    /// The entry of the object's definition under that key.
    const Value& entry(std::string_view key) const;

    /// Where the object was a frame ago, given that `updateOldPosition` runs once a frame.
    Vec2 getOldPosition() const { return oldPosition; }
    Vec2 getDisplacement() const { return getPosition() - oldPosition; }
    void updateOldPosition();
    /// Sets off from where it stands, with no movement behind it.
    void setOff(float heading);

    /// Its entry in `GameManager::enemyDefinitions`.
    const Value* definition = nullptr;
    /// Set on shields: asked with the angle, in radians, of each bullet that arrives.
    std::function<ShieldCollision(float)> shieldCollision;
    Vec2 olderPosition;
    Vec2 oldPosition;
    Vec2 currentPosition;
    /// The direction in which it sets off, in counter-clockwise radians: pi is right to left.
    float angle = 0;
    float coin = 0;
    /// Four times the chance that it drops a power-up.
    float powerUp = 0;
    /// The definition entry that describes its movement.
    std::string aiName;
    /// The objects of continuous damage that touch it. `PhysicsBody` takes out those whose body goes.
    std::vector<GameObject*> contacts;
    /// Cleared by a class that places the pictures of its animation components itself.
    bool addComponentsAsChildren = true;
    ObjectType objectType = e_unknown;
    DamageType damageType = e_noContactDamage;
    float damage = 0;
    float hp = 0;
    float maxHp = 0;
    bool invulnerable = false;
    /// The number of its spawn group, from 1; 0 outside any.
    int spawnId = 0;
    /// Its place in a swarm or a snake.
    int queueIndex = 0;
};

} // namespace torvane
