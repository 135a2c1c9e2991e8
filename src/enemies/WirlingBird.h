#pragma once

#include "enemies/Enemy.h"

namespace torvane {

/// A bird in three pieces, whose swords whirl around it without pause.
class WirlingBird : public Enemy {
public:
    enum VariationEnum { e_wirlingBird, e_wirlingBirdStrong };

    static WirlingBird* create(VariationEnum kind, std::string_view movementName) {
        return make<WirlingBird>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);
};

} // namespace torvane
