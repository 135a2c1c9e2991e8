#pragma once

#include "player/birds/MagazineTookan.h"

namespace torvane {

class Tracer;

/// The rifleman: a beam that passes through everything, sways from shot to shot, and never needs a reload.
class GhatreTala : public MagazineTookan {
public:
    static GhatreTala* create() { return make<GhatreTala>(); }
    void init();

private:
    void onShotStarted() override;
    void createBullet() override;

    WeakRef<Tracer> shotFire;
    float sweepAngle = 0;
    float sweepStep = 0.03f;
};

} // namespace torvane
