/*
 * Ties Box2D bodies to the game objects that own them. A body's user data leads to a link record,
 * through which contact events find the owner. Fixtures are all created by one function that turns
 * them into sensors. Every way of giving up a body ends in reset, which clears contact lists,
 * silences the body, destroys it and then frees the link.
 */
#include "objects/PhysicsBody.h"

#include "core/Game.h"
#include "objects/GameObject.h"
#include "objects/ShapeFile.h"

#include <box2d/box2d.h>
#include <fmt/core.h>

namespace torvane {
namespace {

b2Filter toBox2D(CollisionFilter filter) {
    b2Filter result;
    result.categoryBits = filter.category;
    result.maskBits = filter.mask;
    return result;
}

} // namespace

// Lives on the heap so that its address, stored in the body's user data, stays valid when the
// PhysicsBody is moved.
struct PhysicsBody::Link {
    b2Body* body = nullptr;
    WeakRef<GameObject> owner;
    /// For finding the owner in other objects' lists while it is being destroyed.
    const GameObject* ownerAddress = nullptr;
};

PhysicsBody::PhysicsBody() = default;
PhysicsBody::PhysicsBody(PhysicsBody&& other) noexcept = default;

PhysicsBody::PhysicsBody(GameObject* owner, Vec2 worldPosition, Kind kind)
    : link(std::make_unique<Link>(Link{nullptr, owner, owner})) {
    b2BodyDef definition;
    definition.type = kind == Kind::dynamic ? b2_dynamicBody : b2_kinematicBody;
    definition.bullet = kind == Kind::dynamic;
    definition.position = toMetres(worldPosition);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(link.get());
    link->body = game().physicsWorld->CreateBody(&definition);
}

PhysicsBody& PhysicsBody::operator=(PhysicsBody&& other) noexcept {
    // Without this test, a move onto itself would destroy its own body. The old body has to go
    // before its link is replaced, or it would stay in the world with user data pointing at freed
    // memory.
    if (this != &other) {
        reset();
        link = std::move(other.link);
    }
    return *this;
}

PhysicsBody::~PhysicsBody() {
    reset();
}

b2Body* PhysicsBody::get() const {
    return link ? link->body : nullptr;
}

b2Fixture* PhysicsBody::getFixture() const {
    return link ? link->body->GetFixtureList() : nullptr;
}

void PhysicsBody::addCircle(float radius, CollisionFilter filter) {
    b2CircleShape circle;
    circle.m_radius = radius / pixelsPerMetre;
    addSensor(circle, filter);
}

void PhysicsBody::addBox(Vec2 halfExtents, Vec2 centre, CollisionFilter filter) {
    const b2Vec2 half = toMetres(halfExtents);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, toMetres(centre), 0);
    addSensor(box, filter);
}

void PhysicsBody::addShape(const Value& file, std::string_view bodyName, std::string_view fixtureId, float scale,
                           CollisionFilter filter) {
    // The definition only points to one of these two, so they must live until the fixture is
    // created. Box2D then makes its own copy of the shape.
    b2PolygonShape polygon;
    b2CircleShape circle;
    const b2FixtureDef fixture = getFixtureDefsFromPhysicsEditor(file, bodyName, fixtureId, scale, polygon, circle);
    // Failing throws, so no definition without a shape reaches Box2D.
    if (!fixture.shape)
        file["bodies"][bodyName].fail(fmt::format("has no shape \"{}\"", fixtureId));
    addSensor(fixture, filter);
}

void PhysicsBody::addSensor(const b2Shape& shape, CollisionFilter filter) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = 0;
    addSensor(fixture, filter);
}

void PhysicsBody::addSensor(b2FixtureDef fixture, CollisionFilter filter) {
    // Overrides whatever the shape file says about being a sensor. The definition is a copy, so
    // the caller's is unchanged.
    fixture.isSensor = true;
    fixture.filter = toBox2D(filter);
    get()->CreateFixture(&fixture);
}

void PhysicsBody::place(Vec2 worldPosition, float radians) {
    get()->SetTransform(toMetres(worldPosition), radians);
}

Vec2 PhysicsBody::getPosition() const {
    return toPixels(get()->GetPosition());
}

bool PhysicsBody::contains(Vec2 worldPoint) const {
    // Asks only the fixture added last, even when the body has several.
    return getFixture()->TestPoint(toMetres(worldPoint));
}

void PhysicsBody::setRadius(float radius) {
    b2Body* body = get();
    // Meant for a circle as the newest fixture: on a polygon, this radius is only the thin skin
    // around it.
    getFixture()->GetShape()->m_radius = radius / pixelsPerMetre;
    // Placing the body updates its bounds. Inside a step that is forbidden, and the step does it anyway.
    if (!body->GetWorld()->IsLocked())
        body->SetTransform(body->GetPosition(), body->GetAngle());
}

void PhysicsBody::setFilter(CollisionFilter filter) {
    // Box2D filters the present contacts again in the next step, and ends those that the new
    // filter rules out.
    getFixture()->SetFilterData(toBox2D(filter));
}

// Disabling destroys the contacts and reports their end at once; enabling lets new ones form in
// the next step. Box2D forbids both while the world is locked, so this must not be called from a
// contact callback.
void PhysicsBody::restartContacts() {
    get()->SetEnabled(false);
    get()->SetEnabled(true);
}

void PhysicsBody::reset() {
    if (!link)
        return;
    // The list also holds pairs that are near but not touching; for them the erasing simply finds
    // nothing.
    for (b2ContactEdge* edge = link->body->GetContactList(); edge; edge = edge->next) {
        GameObject* other = ownerOf(edge->other);
        if (other)
            std::erase(other->contacts, link->ownerAddress);
        if (link->owner)
            std::erase(link->owner->contacts, other);
    }
    // Destroying the body makes Box2D report the end of its contacts. With the owner cleared, the
    // listener finds none and tells nobody. The link is freed last because that lookup still reads
    // it.
    link->owner = nullptr;
    link->body->GetWorld()->DestroyBody(link->body);
    link.reset();
}

void PhysicsBody::resetEndingContacts() {
    // Disabling ends the contacts while the owner is still linked, so both sides hear of it. The
    // reset then finds no contacts left to report.
    if (link)
        link->body->SetEnabled(false);
    reset();
}

GameObject* PhysicsBody::ownerOf(b2Body* body) {
    // User data in this world must be zero or a Link, since anything else would be misread here.
    const auto* bodyLink = reinterpret_cast<const Link*>(body->GetUserData().pointer);
    return bodyLink ? bodyLink->owner.get() : nullptr;
}

GameObject* PhysicsBody::ownerOf(b2Fixture* fixture) {
    return ownerOf(fixture->GetBody());
}

CollisionFilter PhysicsBody::filterOf(const b2Fixture* fixture) {
    return {fixture->GetFilterData().categoryBits, fixture->GetFilterData().maskBits};
}

int PhysicsBody::countAlive() {
    return game().physicsWorld->GetBodyCount();
}

b2Vec2 toMetres(Vec2 pixels) {
    // With 100 pixels to the metre, 150 pixels become 1.5.
    return {pixels.x / pixelsPerMetre, pixels.y / pixelsPerMetre};
}

Vec2 toPixels(const b2Vec2& metres) {
    return {metres.x * pixelsPerMetre, metres.y * pixelsPerMetre};
}

} // namespace torvane
