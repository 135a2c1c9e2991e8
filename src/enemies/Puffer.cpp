/*
 * A whole-body weapon calls shootBullet, which turns the entire ring by one random angle and then
 * treats each spike by itself: it is placed on the skin, checked against the screen and given its
 * own size.
 */
#include "enemies/Puffer.h"

#include "core/Game.h"
#include "engine/base/Random.h"
#include "objects/Stage.h"
#include "player/Bullet.h"

namespace torvane {
namespace {

constexpr Breed puffer{"puffer",
                       e_noContactDamage,
                       {Debris::feathers, "squid_particle.png", 8, 15, 50, ColorF::from({200, 175, 50})},
                       "splat",
                       Remains::travelOn};

constexpr float skinRadius = 75;
constexpr float turnStep = toRadians(4.5f);

} // namespace

void Puffer::init(VariationEnum, std::string_view movementName) {
    define(puffer, movementName);
    arm(wholeBody, [this] { shootBullet(); });
}

void Puffer::shootBullet() {
    // One turn for the whole ring keeps the gaps between spikes even; a draw of 3 turns it by 13.5
    // degrees.
    const float turn = turnStep * static_cast<float>(randomInt(0, 10));
    bool hasFired = false;
    for (const float direction : ringAngles()) {
        const Vec2 from = getPosition() + Vec2::fromAngle(turn + direction) * skinRadius;
        if (!stage::isWithinWidth(from))
            continue;
        const float size = static_cast<float>(randomInt(5, 10)) / 10;
        fireBullet(from, turn + direction)->setScale(size);
        hasFired = true;
    }
    // One sound for the ring, and none if each spike started off the screen.
    if (hasFired)
        playSound("shroomPoof");
}

} // namespace torvane
