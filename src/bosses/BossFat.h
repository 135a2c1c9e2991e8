#pragma once

#include "bosses/Boss.h"

namespace torvane {

class Shield;

/// The jungle's boss: a ball of a bird between two shields, who bounces off the edges of the screen. In the odd stages
/// he drifts and fires rings; in the even ones he is a spinning top that bullets cannot hurt.
class BossFat : public Boss {
public:
    enum VariationEnum { e_bossFat, e_bossFatFinal };

    static BossFat* create(VariationEnum kind, std::string_view movementName) {
        return make<BossFat>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    /// 1 to 5, and 0 before the first.
    int getStage() const { return stage; }

private:
    void addWings();
    void addBody() override;
    /// `side` is -1 for the left shield and 1 for the right.
    Shield* addShield(float side);

    void startSlowStage(int number);
    void startFastStage(int number);
    void beginStage(int number);
    void startRicochetMove(float topSpeed, float spinFactor);
    void bounce();
    void startShooting();
    void shootBullet();

    void update(float dt) override;
    bool isStageOver(float dt);
    void stopStage();
    void startNextStage();
    void Explosion() override;

    VariationEnum variation = e_bossFat;
    /// Null once broken.
    WeakRef<Node> leftShield;
    WeakRef<Node> rightShield;
    /// In counter-clockwise radians, and pixels a second.
    float moveAngle = 3 * pi / 4;
    float moveSpeed = 0;
    /// Seconds spent in a fast stage.
    float stageTimer = 0;
    /// He is braking.
    bool stopRequested = false;
    bool stageEnded = false;
    int stage = 0;
};

} // namespace torvane
