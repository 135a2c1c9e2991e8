#pragma once

#include "core/GameTypes.h"

// The gifts of the menus.

namespace torvane {

/// Gifts keep up with prices: this doubles an amount once the jungle is unlocked, and again with the sea.
int scaledByProgress(int coins);

/// The coins, and by an even chance either two of a common power-up or one of a rare one.
ItemValue drawRewardBundle(int coins);

/// Adds the bundle to the saved coins and stocks.
void grantBundle(const ItemValue& bundle);
/// Adds only the bundle's power-ups to the saved stocks.
void grantPowerUps(const ItemValue& bundle);

} // namespace torvane
