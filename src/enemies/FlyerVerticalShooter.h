#pragma once

#include "enemies/FanShooter.h"

namespace torvane {

/// The crow that shoots straight up or down whenever the flock comes into that line, until its magazine is spent.
class FlyerVerticalShooter : public FanShooter {
public:
    enum VariationEnum { e_upShooterCrow, e_downShooterCrow };

    static FlyerVerticalShooter* create(VariationEnum kind, std::string_view movementName) {
        return make<FlyerVerticalShooter>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

private:
    void act() override { checkPlayerPosition(); }
    void openFire() override { shoot(); }
    bool finishShot() override;
    void checkPlayerPosition();
    /// Starts a run of volleys, if it may.
    void shoot();

    /// 1 shoots upward, -1 downward.
    float direction = 1;
    /// The volleys that it has left.
    int magazine = 0;
    bool flockInSight = false;
};

} // namespace torvane
