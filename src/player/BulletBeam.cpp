// The rifleman's shot: no projectile, but a strip in which everything is hit at once.

#include "player/Bullet.h"

#include "objects/Stage.h"
#include "player/Beam.h"
#include "player/Effects.h"

namespace torvane {
namespace {

/// A ray misses a body that it starts in, so the beam starts behind the muzzle.
constexpr float runUp = 100;

} // namespace

Bullet* Bullet::createWithRayCast(Vec2 position, float halfWidth, float angle, float damage, float critChancePercent,
                                  std::string_view type) {
    Bullet* beam = make<Bullet>();
    beam->setObjectType(type);
    beam->damageType = e_instantDamage;
    beam->damage = damage;
    beam->initWithRayCast(position, halfWidth, angle, critChancePercent);
    return beam;
}

void Bullet::initWithRayCast(Vec2 position, float halfWidth, float heading, float critChancePercent) {
    const Vec2 start = stage::entities()->convertToWorldSpace(position) - Vec2::fromAngle(heading) * runUp;
    const Beam beam = Beam::cast(start, heading, halfWidth, std::bind_front(&Bullet::ShouldCollide, this));

    for (const Beam::Hit& exit : beam.exits)
        effects::showExitWound(exit.point, 180);
    for (const Beam::Hit& entry : beam.entries) {
        if (entry.victim)
            entry.strike(damage, rollCritical(critChancePercent));
    }
}

} // namespace torvane
