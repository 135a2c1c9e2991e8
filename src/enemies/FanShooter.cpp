#include "enemies/FanShooter.h"

#include "objects/Stage.h"

namespace torvane {
namespace {

constexpr Debris splinters{Debris::chunks, "wood_particle.png", 15, 30, 50};
constexpr float fanAngles[] = {-10, 0, 10};

} // namespace

void FanShooter::defineCrow(const char* objectName, std::string_view movementName, float direction) {
    define({objectName, e_instantDamage, splinters, "wood_crash"}, movementName);
    arm(wholeBody);
    muzzle = {readMark("gun", "muzzle").point, weaponPicture().getAnchorPoint()};
    fanDirection = direction;
}

void FanShooter::shoot() {
    const Vec2 from = muzzlePosition();
    if (!stage::isWithinWidth(from))
        return;
    for (const float offMiddle : fanAngles)
        fireBullet(from, toRadians(fanDirection + offMiddle));
}

} // namespace torvane
