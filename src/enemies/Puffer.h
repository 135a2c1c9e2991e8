#pragma once

#include "enemies/Shooter.h"

namespace torvane {

/// A puffer fish that shoots rings of spikes, each ring turned a little differently.
class Puffer : public Shooter {
public:
    enum VariationEnum { e_puffer };

    static Puffer* create(VariationEnum kind, std::string_view movementName) {
        return make<Puffer>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

private:
    void shootBullet();
};

} // namespace torvane
