#pragma once

#include "player/pickups/Treasure.h"

namespace torvane {

/// A spinning coin, which blinks out if it is left lying.
class Coin : public Treasure {
public:
    static constexpr const char* frames = "coin_%d.png";
    /// Even a coin dropped on top of the flock is seen for this long.
    static constexpr float attractionDelay = 0.5f;
    static constexpr float lifeTime = 10;

    static Coin* create(float value, std::string_view framePattern, bool pops) {
        return make<Coin>(value, framePattern, pops);
    }
    void init(float worth, std::string_view framePattern, bool pops);
    void update(float dt) override;

private:
    void aquisition() override;

    float elapsed = 0;
};

} // namespace torvane
