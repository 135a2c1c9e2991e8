#pragma once

#include "core/GameTypes.h"
#include "engine/base/Geometry.h"

#include <array>
#include <string_view>

namespace torvane {

/// A power-up's place in the frame at the bottom of the screen.
struct PowerUpSlot {
    PowerUpCode code;
    /// In the names of its labels and texts.
    std::string_view name;
    /// Without ".png". The grey twin adds "_bw".
    std::string_view picture;
    std::string_view sound;
    /// The button's lower right corner, in the frame.
    Vec2 corner;
};

/// From left to right.
inline constexpr std::array<PowerUpSlot, allPowerUps.size()> powerUpSlots{{
    {PowerUpCode::e_superTookan, "superTookan", "super_tookan_hud", "double_damage", {135, 65}},
    {PowerUpCode::e_slowMotion, "slowMotion", "slowmotionPU_hud", "slowmotion_powerup", {250, 75}},
    {PowerUpCode::e_invulnerable, "invulnerable", "shieldPU_hud", "shield_powerup", {361, 73}},
    {PowerUpCode::e_magnet, "magnet", "magnet_hud", "magnet", {465, 75}},
    {PowerUpCode::e_doubleCoin, "doubleCoin", "double_hud", "double_coin", {575, 83}},
}};

/// -1 for a code that is no power-up's.
constexpr int slotOf(PowerUpCode code) {
    for (int slot = 0; slot < static_cast<int>(powerUpSlots.size()); ++slot)
        if (powerUpSlots[slot].code == code)
            return slot;
    return -1;
}

} // namespace torvane
