#pragma once

#include "enemies/Enemy.h"

namespace torvane {

/// What a hive lets out. It brakes, turns sharply toward the flock, and dies with its one sting. Bullets miss it.
class Wasp : public Enemy {
public:
    enum VariationEnum { e_wasp };

    static Wasp* create(VariationEnum kind, std::string_view movementName) { return make<Wasp>(kind, movementName); }
    void init(VariationEnum kind, std::string_view movementName);

    void damageEffect() override {}

private:
    void addMovement() override;
};

} // namespace torvane
