#pragma once

#include "player/Tookan.h"

namespace torvane {

class BulletMedic;
struct MedicReturn;

/// The medic: sends out a swarm of flies that comes back to heal the flock, while a small gun fires by itself.
class SabzeGhaba : public Tookan {
public:
    static SabzeGhaba* create() { return make<SabzeGhaba>(); }
    void init();

    void shoot() override;
    void idle() override;

    /// Null while the flies are at home.
    WeakRef<BulletMedic> swarm;

private:
    void initializeShooting();
    void shootAnimation();
    void onShotFinished();
    void onSwarmReturned(const MedicReturn& report);
    void createBullet();
    void createBulletAuto();
};

} // namespace torvane
