#pragma once

#include "core/GameTypes.h"

#include <array>
#include <string_view>

// What the shop lists and what its videos pay.

namespace torvane {

class Sprite;

struct ShopPowerUp {
    /// The stem of its label's name and of its help text's key.
    std::string_view name;
    PowerUpCode code;
    int ItemValue::*count;

    Sprite* makeIcon(float scale, float tilt) const;
};

/// In the order in which the inventory, the cards and the help show them.
inline constexpr std::array<ShopPowerUp, allPowerUps.size()> shopPowerUps{{
    {"superTookan", PowerUpCode::e_superTookan, &ItemValue::superTookanNumber},
    {"slowMotion", PowerUpCode::e_slowMotion, &ItemValue::slowMotionNumber},
    {"invulnerable", PowerUpCode::e_invulnerable, &ItemValue::invulnerableNumber},
    {"magnet", PowerUpCode::e_magnet, &ItemValue::magnetNumber},
    {"doubleCoin", PowerUpCode::e_doubleCoin, &ItemValue::doubleCoinNumber},
}};

/// A new bundle to offer for a video.
ItemValue drawVideoBundle();
/// Grants the bundle, and books its coins as earned by videos.
void payVideoBundle(const ItemValue& bundle);

} // namespace torvane
