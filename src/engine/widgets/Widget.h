#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace torvane {

/// The course of a touch on a widget: it has ended when it is released inside, and is cancelled otherwise.
enum class Press { began, moved, ended, cancelled };

/// A node that can be touched within its content box. A plain widget is a container, and not touchable until asked.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Press)>;

    static Widget* create();
    Widget();

    /// A disabled widget looks so, and neither it nor the widgets inside it take touches.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }
    /// Switches touches off without changing the look.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled; }
    /// Whether a touch that it takes is kept from whatever lies below; true unless set.
    void setSwallowTouches(bool on);

    /// Replaces the handler set before.
    void setTouchHandler(TouchHandler handler) { touchHandler = std::move(handler); }
    /// Sets a touch handler that cares only for a release inside.
    void setTapHandler(std::function<void()> handler);

    /// Whether a point of the world lies in the content box.
    bool hitTest(Vec2 worldPoint) const;
    /// Whether a touch that began on it now would be taken: it is touchable, and nothing above it is hidden or
    /// disabled.
    bool acceptsTouches() const;
};

} // namespace torvane
