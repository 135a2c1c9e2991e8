#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace torvane {

class Node;
class Widget;

/// The centre of the node's content box, in world space.
Vec2 centreOf(const Node& node);

/// The widgets that a tap on their centre would reach: on screen, answering, and under no other widget.
/// Topmost first.
std::vector<Widget*> reachableWidgets();
bool isReachable(const Widget* widget);

} // namespace torvane
