#pragma once

namespace torvane {

/// Smooth gradient noise within [-0.5, 0.5], and 0 at every whole number. The first call draws its tables at random.
double noise1(double x);

/// Has the next call draw new tables, so that a second game in one process runs like the first.
void forgetNoise();

} // namespace torvane
