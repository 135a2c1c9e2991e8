#pragma once

#include "core/AdsManager.h"
#include "core/GameTypes.h"
#include "engine/base/Geometry.h"
#include "engine/input/Events.h"

#include <optional>

/// The events by which the parts of the game talk to each other. One that stays within a folder is declared there.
namespace torvane::events {

// The course of a level.

/// The level is won. Carries the whole seconds to wait before the results.
inline constexpr Event<int> levelComplete{"levelComplete"};
/// The flock has flown off.
inline constexpr Event<> showWinScreen{"showWinScreen"};
/// A level that waited for its tutorial may begin.
inline constexpr Event<> dispatchEnemies{"dispatchEnemies"};
/// Carries the lesson, 1 or 2.
inline constexpr Event<int> startSniperTutorial{"startSniperTutorial"};
inline constexpr Event<> dispatchEnemiesAfterSniperTutorial{"dispatchEnemiesAfterSniperTutorial"};

// The boss rush: each boss calls in the next as it dies.

inline constexpr Event<> sendBoss1{"sendBoss1"};
inline constexpr Event<> sendBoss2{"sendBoss2"};
inline constexpr Event<> sendBoss3{"sendBoss3"};
inline constexpr Event<> sendFinalBoss{"sendFinalBoss"};

// From the flock and the pickups to the HUD.

/// Carries the coin's value before the level's multiplier.
inline constexpr Event<float> addCoin{"AddCoin"};
inline constexpr Event<> addFeather{"AddFeather"};
/// A power-up was picked up and goes into stock.
inline constexpr Event<PowerUpCode> powerUpGrabbed{"PowerUpGrabbed"};
inline constexpr Event<> tookanDamaged{"tookanDamaged"};
/// Carries the bird's index in the squad.
inline constexpr Event<int> tookanDied{"tookanDied"};
inline constexpr Event<> sloMoActivated{"sloMoActivated"};
inline constexpr Event<> sloMoDeactivated{"sloMoDeactivated"};
/// The last member of a spawn group has died.
inline constexpr Event<> allWaveMembersKilled{"allWaveMembersKilled"};

// From the HUD to the flock.

/// A power-up was taken from stock and starts now.
inline constexpr Event<PowerUpCode> powerUpAcquired{"PowerUpAcquired"};
/// Carries the squad index of the bird that flies from now on.
inline constexpr Event<int> tookanChanged{"tookanChanged"};

// Tutorials, level scripts and the final boss take the controls away and hand them back.

inline constexpr Event<> disableMove{"disableMove"};
/// May carry a new steering target for the flock.
inline constexpr Event<std::optional<Vec2>> enableMove{"enableMove"};
inline constexpr Event<> disableShoot{"disableShoot"};
inline constexpr Event<> enableShoot{"enableShoot"};
inline constexpr Event<> fadeHpBarOut{"fadeHpBarOut"};
inline constexpr Event<> fadeHpBarIn{"fadeHpBarIn"};

// Menus.

/// The resource bar shows its new values after a moment, with sparkles.
inline constexpr Event<> updateResourceNode{"updateResourceNode"};
/// It shows them at once and quietly.
inline constexpr Event<> updateResourceNodeSimple{"updateResourceNodeSimple"};
/// Both carry the world position of the level button that was pressed.
inline constexpr Event<Vec2> goToGameScene{"goToGameScene"};
inline constexpr Event<Vec2> goToUpgradeScene{"goToUpgradeScene"};

// The ad network's notices.

/// Carries whether the ad was precached.
inline constexpr Event<bool> onInterstitialLoaded{"onInterstitialLoaded"};
inline constexpr Event<> onInterstitialFailedToLoad{"onInterstitialFailedToLoad"};
inline constexpr Event<> onInterstitialShown{"onInterstitialShown"};
inline constexpr Event<> onInterstitialClicked{"onInterstitialClicked"};
inline constexpr Event<> onInterstitialClosed{"onInterstitialClosed"};
inline constexpr Event<> onInterstitialExpired{"onInterstitialExpired"};
inline constexpr Event<AdsManager::AdProvider> onRewardedVideoLoaded{"onRewardedVideoLoaded"};
inline constexpr Event<AdsManager::AdProvider> onRewardedVideoFailedToLoad{"onRewardedVideoFailedToLoad"};
inline constexpr Event<AdsManager::AdProvider> onRewardedVideoShown{"onRewardedVideoShown"};
inline constexpr Event<RewardedVideoResult> onRewardedVideoFinished{"onRewardedVideoFinished"};
inline constexpr Event<AdsManager::AdProvider> onRewardedVideoClosed{"onRewardedVideoClosed"};
inline constexpr Event<AdsManager::AdProvider> onRewardedVideoExpired{"onRewardedVideoExpired"};
inline constexpr Event<AdsManager::AdProvider> onRewardedVideoClicked{"onRewardedVideoClicked"};

// The save.

/// The save's folder was taken away while the game ran, and has been made again for the save.
inline constexpr Event<> saveFolderMade{"saveFolderMade"};

} // namespace torvane::events
