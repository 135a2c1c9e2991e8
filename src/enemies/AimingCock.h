#pragma once

#include "enemies/BossHealthBar.h"
#include "enemies/Shooter.h"

namespace torvane {

/// A rooster that keeps its gun on the flock and fires one burst. Two variations are bosses, which cannot be hit until
/// their health bar has filled: the first zone's, and the one that opens the boss rush.
class AimingCock : public Shooter {
public:
    enum VariationEnum { e_aimingCock, e_aimingCockBoss, e_aimingCockBossFinal, e_gunnerUnshielded };

    static AimingCock* create(VariationEnum kind, std::string_view movementName) {
        return make<AimingCock>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    void setObjectHp(float value) override;

private:
    void act() override;
    void openFire() override;
    void Explosion() override;
    void addHead(Vec2 lowerLeft);
    void addBossHpBarListener();
    void aimCock();
    void shootBullet() { fireGun(angleToFlock); }

    VariationEnum variation{};
    /// In counter-clockwise degrees.
    float angleToFlock = 0;
    BossHealthBar hpBar;
};

} // namespace torvane
