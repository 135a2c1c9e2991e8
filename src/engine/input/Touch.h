#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>

namespace torvane {

/// One finger. Places are in world space unless the name says otherwise.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
    Vec2 locationInView; ///< In screen pixels from the top left.

    Vec2 delta() const { return location - previousLocation; }
};

/// Who hears a new touch when: `first` listeners, then those of nodes from the topmost drawn down, then `last` ones.
/// A `last` listener so gets what nobody swallowed.
enum class TouchOrder { first, byNode, last };

/// A node's interest in touches; see `Node::listenToTouches`.
struct TouchHandlers {
    /// Answers whether to claim the touch; only a claimed touch reports further. Left out, every touch is claimed.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// Hides a claimed touch from the listeners after this one.
    bool swallows = false;
    TouchOrder order = TouchOrder::byNode;
};

/// The handlers as installed on a node. They may be changed or switched off at any time.
class TouchListener : public RefCounted, public TouchHandlers {
public:
    explicit TouchListener(TouchHandlers handlers) : TouchHandlers(std::move(handlers)) {}

    bool enabled = true;
    /// Whether its claim does something with the touch; false for one that only keeps it from what lies below.
    bool answers = true;
};

} // namespace torvane
