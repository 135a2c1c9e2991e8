#pragma once

#include "enemies/Shooter.h"

namespace torvane {

/// The hedgehog on a platform. Its gun covers a cone on the side that it faces, and it turns about when the flock
/// enters the cone on the other side.
class GunnerFlipping : public Shooter {
public:
    enum VariationEnum { e_hedgehog };

    static GunnerFlipping* create(VariationEnum kind, std::string_view movementName) {
        return make<GunnerFlipping>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    void update(float dt) override;

    /// Other ways to use its gun: level to the left, five in a row, or with a homing missile.
    void shootBulletHorizontal() { fireGun(180); }
    void shootMoreBullet();
    void shootMissle();

private:
    void act() override { updateGunAngle(); }
    void openFire() override;
    void weaponChanged() override;
    void shootBullet() { fireGun(heldGunAngle); }
    void updateGunAngle();
    /// The side, -1 or 1, of the cone that the flock is in; 0 for neither.
    int getPlayerHedgehogLocation() const;
    void flipHedgehogToDirection(int direction);

    /// Both in counter-clockwise degrees. The gun holds the last angle that lay in a cone.
    float angleToFlock = 0;
    float heldGunAngle = 180;
    /// -1 is left.
    int facing = -1;
};

} // namespace torvane
