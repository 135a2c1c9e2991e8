/*
 * Flies a swarm out to the right edge of the stage and back to its owner, gathering charge from
 * what it touches. The flies lead: actions move them, and update() then brings the smoke and the
 * body to where they are. BeginContact() raises the charge, and stepHome() dispatches it with the
 * damage on arrival. The end goes through isFinished, which stepHome() or disperse() sets and
 * update() acts on by removing the particles, the body and the node.
 */
#include "player/BulletMedic.h"

#include "engine/particles/ParticleSystem.h"
#include "objects/Motion.h"
#include "objects/Stage.h"
#include "player/FlockEvents.h"
#include "player/PowerUpFactors.h"
#include "player/Tookan.h"

namespace torvane {
namespace {

constexpr float stingRadius = 75;
/// In pixels a second. The way out is eased about this mean; the way home starts at this and gets faster.
constexpr float outwardSpeed = 2000;
constexpr float homewardSpeed = 1200;
constexpr Vec2 hiveOffset{50, 0};
// Squared, to be compared without a root: the swarm is home within about 15.8 pixels.
constexpr float arrivalDistanceSquared = 250;
constexpr float stainedSmokeAlpha = 0.3f;

// The position variance of 75 matches stingRadius, so the flies appear roughly where the body can
// touch an enemy.
ParticleSystem* createFlies() {
    return ParticleSystem::create("fly.png", {.total = 50,
                                              .duration = ParticleSettings::endless,
                                              .rate = 50,
                                              .life = 0.5f,
                                              .angle = {0, 360},
                                              .speed = {200, 50},
                                              .radialAcceleration = -600,
                                              .tangentialAcceleration = {-100, 50},
                                              .positionVariance = {75, 75},
                                              .startSize = 15,
                                              .endSize = 7,
                                              .startColor = opaqueWhite,
                                              .endColor = opaqueWhite,
                                              .space = ParticleSpace::relative});
}

ParticleSystem* createSmoke() {
    // Dark smoke would be lost in the jungle.
    const float shade = game().currentZone == e_jungleZone ? 1.0f : 0.2f;
    constexpr ColorF mottling{0.1f, 0.1f, 0.1f, 0};
    return ParticleSystem::create("smoke_white.png", {.total = 60,
                                                      .duration = ParticleSettings::endless,
                                                      .rate = 60,
                                                      .life = 1,
                                                      .angle = {0, 360},
                                                      .speed = {5, 2},
                                                      .positionVariance = {15, 15},
                                                      .endSize = 50,
                                                      .startColor = {shade, shade, shade, 1},
                                                      .startColorVariance = mottling,
                                                      .endColor = {shade, shade, shade, 0},
                                                      .endColorVariance = mottling,
                                                      .space = ParticleSpace::grouped});
}

IntervalPtr throb(float large, float small) {
    return forever(sequence(easeQuinticOut(scaleTo(0.4f, large)), scaleTo(0.4f, small)));
}

} // namespace

void BulletMedic::init(Vec2 worldPosition, Tookan* medic) {
    owner = medic;
    objectType = e_playerBullet;
    damageType = e_instantDamage;
    setPosition(worldPosition);
    stuffParticleLayer = stage::layer(stage::Layer::stuffParticle);
    stuffParticleLayer->addChild(this);

    // The order matters: createBody() and movement() both read the position of the flies that
    // createParticle() makes.
    createParticle(worldPosition);
    createBody();
    movement();
    scheduleUpdate();
}

void BulletMedic::createParticle(Vec2 worldPosition) {
    flies = stuffParticleLayer->addChild(createFlies());
    flies->setPosition(stage::fromWorld(worldPosition));
    smoke = stuffParticleLayer->addChild(createSmoke(), -1);
    smoke->setPosition(flies->getPosition());
    smoke->setScale(4);
}

void BulletMedic::createBody() {
    // Kinematic, because update() places the body by hand and no collision may push it.
    body = PhysicsBody(this, flies->getWorldPosition(), PhysicsBody::Kind::kinematic);
    body.addCircle(stingRadius, collision::playerBullet);
}

void BulletMedic::movement() {
    // Each half of the way has its own easing, so the speed peaks in the middle. With 2000 pixels
    // to go, halfWay is 1000 and each half takes 0.5 seconds at a timeFactor() of 1.
    const float halfWay = (stage::width - getPositionX()) / 2;
    const float halfTime = halfWay / outwardSpeed * timeFactor();
    flies->runAction(
        sequence(easeSineIn(moveBy(halfTime, {halfWay, 0})), easeSineOut(moveBy(halfTime, {halfWay, 0})),
                 tween(longerThanALevel, 1, 101, [this](float eagerness, float dt) { stepHome(eagerness, dt); })));

    // The bobbing runs beside the flight, on the way home too: 100 rounds of 1.4 seconds last 140
    // seconds at a timeFactor() of 1.
    const IntervalPtr dip = easeSineInOut(moveBy(0.7f * timeFactor(), {0, -120}));
    flies->runAction(repeat(sequence(dip, reversed(dip)), 100));
}

void BulletMedic::stepHome(float eagerness, float dt) {
    const Vec2 way = owner->getWorldPosition() + hiveOffset - flies->getWorldPosition();
    if (way.lengthSquared() < arrivalDistanceSquared) {
        isFinished = true;
        dispatch(events::flyReturned, {charge * damage, charge, static_cast<float>(owner->tookanNumber)});
    }
    // The direction is taken anew at each step, so the swarm follows an owner that moves.
    // eagerness grows from 1 upwards, which lets it gain on a bird that flies away.
    flies->setPosition(flies->getPosition() + way.normalized() * (homewardSpeed * eagerness * dt / timeFactor()));
}

void BulletMedic::update(float) {
    smoke->setPosition(flies->getPosition());
    if (body)
        body.place(flies->getWorldPosition(), -toRadians(getRotation()));

    // Without isPulsing each update of a full swarm would stack another endless throb on the flies
    // and the smoke.
    if (isFull && !isPulsing) {
        isPulsing = true;
        flies->runAction(throb(1.5f, 0.75f));
        smoke->runAction(throb(6, 3));
    }
    if (isFinished) {
        // Flies and smoke are children of the layer, not of this node, so they would stay behind
        // if only the node went.
        flies->removeFromParent();
        smoke->removeFromParent();
        deleteBody();
        removeFromParent();
    }
}

void BulletMedic::BeginContact(GameObject* other, b2Contact*) {
    if (other->invulnerable)
        return;
    smoke->settings.startColor = {1, 0, 0, stainedSmokeAlpha};
    smoke->settings.endColor = {1, 0, 0, 0};
    // The eighth contact brings charge to 8, and the ninth sets isFull. An enemy touched both on
    // the way out and on the way home counts twice.
    if (charge < fullCharge)
        ++charge;
    else
        isFull = true;
}

void BulletMedic::disperse() {
    // This ends stepHome() as well, so the swarm no longer gets to dispatch flyReturned. The fade
    // below runs on this node instead, out of reach of this stop.
    flies->stopAllActions();
    const auto thinOut = [this, tint = smoke->settings.startColor](float left) {
        flies->settings.positionVariance += {15, 15};
        flies->settings.startColor = flies->settings.endColor = {1, 1, 1, left};
        smoke->settings.positionVariance += {1, 1};
        smoke->settings.startColor = {tint.r, tint.g, tint.b, stainedSmokeAlpha * left};
    };
    runAction(sequence(tween(timeFactor(), 1, 0, thinOut), call([this] { isFinished = true; })));
}

} // namespace torvane
