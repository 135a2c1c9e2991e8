#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

// Reading a screenshot in design units.

namespace torvane {

Color colorAt(const Image& screenshot, Vec2 point);
/// The bounds of all that is not black; of size 0 when everything is.
Rect inkBounds(const Image& screenshot);

} // namespace torvane
