#pragma once

#include "enemies/Enemy.h"

namespace torvane {

/// The practice target of the sniper's lesson, which appears in a puff of smoke and wobbles.
class Target : public Enemy {
public:
    enum VariationEnum { e_target };

    static Target* create(VariationEnum kind, std::string_view movementName) {
        return make<Target>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);
};

} // namespace torvane
