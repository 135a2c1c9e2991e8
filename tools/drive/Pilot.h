#pragma once

namespace torvane {

/// Plays the game. It may look at anything, but it acts by touches alone and never draws from the game's chance.
class Pilot {
public:
    virtual ~Pilot() = default;

    /// Called before each tick, with the seconds since the run began.
    virtual void act(double seconds) = 0;
    /// Cancels the touches that are under way, as when the game loses the focus.
    virtual void letGo() {}
};

} // namespace torvane
