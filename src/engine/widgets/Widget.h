#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <optional>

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
    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }
    /// Switches touches off without changing the look. A press that is under way can then only be cancelled.
    void setTouchEnabled(bool on) { touchEnabled = on; }
    bool isTouchEnabled() const { return touchEnabled; }
    /// Whether a touch that it takes is kept from whatever lies below; true unless set.
    void setSwallowTouches(bool on) { listener->swallows = on; }

    /// Replaces the handler set before.
    void setTouchHandler(TouchHandler handler) { touchHandler = std::move(handler); }
    /// Sets a touch handler that cares only for a release inside.
    void setTapHandler(std::function<void()> handler);

    /// Whether a touch at a point of the world is on the widget.
    virtual bool hitTest(Vec2 worldPoint) const { return containsWorldPoint(worldPoint); }
    /// Whether a touch that began on it now would be taken: it is touchable, and nothing above it is hidden or
    /// disabled.
    bool acceptsTouches() const;

    void onExit() override;

protected:
    /// Calls the touch handler.
    virtual void handlePress(Press press, const Touch& touch);
    /// Whether a press does anything, rather than only keeping the touch from what lies below.
    virtual bool answersPresses() const { return static_cast<bool>(touchHandler); }
    /// Whether lifting the finger there ends the press rather than cancelling it.
    virtual bool endsPressAt(Vec2 worldPoint) const { return hitTest(worldPoint); }

    /// Whether a finger is down on it, and inside.
    bool isHeldDown() const { return heldDown; }
    /// The tint that shows a press on a picture which has no pressed form.
    ColorF pressShade() const;
    /// The change of a touch's place since a point of the world, in this widget's units.
    Vec2 dragSince(Vec2 worldPoint, const Touch& touch) const;

private:
    bool beginPress(const Touch& touch);
    void followPress(Press press, const Touch& touch);

    TouchListener* listener;
    TouchHandler touchHandler;
    /// Of several fingers on the widget, the latest counts.
    std::optional<int> finger;
    bool heldDown = false;
    bool enabled = true;
    bool touchEnabled = false;
};

} // namespace torvane
