// Grenades. The blast is the grenade's own body, grown for half a second, so each victim takes the damage by itself.

#include "player/Bullet.h"

#include "core/Game.h"
#include "objects/Motion.h"
#include "player/Effects.h"

#include <functional>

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
    Bullet* grenade = make<Bullet>();
    grenade->initExplosive(position, angle, blastRadius, frameName, type);

    // Two flags pick one of four flights: curved or straight sets the path, and uponImpact decides
    // whether the grenade carries a body on the way.
    const auto curvedKind = uponImpact ? &Bullet::curvedUponImpactExplosive : &Bullet::curvedTimedExplosive;
    const auto straightKind = uponImpact ? &Bullet::straightUponImpactExplosive : &Bullet::straightTimedExplosive;
    const Vec2 velocity = Vec2::fromAngle(angle) * (speed * speedUnit);
    std::invoke(curved ? curvedKind : straightKind, grenade, flightTime, velocity, timeFactor);
    return grenade;
}

void Bullet::initExplosive(Vec2 position, float heading, float radius, std::string_view frameName,
                           std::string_view type) {
    init(position, heading, frameName, type);
    blastRadius = radius;
    isExplosive = true;
}

// timeFactor stretches the clock and leaves the path alone. With seconds 1 and timeFactor 2 the
// flight lasts 2 seconds, but each dt counts half, so the grenade still covers velocity.x * 1 and
// rises as high.
void Bullet::curvedTimedExplosive(float seconds, Vec2 velocity, float timeFactor) {
    const float duration = seconds * timeFactor;
    const auto riseAndFall = tween(duration, 0, 1, [=, this](float, float dt) {
        const float ownDt = dt / timeFactor;
        // Height is summed step by step, since moveBy() handles only the horizontal part. At a
        // velocity.y of 1500 the climb ends after 0.5 seconds of own time, when 3000 * 0.5 cancels
        // it.
        setPositionY(getPositionY() + ownDt * (velocity.y - grenadeGravity * flightTime));
        flightTime += ownDt;
    });
    spinAndExplode(parallel(moveBy(duration, {velocity.x * seconds, 0}), riseAndFall), seconds);
}

void Bullet::curvedUponImpactExplosive(float seconds, Vec2 velocity, float timeFactor) {
    // The body has to exist before the flight starts for anything to touch it on the way.
    createBody();
    curvedTimedExplosive(seconds, velocity, timeFactor);
}

void Bullet::straightTimedExplosive(float seconds, Vec2 velocity, float timeFactor) {
    spinAndExplode(moveBy(seconds * timeFactor, velocity * seconds), seconds);
}

void Bullet::straightUponImpactExplosive(float seconds, Vec2 velocity, float timeFactor) {
    createBody();
    straightTimedExplosive(seconds, velocity, timeFactor);
}

// One full turn for each unstretched second: turns of 1.5 gives 540 degrees, spread over the
// path's whole duration.
void Bullet::spinAndExplode(const IntervalPtr& path, float turns) {
    flyAndVanish(sequence(parallel(path, rotateBy(static_cast<float>(path->getDuration()), turns * 360)), blast()));
}

// The delay holds the sequence open while the widened body meets its victims. Without it the
// sequence would end as soon as the body had grown.
IntervalPtr Bullet::blast() {
    return sequence(call([this] {
                        hasExploded = true;
                        createBodyExplosion();
                        expolsion();
                    }),
                    delay(blastTime));
}

void Bullet::explodeOnImpact() {
    // The flight has to stop first, or its sequence would go on moving the grenade and set off a
    // second blast at its end.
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
    // Only the picture is hidden, as the node must live on to carry the blast's body. A
    // blastRadius of 150 shows the frames at scale 1.5.
    setOpacity(0);
    const Vec2 centre = getPosition() + getContentSize().center();
    effects::showExplosion("grenade_explosion_2_%d.png", 0.07f, centre)->setScale(blastRadius / drawnBlastRadius);
    playSound("grenade");
}

} // namespace torvane
