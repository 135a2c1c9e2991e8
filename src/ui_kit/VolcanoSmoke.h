#pragma once

#include "engine/particles/ParticleSettings.h"

namespace torvane {

/// The volcano's endless plume, on the map and behind the sea level alike: slow puffs that rise, drift left and swell.
/// Each place gives it its own spread and tint.
ParticleSettings volcanoSmokeSettings(Vec2 spread, ColorF startColor, ColorF endColor);

} // namespace torvane
