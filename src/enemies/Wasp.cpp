/*
 * Sets up an enemy of one body and two mirrored wings, then layers a timed attack onto the
 * movement that its base class builds. The attack takes 0.8 seconds: it brakes while homing grows,
 * holds, and then brings both settings back. The base movement must come first, since the attack
 * reads and changes its settings.
 */
#include "enemies/Wasp.h"

#include "objects/AIComponent.h"

namespace torvane {
namespace {

// While it takes aim.
constexpr float speedShare = 0.1f;
constexpr float homingBoost = 20;

/// Changes one setting of a movement, for as long as that movement exists.
IntervalPtr adjust(AIComponent* flight, float AIComponent::*setting, float duration, float from, float to) {
    // The weak reference lets the action outlive the movement: once that is gone, later steps
    // change nothing.
    return tween(duration, from, to, [flight = WeakRef(flight), setting](float value) {
        if (flight)
            flight.get()->*setting = value;
    });
}

} // namespace

void Wasp::init(VariationEnum, std::string_view movementName) {
    define({.name = "wasp", .damageType = e_instantDamage, .hasReward = false}, movementName);
    diesOnBirds = ignoresBullets = true;
    looks = {"bodySprite"};
    addStill("bodySprite");

    constexpr Vec2 root{0.5f, 0};
    constexpr float stroke = 0.005f;
    addWing("wing1", "wasp_wing.png", root, {-10, 15}, 15, stroke);
    addWing("wing2", "wasp_wing.png", root, {-10, -15}, -15, stroke)->setScaleY(-1);
}

void Wasp::addMovement() {
    Enemy::addMovement();
    AIComponent* flight = movement();
    // Both values are read before a tween runs, so a speed of 100 falls to 10 and climbs back to
    // 100.
    const float speed = flight->speed;
    const float homing = flight->homingPower;
    runAction(sequence(parallel(adjust(flight, &AIComponent::speed, 0.2f, speed, speed * speedShare),
                                adjust(flight, &AIComponent::homingPower, 0.1f, homing, homing * homingBoost)),
                       delay(0.3f),
                       parallel(adjust(flight, &AIComponent::speed, 0.3f, speed * speedShare, speed),
                                adjust(flight, &AIComponent::homingPower, 0.1f, homing * homingBoost, homing))));
}

} // namespace torvane
