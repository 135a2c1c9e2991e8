/*
 * Fires a small fan of bullets around a fixed direction. `defineCrow` sets up the breed, the
 * muzzle and the direction, and arms the shooter with `shootBullet`.
 */
#include "enemies/FanShooter.h"

#include "objects/Stage.h"

namespace torvane {
namespace {

constexpr Debris splinters{Debris::chunks, "wood_particle.png", 15, 30, 50};
/// In degrees.
constexpr float fanWidth = 20;
constexpr int fanBulletCount = 3;

} // namespace

void FanShooter::defineCrow(const char* objectName, std::string_view movementName, float direction) {
    define({objectName, e_instantDamage, splinters, "wood_crash"}, movementName);
    arm(wholeBody, [this] { shootBullet(); });
    muzzlePoint = readMark("gun", "muzzle");
    fanDirection = direction;
}

void FanShooter::shootBullet() {
    const Vec2 from = muzzlePosition();
    if (!stage::isWithinWidth(from))
        return;
    for (int i = 0; i < fanBulletCount; ++i) {
        // Spreads the bullets evenly from edge to edge: -10, 0 and 10 degrees, so a fan aimed at
        // 180 goes out at 170, 180 and 190. The divisor requires at least two bullets.
        const float offMiddle = fanWidth * static_cast<float>(i) / (fanBulletCount - 1) - fanWidth / 2;
        fireBullet(from, toRadians(fanDirection + offMiddle));
    }
}

} // namespace torvane
