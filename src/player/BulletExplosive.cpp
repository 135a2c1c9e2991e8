// Grenades. The blast is the grenade's own body, grown for half a second, so each victim takes the damage by itself.

#include "player/Bullet.h"

#include "core/Game.h"
#include "objects/Motion.h"
#include "player/Effects.h"

namespace torvane {
namespace {

constexpr float grenadeGravity = 3000;
constexpr float blastTime = 0.5f;
/// The blast radius that the explosion's frames are drawn for.
constexpr float drawnBlastRadius = 100;

} // namespace

Bullet* Bullet::createExplosive(Vec2 position, float speed, float angle, float flightTime, float blastRadius,
                                bool curved, bool uponImpact, std::string_view frameName,
                                std::string_view /*secondName*/, std::string_view type, float timeFactor) {
    Bullet* grenade = launch(position, angle, frameName, type);
    grenade->blastRadius = blastRadius;
    grenade->isExplosive = true;
    if (uponImpact)
        grenade->createBody();

    const Vec2 velocity = Vec2::fromAngle(angle) * (speed * speedUnit);
    const float duration = flightTime * timeFactor;
    const IntervalPtr path =
        curved ? grenade->curvedFlight(flightTime, velocity, timeFactor) : moveBy(duration, velocity * flightTime);
    grenade->flyAndVanish(sequence(parallel(path, rotateBy(duration, flightTime * 360)), grenade->blast()));
    return grenade;
}

IntervalPtr Bullet::curvedFlight(float seconds, Vec2 velocity, float timeFactor) {
    const float duration = seconds * timeFactor;
    return parallel(moveBy(duration, {velocity.x * seconds, 0}), tween(duration, 0, 1, [=, this](float, float dt) {
                        const float ownDt = dt / timeFactor;
                        setPositionY(getPositionY() + ownDt * (velocity.y - grenadeGravity * flightTime));
                        flightTime += ownDt;
                    }));
}

IntervalPtr Bullet::blast() {
    return sequence(call([this] {
                        hasExploded = true;
                        createBodyExplosion();
                        expolsion();
                    }),
                    delay(blastTime));
}

void Bullet::explodeOnImpact() {
    stopAllActions();
    hasExploded = true;
    flyAndVanish(blast());
}

void Bullet::createBodyExplosion() {
    // A timed grenade has flown without a body.
    if (!body)
        createBody();
    body.setRadius(blastRadius);
}

void Bullet::expolsion() {
    setOpacity(0);
    const Vec2 centre = getPosition() + getContentSize().center();
    effects::showExplosion("grenade_explosion_2_%d.png", 0.07f, centre)->setScale(blastRadius / drawnBlastRadius);
    playSound("grenade");
}

} // namespace torvane
