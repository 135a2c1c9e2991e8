/*
 * Builds a mine, winged in the air and wingless in the sea, and plays out its death in two stages.
 * First die reddens, swells and shakes it, and then Explosion turns the mine's own body into the
 * blast.
 */
#include "enemies/AirMine.h"

#include "engine/files/Value.h"
#include "objects/B2Component.h"

namespace torvane {
namespace {

constexpr Debris shrapnel{Debris::chunks, "mine_particle.png", 7, 10, 120, opaqueWhite, 750, 120};
constexpr const char* look = "bodySprite";
constexpr float swellDuration = 0.4f;

IntervalPtr redden() {
    return easeSineOut(tintTo(swellDuration, colors::red));
}

// The turns add up to zero, 10 + 2 * (-20 + 20) - 10, so the mine ends at the angle it began with,
// after 0.02 + 2 * 0.08 + 0.02 = 0.2 seconds.
IntervalPtr tremble() {
    return sequence(rotateBy(0.02f, 10), repeat(sequence(rotateBy(0.04f, -20), rotateBy(0.04f, 20)), 2),
                    rotateBy(0.02f, -10));
}

} // namespace

void AirMine::init(VariationEnum kind, std::string_view movementName) {
    define({kind == e_airMine ? "airMine" : "seaMine", e_instantDamage, shrapnel, "explode_1"}, movementName);
    diesOnBirds = true;
    looks = {look};

    // A side of -1 mirrors the wing: its place becomes (-80, -40), its angle -30, and the negative
    // scale flips the picture.
    const auto addWingOn = [this](const char* childName, float side) {
        wings.emplace_back(addWing(childName, "mine_wing.png", {0, 0.5f}, {80 * side, -40}, 30 * side, 0.07f));
        wings.back()->setScaleX(side);
    };
    if (kind == e_airMine)
        addWingOn("wing2", -1);
    // The body is added after one wing and before the other, so the order of these three steps
    // sets the order of the children.
    addStill(look);
    if (kind == e_airMine)
        addWingOn("wing1", 1);
}

void AirMine::damageEffect() {
    Enemy::damageEffect();
    for (Node* wing : wings)
        wing->runAction(hitFlash());
}

void AirMine::die() {
    // The AI goes first, so it no longer drives the mine during the 0.4 + 0.2 = 0.6 seconds before
    // it explodes.
    removeComponent(aiName);
    pictureOf(look)->runAction(redden());
    for (Node* wing : wings)
        wing->runAction(redden());
    runAction(sequence(easeSineOut(scaleBy(swellDuration, 1.2f)), tremble(), call([this] { Explosion(); })));
}

void AirMine::Explosion() {
    // The same fixture grows, so a bird that set the mine off is not hurt by it a second time.
    physics()->body.setRadius(entry("physics")["explosionRadius"].asFloat());
    // From here on the body collides as an enemy bullet does, which lets the grown fixture act as
    // the blast.
    physics()->body.setFilter(collision::enemyBullet);
    // With the list empty, a later damageEffect has no wings to reach for.
    wings.clear();
    removeLooks();
    goOffAt(getPosition());
    shakeForBlast();
}

} // namespace torvane
