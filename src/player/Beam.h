#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <vector>

class b2Fixture;

namespace torvane {

class GameObject;

/// What an instant shot finds in a strip that runs to the right edge of the screen. Each fixture counts once.
struct Beam {
    /// Holds the victim and not its fixture, since striking one victim may destroy the body of the next.
    struct Hit {
        /// Null for a body without an owner.
        Ref<GameObject> victim;
        /// In the space of the level's layers.
        Vec2 point;

        void strike(float damage, bool isCritical) const;
    };

    using FixtureTest = std::function<bool(const b2Fixture*)>;

    /// Casts three parallel rays there and back, from a point in world space.
    static Beam cast(Vec2 start, float angle, float halfWidth, const FixtureTest& canHit);

    /// Where the shot goes in, nearest first.
    std::vector<Hit> entries;
    /// Where it comes out, farthest first.
    std::vector<Hit> exits;
};

} // namespace torvane
