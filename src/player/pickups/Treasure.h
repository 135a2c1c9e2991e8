#pragma once

#include "player/pickups/Collectable.h"

namespace torvane {

/// A pickup that is worth coins, and looks larger while they count double.
class Treasure : public Collectable {
public:
    float value = 0;

protected:
    void doubleCoinState(float doubledScale);
    /// Counts the value towards the level's stars, and tells the HUD.
    void cashIn();

private:
    bool isDoubleCoinShown = false;
};

} // namespace torvane
