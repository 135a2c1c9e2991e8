/*
 * Turns presses along a bar into a whole percent and draws the handle there. A press is mapped
 * into the slider's own space, rounded to a percent and reported to the slide handler. Drawing,
 * grabbing and hit testing take the handle's place from the same function, so they agree on it.
 */
#include "engine/widgets/Slider.h"

#include "engine/render/Canvas.h"
#include "engine/render/Pictures.h"

#include <algorithm>

namespace torvane {

Slider* Slider::create(std::string_view bar, std::string_view handle) {
    return make<Slider>(bar, handle);
}

void Slider::init(std::string_view bar, std::string_view handle) {
    barFrame = &pictures::get(bar);
    handleFrame = &pictures::get(handle);
    setContentSize(barFrame->size);
    setTouchEnabled(true);
}

void Slider::setPercent(int value) {
    percent = std::clamp(value, 0, 100);
}

bool Slider::hitTest(Vec2 worldPoint) const {
    const auto toLocal = getNodeToWorldTransform().inverse();
    const Rect way = handleBox(0).unitedWith(handleBox(100));
    return containsWorldPoint(worldPoint) || (toLocal && way.contains(toLocal->apply(worldPoint)));
}

void Slider::draw(const Canvas& canvas) const {
    canvas.drawPicture(*barFrame, {{}, getContentSize()});
    canvas.tinted(pressShade()).drawPicture(*handleFrame, handleBox(percent));
}

void Slider::handlePress(Press press, const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    if (press == Press::began) {
        const Rect handle = handleBox(percent);
        // With a bar 200 wide at 50 percent the handle's middle is at 100; a finger at 104 gives a
        // grip of -4, so the percent stays 50. Off the handle the grip is 0, and the handle jumps
        // to the finger.
        grip = handle.contains(point) ? handle.center().x - point.x : 0;
        notify(Slide::grabbed);
    }
    if (press == Press::began || press == Press::moved)
        slideTo(point.x + grip);
    else
        notify(press == Press::ended ? Slide::released : Slide::cancelled);
    Widget::handlePress(press, touch);
}

Rect Slider::handleBox(int atPercent) const {
    const Vec2 middle{getContentSize().width * static_cast<float>(atPercent) / 100, getContentSize().height / 2};
    return {middle - handleFrame->size.center(), handleFrame->size};
}

void Slider::slideTo(float x) {
    const float width = getContentSize().width;
    const int before = percent;
    if (width > 0)
        setPercent(static_cast<int>(std::lround(100 * x / width)));
    // A move within the same percent is not reported.
    if (percent != before)
        notify(Slide::changed);
}

void Slider::notify(Slide slide) {
    // Calls a copy, so that a handler may replace itself while it runs.
    if (const SlideHandler handler = slideHandler)
        handler(slide, percent);
}

} // namespace torvane
