#pragma once

namespace torvane {

class DrawList;
class Node;

/// Has every visible node of the tree draw itself into the list, back to front.
void paint(const Node& root, DrawList& list, float opacity = 1);

} // namespace torvane
