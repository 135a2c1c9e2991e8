#include "enemies/Squid.h"

#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Stage.h"
#include "player/Bullet.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>

namespace torvane {
namespace {

constexpr Breed squid{"squid",
                      e_continuousDamage,
                      {Debris::feathers, "squid_particle.png", 8, 15, 50},
                      "hiveWild_splat",
                      Remains::travelOn};

constexpr ParticleSettings inkCloud{
    .total = 150,
    .duration = 5,
    .rate = 30,
    .life = {7, 1},
    .angle = {0, 180},
    .speed = {60, 10},
    .gravity = {-30, 0},
    .positionVariance = {20, 20},
    .startSize = {50, 20},
    .endSize = {400, 50},
    .startColor = {0, 0, 0, 1},
    .endColor = {0, 0, 0, 0},
    .startSpin = {0, 180},
    .endSpin = {0, 180},
    .space = ParticleSpace::relative,
    .autoRemove = true,
};

ParticleSystem* createExplosionParticle() {
    return ParticleSystem::create("squid_ink_cloud.png", inkCloud);
}

/// The ink is drawn as this many blots: the bullet's own picture, and those named after it with "_1" and onwards.
constexpr std::uint32_t inkBlots = 9;

/// The blot that a shot shows. It comes from where the shot was fired, which differs from shot to shot and from squid
/// to squid, so that the look of the ink takes nothing from the game's random generator.
std::uint32_t blotFiredFrom(Vec2 place) {
    const std::uint64_t high = std::bit_cast<std::uint32_t>(place.y);
    std::uint64_t bits = high << 32 | std::bit_cast<std::uint32_t>(place.x);
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) % inkBlots);
}

} // namespace

void Squid::init(VariationEnum, std::string_view movementName) {
    define(squid, movementName);
    muzzlePoint = readMark("body", "muzzle");
    looks = {"bodyAnimation"};
    addLoop("bodyAnimation");
    arm(hiddenTimer, [this] { shootBullet(); });
}

void Squid::shootBullet() {
    const Vec2 from = stage::fromWorld(convertToWorldSpace(muzzlePoint));
    if (!stage::isWithinWidth(from))
        return;
    Bullet* ink = fireBullet(from, toRadians(getRotation()));
    if (const std::uint32_t blot = blotFiredFrom(from)) {
        const std::string& picture = entry("bullet")["image"].asString();
        ink->setPicture(fmt::format("{}_{}.png", std::string_view(picture).substr(0, picture.rfind('.')), blot));
    }
    ink->setScale(0.2f);
    ink->setOpacity(200);
    ink->setColor(colors::black);
    ink->runAction(easeSineOut(scaleTo(0.5f, 4)));
    playSound("shroomPoof");
}

void Squid::Explosion() {
    placeParticles(createExplosionParticle(), getPosition());
    Enemy::Explosion();
}

} // namespace torvane
