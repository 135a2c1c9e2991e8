/*
 * Makes a physics body from the owner's "physics" entry and moves it to the owner on each update.
 * Both init paths go through initBody, which binds the component, places the body and looks up the
 * collision role, and then add their fixture.
 */
#include "objects/B2Component.h"

#include "core/Game.h"
#include "objects/Stage.h"

namespace torvane {

B2Component* B2Component::createCircleBody(GameObject* owner, std::string_view name) {
    const auto component = makeRef<B2Component>();
    component->initCircle(owner, name);
    autorelease(component);
    return component;
}

void B2Component::init(GameObject* owner, std::string_view name, std::string_view fixtureId, Vec2 bodyOffset,
                       float bodyAngle) {
    // Set before initBody, which already uses the offset to place the body.
    offset = bodyOffset;
    angle = bodyAngle;
    const CollisionFilter role = initBody(owner, name);
    const Value& physics = owner->entry("physics");
    // A body named "wheel" would read "wheelScale", while "body" reads plain "scale".
    const float scale = physics[name == "body" ? "scale" : getName() + "Scale"].asFloat();
    body.addShape(game().getShapeFile(physics["plist"].asString()), physics[name].asString(), fixtureId, scale, role);
}

void B2Component::initCircle(GameObject* owner, std::string_view name) {
    const CollisionFilter role = initBody(owner, name);
    body.addCircle(owner->entry("physics")[getName() + "Radius"].asFloat(), role);
}

CollisionFilter B2Component::initBody(GameObject* owner, std::string_view name) {
    bind(owner, name);
    body = PhysicsBody(owner, owner->convertToWorldSpace(offset));
    return collision::roleNamed(owner->entry("physics")["collisionType"]);
}

void B2Component::update(float) {
    // The owner's rotation is subtracted because it counts clockwise and the body's angle
    // counter-clockwise: an angle of 90 on an owner turned by 30 gives 60 degrees.
    if (body)
        body.place(object().convertToWorldSpace(offset), toRadians(angle - object().getRotation()));
}

void B2Component::onRemove() {
    // An owner without a parent is being freed, and is in no state to hear of anything.
    if (object().getParent())
        body.resetEndingContacts();
    else
        body.reset();
}

void B2Component::beginContact(GameObject* other, b2Contact*) {
    // An object exactly at the right edge does no harm yet, and other damage types are ignored
    // here.
    if (other->getPositionX() < stage::width && other->damageType == e_instantDamage)
        object().setObjectHp(object().hp - other->damage);
}

} // namespace torvane
