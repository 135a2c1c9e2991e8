#pragma once

#include "engine/base/Geometry.h"
#include "objects/Collision.h"

#include <memory>
#include <string_view>

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;
struct b2Vec2;

namespace torvane {

class GameObject;
class Value;

/// Owns one body in the game's physics world, and measures in pixels. Its fixtures are sensors: bodies only report
/// that they touch. However the body goes, its owner is out of everyone's `GameObject::contacts` afterwards.
///
///     body = PhysicsBody(this, getWorldPosition());
///     body.addCircle(75, collision::playerBullet);
class PhysicsBody {
public:
    /// Two kinematic bodies never meet, which spares bullets from being tested against each other.
    enum class Kind { dynamic, kinematic };

    PhysicsBody();
    /// The owner hears the contacts; it may be null.
    PhysicsBody(GameObject* owner, Vec2 worldPosition, Kind kind = Kind::dynamic);
    PhysicsBody(PhysicsBody&& other) noexcept;
    PhysicsBody& operator=(PhysicsBody&& other) noexcept;
    ~PhysicsBody();

    explicit operator bool() const { return link != nullptr; }
    b2Body* get() const;
    /// The fixture added last.
    b2Fixture* getFixture() const;

    void addCircle(float radius, CollisionFilter filter);
    void addBox(Vec2 halfExtents, Vec2 centre, CollisionFilter filter);
    /// A fixture of a shape file. Throws an AssetError when there is none of that id.
    void addShape(const Value& file, std::string_view bodyName, std::string_view fixtureId, float scale,
                  CollisionFilter filter);

    void place(Vec2 worldPosition, float radians = 0);
    Vec2 getPosition() const;
    bool contains(Vec2 worldPoint) const;
    /// These two may be called in a contact callback. Contacts that go on do not begin again.
    void setRadius(float radius);
    void setFilter(CollisionFilter filter);
    /// Ends the present contacts, so that they begin anew in the next step.
    void restartContacts();

    /// Destroys the body without a word to those it touches.
    void reset();
    /// Destroys the body, with an `EndContact` for both sides of each contact.
    void resetEndingContacts();

    /// Null when the body has no owner, or has outlived it.
    static GameObject* ownerOf(b2Body* body);
    static GameObject* ownerOf(b2Fixture* fixture);
    static CollisionFilter filterOf(const b2Fixture* fixture);
    /// How many bodies the world holds, for finding leaks.
    static int countAlive();

private:
    /// What a body's user data points to.
    struct Link;

    void addSensor(b2FixtureDef fixture, CollisionFilter filter);
    void addSensor(const b2Shape& shape, CollisionFilter filter);

    std::unique_ptr<Link> link;
};

b2Vec2 toMetres(Vec2 pixels);
Vec2 toPixels(const b2Vec2& metres);

} // namespace torvane
