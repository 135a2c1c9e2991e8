#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>

namespace torvane {

/// A value that each particle draws anew as value + variance x uniform(-1, 1). Write `{600, 200}`, or just `600`.
struct Varied {
    constexpr Varied(float value = 0, float variance = 0) : value(value), variance(variance) {}

    float value;
    float variance;
};

/// What the particles already emitted do when their emitter moves.
enum class ParticleSpace {
    /// They stay put in the world.
    free,
    /// They move with the emitter's parent, but not with the emitter.
    relative,
    /// They follow the emitter.
    grouped,
};

/// Particles that circle the emitter instead of flying; their `angle` is where on the circle they start.
struct ParticleOrbit {
    Varied startRadius{};
    Varied endRadius{};
    Varied degreesPerSecond{};
};

/// Everything that defines a particle system, made for designated initialisers (which must keep this order).
/// Times are in seconds and angles in counter-clockwise degrees. Colour, size and spin run linearly over a life.
struct ParticleSettings {
    /// As a duration.
    static constexpr float endless = -1;
    /// As an end size.
    static constexpr float sameAsStart = -1;

    /// The most particles alive at once.
    int total = 0;
    /// For how long it emits.
    float duration = 0;
    /// Particles a second.
    float rate = 0;
    Varied life{};

    Varied angle{};
    Varied speed{};
    Vec2 gravity{};
    /// Away from the emitter.
    Varied radialAcceleration{};
    /// Counter-clockwise about the emitter.
    Varied tangentialAcceleration{};
    std::optional<ParticleOrbit> orbit{};
    Vec2 sourcePosition{};
    Vec2 positionVariance{};

    Varied startSize{};
    Varied endSize{};
    ColorF startColor{};
    ColorF startColorVariance{};
    ColorF endColor{};
    ColorF endColorVariance{};
    Varied startSpin{};
    Varied endSpin{};

    /// Turns each picture the way its particle sets off.
    bool rotateToDirection = false;
    bool additive = false;
    ParticleSpace space = ParticleSpace::free;
    /// Removes the system from its parent once emission has ended and the last particle has died.
    bool autoRemove = false;
};

} // namespace torvane
