#pragma once

#include "core/GameTypes.h"
#include "player/pickups/Collectable.h"

namespace torvane {

/// A power-up to be caught for the stock. Its tag is its `PowerUpCode`.
class PowerUp : public Collectable {
public:
    static PowerUp* create(PowerUpCode code) { return make<PowerUp>(code); }
    void init(PowerUpCode code);

    static const char* pictureOf(PowerUpCode code);

private:
    void initAnimation() override;
};

/// One kind of power-up, as a class of its own: `Magnet::create()`.
template <PowerUpCode code>
class PowerUpOf : public PowerUp {
public:
    static PowerUpOf* create() { return make<PowerUpOf>(code); }
};

using DoubleCoin = PowerUpOf<PowerUpCode::e_doubleCoin>;
using SuperTookan = PowerUpOf<PowerUpCode::e_superTookan>;
using Magnet = PowerUpOf<PowerUpCode::e_magnet>;
using Invulnerable = PowerUpOf<PowerUpCode::e_invulnerable>;
using SlowMotion = PowerUpOf<PowerUpCode::e_slowMotion>;

} // namespace torvane
