/*
 * Builds a fresh picture of a level from its physics bodies and its pickups. Each scan refills
 * both public lists, so a blip is good until the next one. The tracks carry over the last centre
 * of each body, and a velocity is the difference between two scans.
 */
#include "drive/Airspace.h"

#include "core/Game.h"
#include "engine/scene/Director.h"
#include "objects/GameObject.h"
#include "objects/PhysicsBody.h"
#include "objects/Stage.h"
#include "player/pickups/Collectable.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

namespace torvane {
namespace {

/// A jump longer than this is a placement, not a movement.
constexpr float fastestStep = 80;

Rect worldBoundsOf(const b2Fixture& fixture) {
    // Measures child 0 of the shape with no added margin, then joins the two corners as empty
    // rectangles.
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return Rect{toPixels(box.lowerBound), {}}.unitedWith({toPixels(box.upperBound), {}});
}

} // namespace

void Airspace::scan() {
    scanBodies();
    scanPickups();
}

void Airspace::scanBodies() {
    const Rect screen{{}, visibleSize()};
    // Where the world's origin lands in the layers serves as the offset for all bounds; sizes stay
    // as they are.
    const Vec2 worldToLayers = stage::fromWorld({});
    // Taking the old map out whole lets bodies that have gone drop away.
    const std::map<const b2Body*, Track> earlier = std::exchange(tracks, {});
    blips.clear();
    for (b2Body* body = game().physicsWorld->GetBodyList(); body; body = body->GetNext()) {
        GameObject* owner = PhysicsBody::ownerOf(body);
        const b2Fixture* fixture = body->GetFixtureList();
        if (!owner || !fixture || !body->IsEnabled())
            continue;
        const CollisionFilter role = PhysicsBody::filterOf(fixture);
        const Rect seen = worldBoundsOf(*fixture);
        Blip blip{.bounds = {seen.origin() + worldToLayers, seen.size()},
                  .hurts =
                      role.meets(collision::playerBody) && owner->damageType != e_noContactDamage && owner->damage > 0,
                  .canBeShot = role.meets(collision::playerBullet) && owner->objectType == e_enemy && owner->hp > 0,
                  .hitPoints = owner->hp,
                  .worth = owner->coin};
        if (!blip.hurts && !blip.canBeShot)
            continue;

        const Vec2 centre = blip.bounds.center();
        // Tracked even when off the screen, so a body has a velocity as it comes into view.
        tracks[body] = {owner, centre};
        const auto track = earlier.find(body);
        // The owner must match too, since a new body can reuse an old address. A centre going from
        // x 500 to 490 gives -10; a leap to 900 leaves the velocity at zero.
        if (track != earlier.end() && track->second.owner == owner &&
            centre.distanceTo(track->second.centre) < fastestStep)
            blip.velocity = centre - track->second.centre;
        if (seen.intersects(screen))
            blips.push_back(blip);
    }
}

void Airspace::scanPickups() {
    pickups.clear();
    for (const Node* child : stage::layer(stage::Layer::stuffOver)->getChildren())
        if (const auto* pickup = dynamic_cast<const Collectable*>(child); pickup && !pickup->isAcquired)
            pickups.push_back(pickup->getPosition());
}

} // namespace torvane
