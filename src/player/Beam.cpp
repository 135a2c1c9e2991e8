/*
 * Turns a shot into two ordered lists of hits by casting rays through the physics world, from the
 * start to the right edge and back again. A Box2D ray reports the point where it enters a shape,
 * so the return cast yields the exits. `strike` then deals the damage of a single hit.
 */
#include "player/Beam.h"

#include "core/Game.h"
#include "objects/Stage.h"
#include "player/Bullet.h"
#include "player/Effects.h"
#include "player/GameRayCastCallback.h"

#include <box2d/b2_world.h>

#include <algorithm>

namespace torvane {
namespace {

using Crossing = GameRayCastCallback::contactStruct;

std::vector<Beam::Hit> sweep(Vec2 from, Vec2 to, float halfWidth, const Beam::FixtureTest& canHit) {
    std::vector<Crossing> crossings;
    // The middle ray goes first, so that its point is the one kept.
    for (const Vec2 offset : {Vec2{}, Vec2{0, halfWidth}, Vec2{0, -halfWidth}}) {
        GameRayCastCallback ray;
        game().physicsWorld->RayCast(&ray, toMetres(from + offset), toMetres(to + offset));
        for (const Crossing& crossing : ray.contacts) {
            const bool isNew = std::ranges::find(crossings, crossing.fixture, &Crossing::fixture) == crossings.end();
            if (isNew && canHit(crossing.fixture))
                crossings.push_back(crossing);
        }
    }
    // The crossings were gathered ray by ray. The rays are equally long, so their fractions
    // compare directly.
    std::ranges::stable_sort(crossings, {}, &Crossing::fraction);

    std::vector<Beam::Hit> hits;
    for (const Crossing& crossing : crossings)
        hits.push_back({PhysicsBody::ownerOf(crossing.fixture), stage::fromWorld(toPixels(crossing.point))});
    return hits;
}

} // namespace

Beam Beam::cast(Vec2 start, float angle, float halfWidth, const FixtureTest& canHit) {
    // As the flock flies off, a last shot may start beyond the edge.
    const float reach = stage::width - start.x;
    // A negative reach would turn the shot to the left, and one of 0 would give Box2D a ray
    // without length.
    if (reach < 1)
        return {};
    const Vec2 end{stage::width, start.y + reach * std::tan(angle)};
    return {sweep(start, end, halfWidth, canHit), sweep(end, start, halfWidth, canHit)};
}

// Needs a `victim`, so hits on bodies without an owner must be left out beforehand.
void Beam::Hit::strike(float damage, bool isCritical) const {
    victim->damageEffect();
    victim->setObjectHp(victim->hp - damage * (isCritical ? Bullet::criticalFactor : 1));
    if (isCritical)
        effects::showCritical(point);
}

} // namespace torvane
