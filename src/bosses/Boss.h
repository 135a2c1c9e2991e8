#pragma once

#include "enemies/BossHealthBar.h"
#include "enemies/Enemy.h"

#include <initializer_list>

namespace torvane {

/// What the bosses add to an enemy's life: a health bar, movement by script alone, and a death that ends the level or
/// calls in the next boss. Each behaviour runs under a tag, so that a new stage can stop just those that it replaces.
class Boss : public Enemy {
public:
    void setObjectHp(float value) override;

protected:
    static constexpr int rockingTag = 2;
    static constexpr int hoverTag = 4;
    static constexpr Debris plumage{Debris::feathers, "feather_particle_black_red.png", 1, 10, 50};

    void addMovement() override {}
    void addBossHpBarListener() { hpBar.arrive(*this); }
    /// Whether no more than that share of its hit points is left.
    bool isDownTo(float share) const { return hp <= share * maxHp; }
    void stopTags(std::initializer_list<int> tags);

    /// Where it waits between its stages, and its first flight there.
    static Vec2 restPoint();
    static IntervalPtr flyIn();
    void startIdleHover();
    void startIdleRotation();

    enum class BlastLength { whole, withoutLastFrame };
    /// A fireball that plays once and removes itself.
    static Sprite* createBlast(Vec2 where, BlastLength length = BlastLength::whole);
    /// In the boss rush: makes way for the boss whom that event calls.
    void handOver(Event<> summons);

    BossHealthBar hpBar;
};

} // namespace torvane
