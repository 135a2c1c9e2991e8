/*
 * Builds an enemy from three still pictures and keeps one of them spinning, with two variations
 * that differ here in the name they are defined under.
 */
#include "enemies/WirlingBird.h"

namespace torvane {
namespace {

constexpr Debris swords{Debris::chunks, "sword_particle.png", 2, 2, 100};

} // namespace

void WirlingBird::init(VariationEnum kind, std::string_view movementName) {
    define({kind == e_wirlingBird ? "wirlingBird" : "wirlingBirdStrong", e_instantDamage, swords, "pop"}, movementName);
    looks = {"bodySprite", "gunSprite", "headSprite"};
    for (const std::string_view piece : looks)
        addStill(piece);
    // One turn a second; the picture must have been added by the loop above.
    pictureOf("gunSprite")->runAction(forever(rotateBy(1, -360)));
}

} // namespace torvane
