/*
 * Covers many simple flying and swimming enemies with one class. The variation picks a row of the
 * breed table, and `init` then adds the pictures, with wings or machinery for the flies. Trimmings
 * do not flash on a hit, since `looks` names the main picture alone. The overrides adjust the
 * shared life for a few variations: how they travel, how armour cracks and how debris spreads.
 */
#include "enemies/Flyer.h"

#include "engine/particles/ParticleSystem.h"
#include "objects/AIComponent.h"
#include "objects/Frames.h"

#include <algorithm>
#include <array>

namespace torvane {
namespace {

constexpr Debris plumage(Color color) {
    return {Debris::feathers, "feather_particle.png", 1, 10, 50, ColorF::from(color)};
}

constexpr Debris scales(ColorF color, int minCount = 3, float size = 40) {
    return {Debris::feathers, "scale_particle.png", minCount, 10, size, color};
}

constexpr Debris tornWings{Debris::feathers, "insect_wing.png", 1, 10, 50};

// The variation is the index into this table, so the rows must stay in the order of the enum. A
// value past the end makes `at` throw.
constexpr auto breeds = std::to_array<Breed>({
    {"crowWeak", e_instantDamage, plumage({70, 70, 70}), "caw_pop"},
    {"crow", e_instantDamage, {Debris::feathers, "feather_particle_black_red.png", 1, 10, 50}, "caw_pop"},
    {"swarm", e_continuousDamage, plumage({176, 60, 255}), "pop"},
    {"swarmAggresive", e_continuousDamage, plumage({255, 88, 0}), "pop"},
    {"swarmVeryWeak", e_continuousDamage, plumage({54, 136, 213}), "pop"},
    {"swarmWeak", e_continuousDamage, plumage({255, 209, 36}), "pop"},
    {"swarmJerk", e_continuousDamage, plumage({138, 56, 191}), "pop"},
    {"swarmShielded", e_continuousDamage, {Debris::chunks, "swarmShielded_particle.png", 1, 10, 30}, "explode_4"},
    {"fly", e_instantDamage, tornWings, "splat"},
    {"flyStrong", e_instantDamage, tornWings, "splat"},
    {"flyMechanical", e_instantDamage, {Debris::chunks, "nut_particle.png", 5, 10, 50, {1, 0.5f, 0, 1}}, "explode_2"},
    {"fishWeak", e_instantDamage, scales({0.65f, 0.65f, 0.65f, 1}), "splat"},
    {"fish", e_instantDamage, scales(ColorF::from({200, 30, 30})), "splat"},
    {"fishFast", e_instantDamage, scales(ColorF::from({0, 200, 250})), "splat"},
    {"fishSwarm", e_continuousDamage, scales(ColorF::from({250, 190, 65}), 1, 30), "pop"},
    {"whale", e_continuousDamage, {Debris::feathers, "bone_particle.png", 10, 20, 150}, "hiveWild_splat"},
});

constexpr const char* look = "bodyAnimation";
/// The wilder swarms may swing this far past the left edge and still come back.
constexpr float wideLeftBound = -1000;

} // namespace

void Flyer::init(VariationEnum kind, std::string_view movementName) {
    variation = kind;
    define(breeds.at(kind), movementName);
    looks = {look};

    switch (kind) {
    case e_swarmShielded:
        // `setObjectHp` chooses the frames of this picture as the armour cracks.
        addComponent(AnimationComponent::createMainAnimation(this, look, true));
        break;
    case e_fly:
    case e_flyStrong:
        addCycles(look);
        addInsectWings(kind == e_fly ? "fly_wing.png" : "fly_strong_wing.png");
        break;
    case e_flyMechanical:
        diesOnBirds = true;
        addMachinery();
        addCycles(look);
        break;
    default:
        addLoop(look);
    }
}

// The second wing mirrors the first: its place, angle and vertical scale change sign, so one goes
// from -30 to 30 degrees while the other goes from 30 to -30. A full beat takes 0.01 seconds, less
// than one frame at 60 a second, so the wings flicker rather than visibly swing.
void Flyer::addInsectWings(const char* picture) {
    constexpr Vec2 root{0.2f, 0.05f};
    constexpr float stroke = 0.005f;
    addWing("wing1", picture, root, {4, 15}, 30, stroke);
    addWing("wing2", picture, root, {4, -15}, -30, stroke)->setScaleY(-1);
}

void Flyer::addMachinery() {
    addLeftSteamAnimation();
    addPropellerAnimation();
    addTrimming("flyMechanicalBody", "enemy_fly_mechanical_body_body.png", {});
    addRightSteamAnimation();
}

void Flyer::addLeftSteamAnimation() {
    // It starts at a later frame, so that the two jets puff out of step.
    addMovingPart("leftSteam", "steam_%d.png", {20, 100}, 0.1f, 2);
}

void Flyer::addPropellerAnimation() {
    addMovingPart("propeller", "enemy_fly_mechanical_propeller_%d.png", {5, 90}, 0.05f);
}

void Flyer::addRightSteamAnimation() {
    addMovingPart("rightSteam", "steam_%d.png", {97, 103}, 0.1f);
}

void Flyer::addMovingPart(const char* childName, const char* pattern, Vec2 where, float frameDelay,
                          std::size_t firstFrame) {
    auto frames = collectFrames(pattern);
    // Starts the loop at another frame without losing any: from frame 2, five frames play as 2, 3,
    // 4, 0, 1. The remainder keeps the start in range, and needs the pattern to match at least one
    // frame.
    std::rotate(frames.begin(), frames.begin() + firstFrame % frames.size(), frames.end());
    addTrimming(childName, formatName(pattern, 0), where)->runAction(forever(animate(frames, frameDelay)));
}

void Flyer::addMovement() {
    // The base must add the component first, or `movement` would have nothing to give for the
    // changes below.
    Enemy::addMovement();
    if (variation == e_flyMechanical)
        movement()->makeFaceDirection();
    if (variation == e_swarmJerk || variation == e_swarmShielded)
        movement()->removalMinX = wideLeftBound;
}

// Stores the hit points for all variations, then lets a shielded swarm show its damage.
// `readProperties` writes `hp` directly and does not pass through here. After the burst the
// picture is gone, and the value is just stored.
void Flyer::setObjectHp(float value) {
    hp = value;
    auto* armour = variation == e_swarmShielded ? getComponent<AnimationComponent>(look) : nullptr;
    if (!armour)
        return;
    const int newStage = damageStage(hp, maxHp, armour->crackNumber);
    // Frames change when a new stage is reached, not on each hit, and a stage equal to
    // `crackNumber` or above leaves the last cracks showing.
    if (newStage != crackStage && newStage < armour->crackNumber) {
        crackStage = newStage;
        armour->setFrames(crackStage);
    }
}

void Flyer::Explosion() {
    ParticleSystem* debris = burstAt(getPosition());
    // Spreads the whale's bones mainly sideways instead of letting them start from the default
    // area. The pointer can be used untested because the whale's row names a debris picture.
    if (variation == e_whale)
        debris->settings.positionVariance = {100, 20};
}

} // namespace torvane
