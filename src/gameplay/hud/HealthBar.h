#pragma once

#include "player/BirdHpBar.h"

namespace torvane {

/// The bar above the flying bird. It flushes red at a hit, and beats like a heart while the bird is near death.
class HealthBar : public BirdHpBar {
public:
    static HealthBar* create() { return make<HealthBar>(); }
    void init();

    /// `health` is a share of the bird's hit points.
    void follow(Vec2 flockPosition, float health);

private:
    void addDangerBlinkerAction();
    void addFadeListeners();

    IntervalPtr dangerBlinker;
    bool isHpBarBlinking = false;
};

} // namespace torvane
