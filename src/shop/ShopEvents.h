#pragma once

#include "engine/input/Events.h"

/// The events among the upgrade screen and its panels.
namespace torvane::events {

/// The shown bird or the coins have changed.
inline constexpr Event<> updateStats{"updateStats"};
/// A skin has been chosen.
inline constexpr Event<> updateAllSkins{"updateAllSkins"};
/// The shop is closing.
inline constexpr Event<> removeShopSwallower{"removeShopSwallower"};
/// An offer card has paid.
inline constexpr Event<> updateShopInventory{"updateShopInventory"};

// The answers to the upgrade screen's messages.

inline constexpr Event<> startUpgradeTutorial{"startUpgradeTutorial"};
inline constexpr Event<> showSkinTutorial{"showSkinTutorial"};
inline constexpr Event<> showSkinTutorialHand{"showSkinTutorialHand"};
inline constexpr Event<> playAdForUpgradeDiscount{"playAdForUpgradeDiscount"};

} // namespace torvane::events
