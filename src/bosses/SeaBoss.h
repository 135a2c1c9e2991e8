#pragma once

#include "bosses/Boss.h"

namespace torvane {

/// The boss of the deep, who bobs along the right edge behind a stream of shots. Twice he breaks off to lash up a
/// whirlpool with his tail, and from half his hit points on he sweeps his gun.
class SeaBoss : public Boss {
public:
    enum VariationEnum { e_seaBoss, e_seaBossFinal };

    static SeaBoss* create(VariationEnum kind, std::string_view movementName) {
        return make<SeaBoss>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    void damageEffect() override;
    /// 1 to 4, and 0 before the first.
    int getStage() const { return stage; }

private:
    void addSpritesAndAnimations();
    void createTailAction();
    void followFlockWithPupils(Node& pupils) const;

    void startNormalStage(int number);
    void startUpAndDownMove();
    void startHandWave(int number);
    void turnGunHand(float degrees);
    void startShooting();
    void shootBullet();

    void act() override;
    void changeToStage(int number);
    void addWhirlpool();
    static ParticleSystem* createWhirlpoolParticle();
    void closeWhirlpool();
    void Explosion() override;

    VariationEnum variation = e_seaBoss;
    /// The seconds that half a wag takes, from the next wag on.
    float tailPeriod = 0;
    bool stageChanging = false;
    int stage = 0;
    WeakRef<Node> whirlpool;
};

} // namespace torvane
