#pragma once

#include "enemies/Shooter.h"

namespace torvane {

/// A mushroom on a platform that puffs out rings of spores, which throb, fade and drift along with it.
class Mushroom : public Shooter {
public:
    enum VariationEnum { e_mushroom };

    static Mushroom* create(VariationEnum kind, std::string_view movementName) {
        return make<Mushroom>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

private:
    void shootBullet();
};

} // namespace torvane
