#pragma once

#include "enemies/Enemy.h"

namespace torvane {

/// A drifting mine. Shot down or touched by a bird it reddens, swells and trembles, and then its body becomes a blast.
class AirMine : public Enemy {
public:
    enum VariationEnum { e_airMine, e_seaMine };

    static AirMine* create(VariationEnum kind, std::string_view movementName) {
        return make<AirMine>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    void damageEffect() override;

private:
    /// Lights the fuse.
    void die() override;
    void Explosion() override;

    /// The sea mine has none.
    std::vector<Ref<Node>> wings;
};

} // namespace torvane
