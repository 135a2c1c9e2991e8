#pragma once

#include "objects/ObjectComponent.h"
#include "objects/PhysicsBody.h"

namespace torvane {

/// Gives an object the body that the "physics" entry of its definition describes, and keeps it where the object is
/// drawn. The node leads and the body follows.
class B2Component : public ObjectComponent {
public:
    /// The fixture of the shape body named under `name`, scaled by `name` + "Scale" (plain "scale" for "body").
    static B2Component* createBody(GameObject* owner, std::string_view name, std::string_view fixtureId = "hitBox",
                                   Vec2 offset = {}, float angle = 0) {
        return make<B2Component>(owner, name, fixtureId, offset, angle);
    }
    /// A circle with the radius under `name` + "Radius".
    static B2Component* createCircleBody(GameObject* owner, std::string_view name);
    void init(GameObject* owner, std::string_view name, std::string_view fixtureId, Vec2 bodyOffset, float bodyAngle);
    void initCircle(GameObject* owner, std::string_view name);

    void update(float dt) override;
    void onRemove() override;

    /// The usual rule for enemies: instant damage hurts the owner, unless it comes from beyond the right edge.
    void beginContact(GameObject* other, b2Contact* contact);

    PhysicsBody body;
    /// Where the body sits in the owner's own space.
    Vec2 offset;
    /// How it is turned against the owner, in counter-clockwise degrees.
    float angle = 0;

private:
    /// Makes the body, and gives the collision role for its fixture.
    CollisionFilter initBody(GameObject* owner, std::string_view name);
};

} // namespace torvane
