#pragma once

#include "bosses/Boss.h"

#include <array>

namespace torvane {

class LoadingBar;

/// The lost chick, found at last under an evil hat. It turns on the flock and fires rings of bullets in four phases,
/// until the hat is shot off and the flock carries the chick home.
class FinalBoss : public Boss {
public:
    enum VariationEnum { e_finalBoss };

    static FinalBoss* create(VariationEnum kind, std::string_view movementName) {
        return make<FinalBoss>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    void update(float dt) override;
    /// Outside the fight not even a beam hurts it: a bird may fire on through the story while its trigger is held.
    void setObjectHp(float value) override;
    void damageEffect() override;
    /// 0 to 3.
    int getPhase() const { return phase; }

    /// A burst of feathers and a splat, for a death less gentle than the chick's release.
    void addDeathParticle() { breed.debris.scatter(getPosition()); }
    void playDeathSound() const;

private:
    /// The ring of one phase. It either has a gap that wanders, or is turned by half a step every other time.
    struct RingPattern {
        float interval;
        int bulletCount;
        float speed;
        /// The half steps by which the next ring is turned.
        int parity = 0;
        /// Where the gap turns back, as shares of a full turn; both 0 for no gap.
        float gapLow = 0;
        float gapHigh = 0;
        /// The bullet in the middle of the next gap, and the way it moves.
        int gapIndex = 15;
        int gapStep = 1;

        bool hasGap() const { return gapHigh > 0; }
        void advance();
    };

    static constexpr int phaseCount = 4;

    // FinalBoss.cpp: the story
    void addSpritesAndAnimations();
    void standUp();
    static void showHeart();
    void turnEvil();
    void crushHeart();
    void blink();
    void startFight();
    void Explosion() override;
    static void addExplosion(Vec2 where, bool silent);
    void startFinalAnimation();
    void handChickToFlock();

    // FinalBossRings.cpp
    bool isPhaseOver() const;
    void startNextPhase();
    void stopShooting();
    void startShootingPattern(int index);
    void shootCirclePattern(int index);
    void shootBullet(float angleDegrees, Vec2 offset, float speed);

    int phase = 0;
    std::array<RingPattern, phaseCount> patterns{{
        {.interval = 0.5f, .bulletCount = 10, .speed = 3, .parity = 5},
        {.interval = 0.25f, .bulletCount = 30, .speed = 3, .gapLow = 0.4f, .gapHigh = 0.6f},
        {.interval = 0.4f, .bulletCount = 15, .speed = 3, .parity = 7},
        {.interval = 0.25f, .bulletCount = 30, .speed = 5, .gapLow = 0.25f, .gapHigh = 0.75f},
    }};
    /// Where bullets start, in its own space.
    Vec2 muzzleOffset;

    /// The chick, with its eye and its hat.
    WeakRef<Node> bodyNode;
    /// Its percentage is how far it is open.
    WeakRef<LoadingBar> eye;
    WeakRef<Sprite> hat;
};

} // namespace torvane
