#pragma once

#include "enemies/RiggedEnemy.h"

namespace torvane {

/// A pig that bangs on its platform. Each bang shakes the screen and throws up a ring of bullets that fall in arcs.
class Pig : public RiggedEnemy {
public:
    enum VariationEnum { e_bangingPig };

    static Pig* create(VariationEnum kind, std::string_view movementName) { return make<Pig>(kind, movementName); }
    void init(VariationEnum kind, std::string_view movementName);

private:
    void act() override;
    void shootBullet() override;
    void Explosion() override;
};

} // namespace torvane
