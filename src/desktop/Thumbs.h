#pragma once

#include "desktop/Finger.h"
#include "engine/base/Ref.h"

namespace torvane {

class HUD;
class Player;
class Widget;

/// The hands that a level is played with, for whoever has keys or a plan instead: a thumb that steers, a thumb that
/// fires and a finger for the buttons.
class Thumbs {
public:
    /// Of the running level, or null.
    static const Player* flock();
    static const HUD* hud();

    /// Keeps the steering thumb down, and drags it so that the flock soon flies at that velocity, in units a frame.
    void steer(Vec2 velocity);
    /// Keeps the steering thumb down, and drags it so that the flock flies at exactly that velocity in the next frame:
    /// zero stops it at once.
    void fly(Vec2 velocity);
    void liftSteering() { steering.lift(); }
    /// Whether the flock has taken the steering thumb.
    bool isSteering() const;

    void setFiring(bool on);

    /// Sets out to tap a button that comes out only while time is slowed. `keepReaching` does the rest.
    void reachFor(const Widget* button);
    /// Call once a frame. While it gives true, the steering thumb is busy.
    bool keepReaching();

    void cancel();

    Finger spare{3};

private:
    /// Drags the thumb so that the flock goes that share of the way to the velocity in the next frame.
    void drag(Vec2 velocity, float share);

    Finger steering{1};
    Finger firing{2};
    int firingBird = 0;
    WeakRef<const Widget> wanted;
    int patience = 0;
};

} // namespace torvane
