#pragma once

#include "player/pickups/Treasure.h"

namespace torvane {

/// The gold bar for wiping out a large group of enemies.
class CoinPurse : public Treasure {
public:
    static CoinPurse* create(float value, std::string_view frameName) { return make<CoinPurse>(value, frameName); }
    void init(float worth, std::string_view frameName);
    void update(float dt) override;

private:
    void aquisition() override;
};

} // namespace torvane
