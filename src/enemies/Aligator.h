#pragma once

#include "enemies/Shooter.h"

namespace torvane {

/// An alligator on a platform that spits homing missiles. While it shoots its body, but not its tail, faces the flock.
class Aligator : public Shooter {
public:
    enum VariationEnum { e_aligator, e_seaAligator };

    static Aligator* create(VariationEnum kind, std::string_view movementName) {
        return make<Aligator>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

private:
    void act() override;
    void weaponChanged() override;
    /// The side, -1 or 1, that the flock is on.
    float getPlayerEnemyLocation() const;
    void updateDirection();
    void flipToDirection(float side);
    void shootMissile();

    VariationEnum variation{};
    /// -1 is left.
    float facing = -1;
};

} // namespace torvane
