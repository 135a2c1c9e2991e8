/*
 * Follows one finger at a time through a press and hands each step to the touch handler. The
 * listener set up in the constructor feeds two methods: one takes a new touch if the widget
 * accepts it and is hit, the other drops the touches of other fingers, updates the pressed state
 * and passes the step on. Subclasses change the course by overriding the virtual methods.
 */
#include "engine/widgets/Widget.h"

namespace torvane {

Widget* Widget::create() {
    return make<Widget>();
}

Widget::Widget() {
    setAnchorPoint(0.5f, 0.5f);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    listener = listenToTouches({
        .began = [this](const Touch& touch) { return beginPress(touch); },
        .moved = [this](const Touch& touch) { followPress(Press::moved, touch); },
        .ended =
            [this](const Touch& touch) {
                // Touches switched off during the press turn even a release inside into a cancel.
                followPress(touchEnabled && endsPressAt(touch.location) ? Press::ended : Press::cancelled, touch);
            },
        .cancelled = [this](const Touch& touch) { followPress(Press::cancelled, touch); },
        .swallows = true,
    });
}

void Widget::setTapHandler(std::function<void()> handler) {
    setTouchHandler([handler = std::move(handler)](Press press) {
        if (press == Press::ended)
            handler();
    });
}

bool Widget::acceptsTouches() const {
    for (const Node* node = this; node; node = node->getParent())
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->enabled)
            return false;
    return touchEnabled && isVisibleInTree();
}

void Widget::onExit() {
    // Drops a running press without calling handlePress, so the handler hears no cancel from here.
    finger.reset();
    heldDown = false;
}

void Widget::handlePress(Press press, const Touch&) {
    // Through a copy, as a running handler may replace itself.
    if (const TouchHandler handler = touchHandler)
        handler(press);
}

ColorF Widget::pressShade() const {
    constexpr ColorF shade{0.8f, 0.8f, 0.8f, 1};
    return heldDown ? shade : opaqueWhite;
}

Vec2 Widget::dragSince(Vec2 worldPoint, const Touch& touch) const {
    return convertToNodeSpace(touch.location) - convertToNodeSpace(worldPoint);
}

bool Widget::beginPress(const Touch& touch) {
    if (!acceptsTouches() || !hitTest(touch.location))
        return false;
    finger = touch.id;
    listener->answers = answersPresses();
    followPress(Press::began, touch);
    return true;
}

void Widget::followPress(Press press, const Touch& touch) {
    // An empty finger equals no id, so once a press is over, further steps of that touch are
    // ignored too.
    if (finger != touch.id)
        return;
    // Reset before handlePress runs, so that heldDown is already false when the end is reported.
    if (press == Press::ended || press == Press::cancelled)
        finger.reset();
    heldDown = finger && hitTest(touch.location);
    handlePress(press, touch);
}

} // namespace torvane
