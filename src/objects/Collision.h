#pragma once

#include <cstdint>

namespace torvane {

class Value;

/// A collision role. Two fixtures meet when each one's mask holds the other's category.
struct CollisionFilter {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xFFFF;

    constexpr bool meets(CollisionFilter other) const { return (mask & other.category) && (other.mask & category); }
    constexpr bool operator==(const CollisionFilter&) const = default;
};

namespace collision {

inline constexpr CollisionFilter playerBody{1, 92};
inline constexpr CollisionFilter playerBullet{2, 96};
inline constexpr CollisionFilter enemyBullet{4, 1};
inline constexpr CollisionFilter generalBullet{8, 97};
inline constexpr CollisionFilter enemyBodyCollidePlayerBody{16, 1};
inline constexpr CollisionFilter enemyBodyCollidePlayerBullet{32, 10};
inline constexpr CollisionFilter enemyBodyCollidePlayerBodyAndBullet{64, 11};

/// The role that a definition names, as under "collisionType". An unknown name throws an AssetError.
CollisionFilter roleNamed(const Value& name);

} // namespace collision
} // namespace torvane
