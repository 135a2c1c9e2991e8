#pragma once

#include "desktop/Finger.h"

namespace torvane {

class Player;

/// The two thumbs that a level is played with, for whoever has keys or a plan instead.
class Thumbs {
public:
    /// The flock of the running level, or null.
    static const Player* flock();

    /// Keeps the steering thumb down, and drags it so that the flock soon flies at that velocity, in units a frame.
    void steer(Vec2 velocity);
    void liftSteering() { steering.lift(); }
    bool isSteering() const { return steering.isDown(); }

    void setFiring(bool on);
    bool isFiring() const { return firing.isDown(); }

    void cancel();

private:
    Finger steering{1};
    Finger firing{2};
};

} // namespace torvane
