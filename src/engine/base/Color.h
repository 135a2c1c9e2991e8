/*
 * Holds colours in two forms: bytes for tints and floats for arithmetic. ColorF::from() leads from
 * the first to the second and adds the opacity; multiplying and mixing are done on floats.
 */
#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>

namespace torvane {

/// A tint, 0 to 255 a channel.
struct Color {
    // White by default, which as a factor of 1 leaves what it tints unchanged.
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color gray{166, 166, 166};
inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 255, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color yellow{255, 255, 0};
} // namespace colors

/// A colour with straight alpha, 0 to 1 a channel.
struct ColorF {
    // Fully transparent by default, unlike Color.
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // The opacity runs from 0 to 255 and is not clamped.
    static constexpr ColorF from(Color color, int opacity = 255) {
        return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, static_cast<float>(opacity) / 255};
    }

    // Alpha multiplies too: 0.5 on 0.5 leaves 0.25.
    constexpr ColorF operator*(const ColorF& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const ColorF&) const = default;
};

inline constexpr ColorF opaqueWhite{1, 1, 1, 1};

constexpr ColorF mix(const ColorF& from, const ColorF& to, float share) {
    // Colour channels are not weighted by alpha.
    return {mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share), mix(from.a, to.a, share)};
}

} // namespace torvane
