#pragma once

#include "player/Beam.h"

namespace torvane {

/// The direction, from a point in world space, that passes through the most of the enemies on screen within 45 degrees
/// of straight ahead. Of equally good ones it takes the flattest; with no enemy in sight it is 0.
float findMostCrowdedAngle(Vec2 origin, const Beam::FixtureTest& canHit);

} // namespace torvane
