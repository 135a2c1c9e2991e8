#pragma once

#include "engine/base/Geometry.h"

#include <string_view>

namespace torvane {
class ParticleSystem;
class Sprite;
} // namespace torvane

/// Short-lived effects that place and remove themselves. Points are in the space of the level's layers.
namespace torvane::effects {

/// Bursts thin out as the particle layer fills: past each 50 nodes, one more in a row is left out.
bool isBurstDue();

/// Sparks and a flare where a shot strikes. Gives the sparks, to be aimed.
ParticleSystem* showImpact(Vec2 point);
/// The longer spray where a beam comes out of its victim.
void showExitWound(Vec2 point, float rotation);
/// The word "Critical!", with its sound.
void showCritical(Vec2 point);
/// Plays a series of frames once in the explosion layer.
Sprite* showExplosion(std::string_view framePattern, float frameDelay, Vec2 point);

} // namespace torvane::effects
