#pragma once

#include "engine/base/Geometry.h"
#include "levels/EnemyKind.h"

#include <string>
#include <variant>
#include <vector>

namespace torvane {

/// Headings of a spawn, in radians.
namespace heading {
inline constexpr float left = pi;
inline constexpr float up = pi / 2;
inline constexpr float right = 0;
} // namespace heading

/// Who enters, where and how.
struct SpawnOrder {
    EnemyKind kind;
    std::string aiName; ///< The movement entry of the kind's definition.
    Vec2 position;
    float angle;
    int group; ///< The spawn number, shared by all enemies of one formation.
};

/// The block in which a swarm is spawned, and how its members keep together.
struct SwarmShape {
    int columns;
    int rows;
    float spacing;      ///< Also the distance that the members try to keep.
    float lifetime;     ///< Seconds of homing; with 0 the swarm flies straight through.
    float targetRadius; ///< How far the members stay from their target.
};

/// The things that a step of a level can do.
namespace steps {

struct Pause {};

struct Subwave {};

struct Single {
    SpawnOrder order;
};

/// Enemies that follow each other from one spot while the timeline moves on.
struct Train {
    SpawnOrder order;
    int count;
    float interval;
};

/// A snake. The first of its parts is an invisible leader.
struct Queue {
    SpawnOrder order;
    int parts;
};

/// The enemy that the swarm of the same group follows.
struct SwarmLeader {
    SpawnOrder order;
};

struct Swarm {
    SpawnOrder order;
    SwarmShape shape;
    std::vector<Vec2> places; ///< One for each member, column by column.
    bool hasLeader;           ///< Without a leader the swarm homes on the flock.
    Vec2 followOffset;        ///< The point that it homes on, in its target's space.
};

struct CoinScatter {
    Vec2 position;
    float scrollFactor;
    int count;
    float spread;
    float value;
};

/// Fades the level's music out and starts the boss music, while the timeline moves on.
struct BossIntro {
    float introDelay;
    bool bringsBoss1;
};

struct RushBoss1 {
    float delay;
};

/// Fades the music out while the timeline moves on.
struct MusicFade {
    static constexpr float seconds = 2;
};

/// Takes the controls away and leads the flock to a place.
struct HoldFlock {
    Vec2 position;
};

struct DisableShoot {};

struct StartSniperTutorial {};

struct Win {};

} // namespace steps

/// One step of a level: a wait, counted from the step before it, and what happens then.
struct TimelineStep {
    using Deed =
        std::variant<steps::Pause, steps::Subwave, steps::Single, steps::Train, steps::Queue, steps::SwarmLeader,
                     steps::Swarm, steps::CoinScatter, steps::BossIntro, steps::RushBoss1, steps::MusicFade,
                     steps::HoldFlock, steps::DisableShoot, steps::StartSniperTutorial, steps::Win>;

    float delay;
    Deed deed;
};

} // namespace torvane
