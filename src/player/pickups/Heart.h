#pragma once

#include "player/pickups/Collectable.h"

namespace torvane {

/// Heals every living bird of the squad.
class Heart : public Collectable {
public:
    static Heart* create() { return make<Heart>(); }
    void init() { appear(); }

private:
    void initAnimation() override { loopFrames("heart%d.png"); }
    void aquisition() override;
};

} // namespace torvane
