#include "enemies/Squid.h"

#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Stage.h"
#include "player/Bullet.h"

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
    return ParticleSystem::create("smoke_white.png", inkCloud);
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
