#pragma once

#include "enemies/RiggedEnemy.h"

namespace torvane {

/// An ostrich in a rolling ball, which pops out to shoot. One aims single shots, one aims series of five, and the fast
/// one fires straight ahead on a timer of its own.
class Ostrich : public RiggedEnemy {
public:
    enum VariationEnum { e_ostrichAiming, e_ostrichFast, e_ostrichStrong };

    static Ostrich* create(VariationEnum kind, std::string_view movementName) {
        return make<Ostrich>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

private:
    void addBody() override;
    void act() override;
    void openFire() override;
    void shootBullet() override;
    void popInOut();
    void popIn();
    void startAttackTimer();
    void rotateBody();
    void aim();
    void shootMoreBullet();

    VariationEnum variation{};
    /// In counter-clockwise degrees.
    float angleToFlock = 180;
    float attackTimer = 0;
    bool hasPoppedOut = false;
};

} // namespace torvane
