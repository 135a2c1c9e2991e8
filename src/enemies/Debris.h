#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace torvane {

class ParticleSystem;

/// The bits that fly when an enemy bursts.
struct Debris {
    enum Kind {
        /// They float down.
        feathers,
        /// They are hurled up, and fall.
        chunks,
    };

    Kind kind = chunks;
    /// Null for no debris at all.
    const char* picture = nullptr;
    int minCount = 0;
    int maxCount = 0;
    float size = 0;
    ColorF color = opaqueWhite;
    /// For chunks: how fast they leave, and by how many degrees they may miss straight up.
    float speed = 500;
    float spread = 100;

    /// Sets them off in the level's particle layer. Gives the burst, for adjusting; null when there is no debris.
    ParticleSystem* scatter(Vec2 where) const;
};

/// Adds an effect to the level's particle layer.
ParticleSystem* placeParticles(ParticleSystem* particles, Vec2 where);

} // namespace torvane
