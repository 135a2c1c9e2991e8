#pragma once

#include "player/pickups/Collectable.h"

namespace torvane {

/// A feather of fuel. No enemy drops one.
class Feather : public Collectable {
public:
    static Feather* create(std::string_view /*framePattern*/, bool pops) { return make<Feather>(pops); }
    void init(bool pops) { appear(pops); }

private:
    void initAnimation() override;
    void aquisition() override;
};

} // namespace torvane
