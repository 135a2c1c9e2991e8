#pragma once

#include "desktop/KeyRamp.h"
#include "desktop/Thumbs.h"

namespace torvane {

/// Plays a level from the keyboard, by real touches. The steering thumb lands with the first key that needs it, and
/// then rests on the screen, as lifting it would slow time.
class KeyControls {
public:
    struct Held {
        /// Each component -1, 0 or 1, as the steering keys give it.
        Vec2 direction;
        bool fires = false;
        bool lifts = false;
    };

    /// Called before each tick.
    void update(const Held& held);
    void pickBird(int index);
    /// From the left.
    void usePowerUp(int slot);
    void togglePause();

    /// Gives up the steering thumb when a real finger lands there to steer.
    void makeWayFor(Vec2 place);
    void cancel();

private:
    void reachFor(const Widget* button);

    Thumbs thumbs;
    KeyRamp ramp;
    /// The flock that the steering thumb belongs on.
    WeakRef<const Player> steered;
    bool wasLifting = false;
};

} // namespace torvane
