/*
 * Turns the role names used in definitions into collision bits, through two maps filled at
 * start-up from one table, so a new role needs its row there to be found.
 */
#include "objects/Collision.h"

#include "engine/files/Value.h"

#include <map>
#include <string_view>
#include <utility>

namespace torvane::collision {
namespace {

constexpr std::pair<std::string_view, CollisionFilter> roles[] = {
    {"playerBody", playerBody},
    {"playerBullet", playerBullet},
    {"enemyBullet", enemyBullet},
    {"generalBullet", generalBullet},
    {"enemyBodyCollidePlayerBody", enemyBodyCollidePlayerBody},
    {"enemyBodyCollidePlayerBullet", enemyBodyCollidePlayerBullet},
    {"enemyBodyCollidePlayerBodyAndBullet", enemyBodyCollidePlayerBodyAndBullet},
};

auto bitsByRole(std::uint16_t CollisionFilter::*bits) {
    std::map<std::string_view, std::uint16_t> byRole;
    for (const auto& [name, filter] : roles)
        byRole[name] = filter.*bits;
    return byRole;
}

const auto collisionCategoryMap = bitsByRole(&CollisionFilter::category);
const auto collisionMaskMap = bitsByRole(&CollisionFilter::mask);

} // namespace

// For example, "playerBullet" gives category 2 and mask 96, which is 32 + 64. The name is checked
// first so that the error points at the definition's value, where at would throw a bare
// std::out_of_range.
CollisionFilter roleNamed(const Value& name) {
    if (!collisionCategoryMap.contains(name.asString()))
        name.fail("is no collision role");
    return {collisionCategoryMap.at(name.asString()), collisionMaskMap.at(name.asString())};
}

} // namespace torvane::collision
