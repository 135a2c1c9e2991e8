/*
 * Builds the touch behaviour, the screen-wide veil and the pulsing actions that screens share. A
 * button made here gets its sounds and handler through onClick, whereas a veil gets no handler.
 */
#include "ui_kit/Buttons.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

#include <utility>

namespace torvane {
namespace {

constexpr float halfPulse = 0.4f;

// Easing out and then in makes the node linger at its largest; one round takes 0.8 seconds.
ActionPtr pulse(const IntervalPtr& swell, const IntervalPtr& shrink) {
    return forever(sequence(easeSineOut(swell), easeSineIn(shrink)));
}

} // namespace

void onClick(Widget* widget, std::function<void()> handler, ClickSounds clicks) {
    // The sound names are kept as views, so their characters must outlive the widget, as literals
    // do.
    widget->setTouchHandler([handler = std::move(handler), clicks](Press press) {
        if (press == Press::began) {
            playSound(clicks.press);
        } else if (press == Press::ended) {
            playSound(clicks.release);
            // Calling an empty std::function would throw.
            if (handler)
                handler();
        }
    });
}

Button* makeButton(std::string_view picture, Vec2 position, std::function<void()> handler, ClickSounds clicks) {
    Button* button = Button::create(picture);
    button->setPosition(position);
    onClick(button, std::move(handler), clicks);
    return button;
}

Button* makeVeil(int opacity, Vec2 position, std::string_view plainPicture) {
    Button* veil = Button::create(plainPicture);
    const Size picture = veil->getContentSize();
    // A 10 by 10 picture on a 1000 by 2000 screen is scaled by 100 and 200.
    veil->setScale(visibleSize().width / picture.width, visibleSize().height / picture.height);
    veil->setColor(colors::black);
    veil->setOpacity(opacity);
    veil->setPosition(position);
    return veil;
}

ActionPtr pulseTo(float scale) {
    return pulse(scaleTo(halfPulse, scale), scaleTo(halfPulse, 1));
}

// The two factors cancel out: with 1.25, a node at -0.8 goes to -1 and returns to -0.8. The factor
// must not be zero.
ActionPtr pulseBy(float factor) {
    return pulse(scaleBy(halfPulse, factor), scaleBy(halfPulse, 1 / factor));
}

} // namespace torvane
