#pragma once

#include "engine/base/Geometry.h"

namespace torvane {

/// How fast the steering keys fly the flock. A tap nudges it by a sliver of a bird, so that it can slip between two
/// bullets, and a key held on speeds up until the flock crosses the screen from bottom to top in about a second. Each
/// axis ramps up on its own, from the tick its key went down: a tap across a long climb only bends it a little.
class KeyRamp {
public:
    /// In units a frame.
    static constexpr float slowest = 2.5f;
    static constexpr float fastest = 20;
    /// What a held key adds to the speed in each tick after its first.
    static constexpr float speedUp = 0.45f;

    /// The speed in the tick-th tick that a key is held, counting from 1.
    static float speedAt(int tick);

    /// Call once a tick, with the keys' direction: each component is only read for its sign. Gives the velocity to fly
    /// at in this tick, in units a frame, no faster on a diagonal than along the faster axis alone.
    Vec2 next(Vec2 direction);
    void reset() { *this = {}; }

private:
    struct Axis {
        float sign = 0;
        int ticks = 0;

        float next(float wanted);
    };

    Axis across;
    Axis upDown;
};

} // namespace torvane
