#pragma once

#include "enemies/Enemy.h"

namespace torvane {

/// A chicken that hides behind a shield and throws it like a boomerang. Until it has caught it again it is unguarded.
class ShieldThrower : public Enemy {
public:
    enum VariationEnum { e_shieldThrower };

    static ShieldThrower* create(VariationEnum kind, std::string_view movementName) {
        return make<ShieldThrower>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    void damageEffect() override;

private:
    void addMovement() override;
    void openFire() override;
    void Explosion() override;
    void idle();
    void holdShield(ShieldCollision (*answer)(float));
    /// Throws its shield.
    void shootBullet();
    void catchShield();

    Vec2 muzzlePoint;
    std::vector<WeakRef<Bullet>> thrownShields;
};

} // namespace torvane
