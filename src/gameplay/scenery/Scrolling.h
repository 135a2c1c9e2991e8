#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

#include <functional>

// How scenery moves. It all follows the game's scroll speed, which falls to 0 at the end of a level.

namespace torvane {

class Node;

/// How far a layer of vertical parallax factor 1 sinks for each pixel that the flock climbs.
inline constexpr float parallaxUnit = 0.25f;

/// Moves the node left by one frame's worth of `speed`.
void scrollLeft(Node& node, float speed, float dt);

/// Runs the action on the node at the scroll speed.
void runAtScrollSpeed(Node& node, const ActionPtr& action);

/// The x at which a piece anchored at its centre lies just beyond the right edge of the screen.
float enteringX(const Node& piece);

/// Scrolls the piece, and removes it from its parent once all of it has passed x = 0.
void driftLeft(Node& piece, float speed, float dt);

/// Calls `spawn` whenever `interval` has passed since the last time. The interval is read anew in every frame.
IntervalPtr spawnEvery(const float& interval, std::function<void()> spawn);

/// The flock among the children of `gameLayer`, remembered in `known`. Null for as long as there is none.
Node* findFlock(WeakRef<Node>& known, const Node* gameLayer);

} // namespace torvane
