#pragma once

#include "player/Tookan.h"

namespace torvane {

/// The engineer: lobs a fan of three grenades with each shot.
class NokBala : public Tookan {
public:
    static NokBala* create() { return make<NokBala>(); }
    void init();

    void shoot() override;

private:
    void initializeShooting();
    void shootAnimation();
    void createBullet();
};

} // namespace torvane
