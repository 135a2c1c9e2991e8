#pragma once

#include "enemies/Enemy.h"

namespace torvane {

/// A projectile that steers like an enemy until its life time is over, and then falls. Bullets cannot stop it. It goes
/// off on a bird or at the bottom of the screen, and only its blast hurts.
class Missile : public Enemy {
public:
    enum VariationEnum { e_missileFast, e_missileHoming, e_missile, e_seaMissileHoming };

    static Missile* create(VariationEnum kind, std::string_view movementName) {
        return make<Missile>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);
    /// Sends one off from a point of the level, along an angle in radians.
    static void launch(VariationEnum kind, Vec2 from, float direction);

    /// The feathers of the birds that serve as homing missiles.
    static Debris plumage(int minCount, int maxCount);

    void damageEffect() override {}
    void onExit() override;

private:
    void addMovement() override;
    void act() override;
    void Explosion() override;
    bool isHoming() const { return variation == e_missileHoming || variation == e_seaMissileHoming; }
    /// Has it fall once its life time is over.
    void dropDown();
    void fall();
    /// Ends the smoke and the bubble, which live in other layers.
    void endTrail();

    VariationEnum variation{};
    Vec2 nozzlePoint;
    WeakRef<ParticleSystem> smokeParticle;
    WeakRef<Node> bubble;
};

} // namespace torvane
