#pragma once

#include "enemies/Enemy.h"

namespace torvane {

/// An unseen leader without a body, which gives a swarm a planned route to follow. It cannot die.
class Dummy : public Enemy {
public:
    enum VariationEnum { e_dummy };

    static Dummy* create(VariationEnum kind, std::string_view movementName) { return make<Dummy>(kind, movementName); }
    void init(VariationEnum kind, std::string_view movementName);

    void update(float dt) override;

private:
    void addBody() override {}
};

} // namespace torvane
