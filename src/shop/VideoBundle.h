#pragma once

#include "core/GameTypes.h"

// What a video pays in the shop and after an upgrade.

namespace torvane {

ItemValue drawVideoBundle();
/// Grants the bundle, and books its coins as earned by videos.
void payVideoBundle(const ItemValue& bundle);

} // namespace torvane
