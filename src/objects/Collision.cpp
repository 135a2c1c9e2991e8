#include "objects/Collision.h"

#include "engine/files/Value.h"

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

} // namespace

CollisionFilter roleNamed(const Value& name) {
    for (const auto& [roleName, filter] : roles)
        if (roleName == name.asString())
            return filter;
    name.fail("is no collision role");
}

} // namespace torvane::collision
