#pragma once

#include "enemies/Shooter.h"

namespace torvane {

/// A flying soldier. The rocket launcher swings its gun at the flock and sends homing missiles; the dart shooter and
/// the diver turn about to face the flock and fire level.
class Gunner : public Shooter {
public:
    enum VariationEnum { e_rocketLauncherHoming, e_straightHuman, e_diver };

    static Gunner* create(VariationEnum kind, std::string_view movementName) {
        return make<Gunner>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    void update(float dt) override;

    /// One bullet straight at the flock, or five in a row.
    void shootBullet() { fireGun(angleToFlock); }
    void shootMoreBullet();

private:
    void act() override;
    void openFire() override;
    void aimCock();
    void FlipTowardPlayer();
    void shootMissle();
    void shootBulletHorizontal();

    VariationEnum variation{};
    /// In counter-clockwise degrees.
    float angleToFlock = 0;
    /// -1 is left.
    float facing = -1;
};

} // namespace torvane
