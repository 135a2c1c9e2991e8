/*
 * Scrolls a taller inner node vertically behind a fixed view. Touches move it directly and add up
 * the distance, update turns that into a speed, and after release the speed carries it on while
 * any overshoot springs back. The inner y runs from topY() at the top of the content to 0 at its
 * bottom.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/render/Canvas.h"

#include <algorithm>
#include <utility>

namespace torvane {

namespace {

/// The share of a drag that moves the content once it is past an end.
constexpr float giveBeyondEnd = 0.4f;
/// Rates of exponential decay, per second.
constexpr float glideDecay = 3;
constexpr float bounceDecay = 14;
// Decay alone would never reach zero, and the bar would stay visible.
constexpr float restingSpeed = 5;

constexpr float barWidth = 10;
constexpr ColorF barColor{1, 1, 1, 0.5f};

} // namespace

ScrollView* ScrollView::create(Size size) {
    return make<ScrollView>(size);
}

void ScrollView::init(Size size) {
    setAnchorPoint(0, 0);
    setContentSize(size);
    setTouchEnabled(true);
    inner = addChild(Widget::create());
    inner->setAnchorPoint(0, 0);
    inner->setContentSize(size);
}

void ScrollView::setInnerHeight(float height) {
    const float belowTop = inner->getPositionY() - topY();
    inner->setContentSize({getContentSize().width, std::max(height, getContentSize().height)});
    // Keeps the distance from the top: in a view of 100, growing from 300 to 500 moves a content
    // at its top from -200 to -400.
    inner->setPositionY(std::min(topY() + belowTop, 0.0f));
}

void ScrollView::jumpToBottom() {
    inner->setPositionY(0);
    // Left-over speed would carry the content away from the bottom again.
    velocity = 0;
}

void ScrollView::onEnter() {
    scheduleUpdate();
    dragging = false;
}

void ScrollView::update(float dt) {
    if (dragging) {
        // A drag of 6 in 0.02 s gives 300 per second. A finger that rests for a frame brings the
        // speed to 0, so letting go then starts no glide.
        velocity = dt > 0 ? std::exchange(draggedThisFrame, 0) / dt : 0;
        return;
    }
    // The exponential makes the return independent of the frame rate; 0.05 s takes back about
    // half.
    const float springBack = overshoot() * (1 - std::exp(-bounceDecay * dt));
    velocity *= std::exp(-(overshoot() == 0 ? glideDecay : 2 * bounceDecay) * dt);
    if (std::abs(velocity) < restingSpeed)
        velocity = 0;
    inner->setPositionY(inner->getPositionY() + velocity * dt - springBack);
}

void ScrollView::draw(const Canvas& canvas) const {
    const Size size = getContentSize();
    if (background)
        canvas.tinted(ColorF::from(*background)).fill({{}, size});
    // Content that fits has topY() at 0, so this also keeps the division below from being by zero.
    if (topY() < 0 && (barAlwaysShown || dragging || velocity != 0)) {
        // A view of 100 over content of 400 gets a bar 25 long.
        const float length = size.height * size.height / inner->getContentSize().height;
        const float share = std::clamp(inner->getPositionY() / topY(), 0.0f, 1.0f);
        canvas.tinted(barColor).fill({size.width - barWidth, share * (size.height - length), barWidth, length});
    }
}

void ScrollView::handlePress(Press press, const Touch& touch) {
    dragging = press == Press::began || press == Press::moved;
    if (press == Press::moved) {
        const float step = dragSince(touch.previousLocation, touch).y * (overshoot() == 0 ? 1 : giveBeyondEnd);
        inner->setPositionY(inner->getPositionY() + step);
        // Counts the step after its reduction past an end, so the speed matches what the content
        // did.
        draggedThisFrame += step;
    } else {
        draggedThisFrame = 0;
    }
    Widget::handlePress(press, touch);
}

float ScrollView::topY() const {
    return std::min(getContentSize().height - inner->getContentSize().height, 0.0f);
}

float ScrollView::overshoot() const {
    // Negative past the top, positive past the bottom: with topY() at -200, a y of -230 gives -30.
    // Subtracting it leads back into range.
    return inner->getPositionY() - std::clamp(inner->getPositionY(), topY(), 0.0f);
}

} // namespace torvane
