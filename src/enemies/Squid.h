#pragma once

#include "enemies/Shooter.h"

namespace torvane {

/// A squid that squirts swelling clouds of ink behind it, and leaves a larger one when it dies.
class Squid : public Shooter {
public:
    enum VariationEnum { e_squid };

    static Squid* create(VariationEnum kind, std::string_view movementName) { return make<Squid>(kind, movementName); }
    void init(VariationEnum kind, std::string_view movementName);

private:
    void shootBullet();
    void Explosion() override;
};

} // namespace torvane
