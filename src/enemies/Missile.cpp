/*
 * Sends out projectiles that steer like enemies and end in a blast. Homing kinds get a timer at
 * init; when it runs out, fall swaps the steering for a ballistic drop that sets their hit points
 * to 0 below height 0. Smoke and bubble live in layers outside this node, so act has to carry them
 * along, and both the explosion and leaving the scene have to end them.
 */
#include "enemies/Missile.h"

#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "objects/B2Component.h"
#include "objects/Motion.h"
#include "objects/Stage.h"

#include <array>

namespace torvane {
namespace {

// In the order of VariationEnum, whose value picks the name.
constexpr std::array objectNames{"missileFast", "missileHoming", "missile", "seaMissileHoming"};

constexpr float gravity = 1000;
constexpr float longestFall = 10;
/// The picture is drawn to hold a whole bird of the flock.
constexpr float bubbleScale = 0.5f;

constexpr ParticleSettings exhaust{
    .total = 7,
    .duration = ParticleSettings::endless,
    .rate = 7,
    .life = 1,
    .speed = {60, 20},
    .startSize = 10,
    .endSize = 100,
    .startColor = opaqueWhite,
    .endColor = {1, 1, 1, 0},
    .space = ParticleSpace::relative,
    .autoRemove = true,
};

} // namespace

void Missile::launch(VariationEnum kind, Vec2 from, float direction) {
    create(kind, "AI")->setLoose(from, direction);
}

void Missile::init(VariationEnum kind, std::string_view movementName) {
    variation = kind;
    define({.name = objectNames.at(kind),
            .debris = isHoming() ? plumage(10, 20) : Debris{},
            .deathSound = "explode_1",
            .hasReward = false},
           movementName);
    diesOnBirds = ignoresBullets = true;
    if (isHoming())
        dropDown();
    addLoop("bodyAnimation");
    looks = {"bodyAnimation"};
    nozzlePoint = readMark("body", "nozzle");
}

Debris Missile::plumage(int minCount, int maxCount) {
    return {Debris::feathers, "feather_particle.png", minCount, maxCount, 50, ColorF::from({185, 167, 204})};
}

void Missile::addMovement() {
    Enemy::addMovement();
    if (variation == e_seaMissileHoming) {
        bubble = stage::layer(stage::Layer::enemies)->addChild(Sprite::create("bubble.png"));
        bubble->setScale(bubbleScale);
    }
    if (!isHoming())
        smokeParticle =
            stage::layer(stage::Layer::stuffOver)->addChild(ParticleSystem::create("smoke_white.png", exhaust));
    // Places the smoke and the bubble at once, so that neither waits at its layer's origin for the
    // first update.
    act();
}

void Missile::act() {
    if (bubble)
        bubble->setPosition(getPosition());
    if (smokeParticle) {
        smokeParticle->setPosition(stage::fromWorld(convertToWorldSpace(nozzlePoint)));
        // Node rotation counts clockwise and the emission angle counter-clockwise, hence the sign.
        smokeParticle->settings.angle.value = -getRotation();
    }
}

void Missile::dropDown() {
    runAction(after(entry(aiName)["lifeTime"].asFloat(), [this] { fall(); }));
}

void Missile::fall() {
    removeComponent(aiName);
    if (smokeParticle)
        smokeParticle->stop();

    // Takes the last displacement as one step of sixty a second: a step of 3 at time scale 1 gives
    // 180 per second. It is read once, so the fall keeps the speed that the missile had when
    // steering ended.
    const Vec2 velocity = getDisplacement() * 60 * director().getTimeScale();
    // The value runs from 0 to 10 over 10 seconds, so it equals the seconds elapsed. After 1
    // second the missile is 500 below its straight path, after 2 seconds 2000.
    runAction(tween(longestFall, 0, longestFall, [this, velocity, from = getPosition()](float seconds) {
        setPosition(from + velocity * seconds - Vec2{0, gravity / 2 * seconds * seconds});
        if (getPositionY() < 0)
            setObjectHp(0);
    }));
}

void Missile::Explosion() {
    addComponent(B2Component::createCircleBody(this, "explosion"));
    damageType = e_instantDamage;
    endTrail();
    Enemy::Explosion();
    shakeForBlast();
}

void Missile::onExit() {
    endTrail();
}

void Missile::endTrail() {
    // This can run twice, at the explosion and again in onExit; the weak references test false
    // once their nodes are gone.
    if (smokeParticle)
        smokeParticle->stop();
    if (bubble)
        bubble->removeFromParent();
}

} // namespace torvane
