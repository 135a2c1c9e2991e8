#pragma once

#include "drive/Airspace.h"

namespace torvane {

class Player;

/// Where the flock had best be: in line with a target, or on a pickup that is about to be lost.
Vec2 chooseGoal(const Player& flock, const Airspace& airspace);

/// The velocity, in units a frame, that brings the flock nearest to the goal with the least harm on the way.
Vec2 chooseVelocity(const Player& flock, const Airspace& airspace, Vec2 goal);

} // namespace torvane
