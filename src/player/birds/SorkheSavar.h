#pragma once

#include "player/Tookan.h"

namespace torvane {

class Tracer;

/// The sniper: aims by himself where the most enemies line up, and hits as many as his bullet can pass through.
class SorkheSavar : public Tookan {
public:
    static SorkheSavar* create() { return make<SorkheSavar>(); }
    void init();

    void shoot() override;
    /// Whether his shots can hit the fixture.
    static bool ShouldCollide(const b2Fixture* fixture);

    /// The direction of the last shot.
    float aimAngle = 0;

private:
    void initializeShooting();
    void shootAnimation();
    void createBullet();

    WeakRef<Tracer> shotFire;
    /// Decides, a frame after a shot has ended, whether another follows.
    ActionPtr refireAction;
};

} // namespace torvane
