#pragma once

#include "enemies/Enemy.h"

namespace torvane {

/// A jellyfish with a second, wider body that only birds meet. While one touches it, lightning crackles toward the
/// flock.
class Jellyfish : public Enemy {
public:
    enum VariationEnum { e_jellyfish };

    static Jellyfish* create(VariationEnum kind, std::string_view movementName) {
        return make<Jellyfish>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    void BeginContact(GameObject* other, b2Contact* contact) override;
    void EndContact(GameObject* other, b2Contact* contact) override;

    /// Swaps a shooting animation, should it show one, for the idle one.
    void idle();

private:
    void addBody() override;
    void act() override;
    void Explosion() override;
    void addLightning();
    void updateAngleAndDistance();

    /// From the jellyfish to the flock; the angle is in clockwise degrees.
    float lightningAngle = 0;
    float lightningDistance = 0;
    /// Has the lightning go at the end of its present loop.
    bool stopLightning = false;
};

} // namespace torvane
