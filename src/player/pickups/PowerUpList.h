#pragma once

#include "core/GameTypes.h"

#include <array>
#include <string>
#include <string_view>

// The five power-ups as panels list them.

namespace torvane {

class Node;
class Sprite;

/// A power-up as the lists of the HUD and the shop show it: its name, its code and the count it is kept in.
struct ListedPowerUp {
    std::string_view name;
    PowerUpCode code;
    int ItemValue::*count;

    std::string labelName() const { return std::string(name) + "Label"; }
    Sprite* makeIcon(float scale, float tilt) const;
};

inline constexpr std::array<ListedPowerUp, allPowerUps.size()> listedPowerUps{{
    {"superTookan", PowerUpCode::e_superTookan, &ItemValue::superTookanNumber},
    {"slowMotion", PowerUpCode::e_slowMotion, &ItemValue::slowMotionNumber},
    {"invulnerable", PowerUpCode::e_invulnerable, &ItemValue::invulnerableNumber},
    {"magnet", PowerUpCode::e_magnet, &ItemValue::magnetNumber},
    {"doubleCoin", PowerUpCode::e_doubleCoin, &ItemValue::doubleCoinNumber},
}};

/// Tells on a message panel what each of them does, in rows that read from the right in Persian and Arabic.
void addPowerUpHelp(Node& panel, float firstRowY, float rowSpacing);

} // namespace torvane
