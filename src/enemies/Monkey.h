#pragma once

#include "enemies/RiggedEnemy.h"

namespace torvane {

/// A monkey on a propeller engine, behind a shield that cracks and breaks. Its gun follows the flock within a cone to
/// the left, and it fires one volley.
class Monkey : public RiggedEnemy {
public:
    enum VariationEnum { e_monkey };

    static Monkey* create(VariationEnum kind, std::string_view movementName) {
        return make<Monkey>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    void update(float dt) override;

private:
    void addBody() override;
    void addMovement() override;
    void act() override { updateGunAngle(); }
    void shootBullet() override;
    void Explosion() override;
    void followBones();
    void updateGunAngle();

    /// In counter-clockwise degrees.
    float gunAngle = 0;
    bool hasShield = true;
};

} // namespace torvane
