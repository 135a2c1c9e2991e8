#pragma once

#include "menus/Panels.h"

namespace torvane {

/// What the shop and the skin panel have in common: a board with a window on a row of pages, between two arrows.
namespace panels {

inline constexpr float growSeconds = 0.5f;

/// Gives a node that is seen only through the window, with its origin at the window's lower left corner.
Node* addWindow(Node& panel, Rect window);
void showArrow(Button& arrow, bool shown);

} // namespace panels
} // namespace torvane
