#pragma once

#include <algorithm>
#include <array>

namespace torvane {

inline constexpr int zoneCount = 6;
/// Rows in every per-level table. The game plays the first 81.
inline constexpr int levelTableSize = 100;
inline constexpr int starsPerLevel = 3;
inline constexpr int statsPerTookan = 3;
inline constexpr int skinsPerTookan = 2;
/// The highest upgrade level of each of a bird's stats.
inline constexpr std::array<int, statsPerTookan> lastStatLevels{20, 20, 3};
/// A bird whose every stat stands at this level is locked.
inline constexpr int lockedStatLevel = -1;
/// Whether a bird with these stat levels is still to be unlocked.
constexpr bool isLockedBird(const auto& statLevels) {
    return std::ranges::all_of(statLevels, [](int level) { return level == lockedStatLevel; });
}
/// The levels of each zone, in play order. The memory game's zone has none: its levels are counted apart.
inline constexpr std::array<int, zoneCount> levelsPerZone{20, 20, 20, 20, 0, 1};
/// The levels of the memory game, numbered from 0.
inline constexpr int memoryLevelCount = 6;

enum GameLanguage { e_english, e_persian, e_arabic };

/// The zones of the map, by zone number.
enum Zone { e_meadowZone, e_jungleZone, e_seaZone, e_underSeaZone, e_memoryZone, e_bossRushZone };

/// A just-unlocked zone still owes the player its unlock animation on the map.
enum ZoneState { e_zoneLocked, e_zoneOpen, e_zoneJustUnlocked };

/// A just-earned star still owes the player its appearance on the level button.
enum StarState { e_starNotEarned, e_starShown, e_starJustEarned };

/// Where the player came to the map from.
enum class PreviousScene { e_none, e_logo, e_upgrade, e_game };

/// What the store knows of newer versions. A required one lies in a higher hundred of version codes.
enum UpdateState { e_noUpdate, e_updateAvailable, e_updateRequired };

enum class PowerUpCode { e_doubleCoin = 31, e_superTookan, e_magnet, e_invulnerable, e_slowMotion };

inline constexpr std::array allPowerUps{PowerUpCode::e_doubleCoin, PowerUpCode::e_superTookan, PowerUpCode::e_magnet,
                                        PowerUpCode::e_invulnerable, PowerUpCode::e_slowMotion};

/// The kinds of daily-reward card.
enum RewardType {
    e_rewardCoins,
    e_rewardSuperTookan,
    e_rewardSlowMotion,
    e_rewardInvulnerable,
    e_rewardMagnet,
    e_rewardDoubleCoin
};

/// A bundle of coins and power-ups.
struct ItemValue {
    int coins = 0;
    int superTookanNumber = 0;
    int slowMotionNumber = 0;
    int invulnerableNumber = 0;
    int magnetNumber = 0;
    int doubleCoinNumber = 0;
};

} // namespace torvane
