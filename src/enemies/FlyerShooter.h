#pragma once

#include "enemies/FanShooter.h"

namespace torvane {

/// The crow that shoots to the left while it is in its shooting window.
class FlyerShooter : public FanShooter {
public:
    enum VariationEnum { e_shooterCrow };

    static FlyerShooter* create(VariationEnum kind, std::string_view movementName) {
        return make<FlyerShooter>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);
};

} // namespace torvane
