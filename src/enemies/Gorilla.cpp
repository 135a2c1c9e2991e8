/*
 * Runs an enemy whose hit box and shots follow its skeleton. The looping swing on track 0 raises
 * events, and each event fires a spread of pellets. Every update moves the body onto the current
 * bones before the common enemy update runs. Death cuts off the events before it changes the
 * animation, so the skeleton can play on without firing.
 */
#include "enemies/Gorilla.h"

#include "core/Game.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/B2Component.h"
#include "objects/Stage.h"
#include "player/Bullet.h"

namespace torvane {
namespace {

constexpr Breed gorilla{
    "gorilla", e_continuousDamage, {Debris::chunks, "bone_particle.png", 5, 10, 100}, "pop", Remains::travelOn};

constexpr const char* hitBoxBone = "hitBoxAnchor";
/// How far into its swing it enters.
constexpr float firstSwingShare = 18.0f / 80;

constexpr float pelletSpread = 0.4f;
constexpr float pelletLife = 0.8f;
constexpr float pelletFade = 0.1f;

/// Mostly near 7, with a few stragglers and front runners.
float drawPelletSpeed() {
    const float deviation = randomFloat(-1.1f, 1.1f);
    // The cube keeps most draws close to 7: a deviation of 0.5 takes off only 0.22, while the
    // extremes of 1.1 shift the speed by 2.33, to about 4.67 or 9.33.
    return 7 - 1.75f * deviation * deviation * deviation;
}

} // namespace

void Gorilla::init(VariationEnum, std::string_view movementName) {
    define(gorilla, movementName);
    addRig();
}

void Gorilla::addBody() {
    addComponent(B2Component::createBody(this, bodyName, "hitBox", rig().bonePositionLocal(hitBoxBone), hitBoxTurn()));
}

void Gorilla::addMovement() {
    Enemy::addMovement();
    Playback& swing = skeleton().play(0, "shoot", PlayMode::loop);
    // A swing lasting 4 seconds would start 0.9 seconds in.
    swing.setTime(swing.getDuration() * firstSwingShare);
    // The event's name is not looked at, so an event added to the animation for another purpose
    // would fire the gun too.
    skeleton().setEventListener([this](const std::string&) { shootBullet(); });
}

void Gorilla::update(float dt) {
    if (physics())
        followBones();
    Enemy::update(dt);
}

void Gorilla::followBones() {
    physics()->offset = rig().bonePositionLocal(hitBoxBone);
    physics()->angle = hitBoxTurn();
}

float Gorilla::hitBoxTurn() const {
    return rig().boneRotationLocal("bone") + 90;
}

void Gorilla::shootBullet() {
    const Vec2 from = stage::fromWorld(muzzleInWorld());
    // Pellets head left, so from beyond the left edge they would only fly further away.
    if (from.x <= 0)
        return;
    playSound("shotgun_shoot");
    const Value& shot = entry("bullet");
    for (int left = shot["bulletPerShot"].asInt(); left > 0; --left) {
        const float direction = pi + randomFloat(-pelletSpread, pelletSpread);
        Bullet* pellet = Bullet::create(from, drawPelletSpeed(), direction, pelletLife, shot["image"].asString(),
                                        shot["type"].asString());
        pellet->damage = shot["damage"].asFloat();
        // The fade fills the last 0.1 of the 0.8 seconds, so a pellet has just vanished when its
        // life ends.
        pellet->runAction(sequence(delay(pelletLife - pelletFade), fadeOut(pelletFade)));
    }
}

void Gorilla::Explosion() {
    skeleton().setEventListener(nullptr);
    skeleton().play(1, "disappear");
    skeleton().queue(0, "transition");
    skeleton().queue(0, "dead", PlayMode::loop);
    looks.clear(); // The skeleton stays.
    burstAt(rig().bonePositionNode(hitBoxBone, getParent()));
}

} // namespace torvane
