#pragma once

#include "engine/widgets/Widget.h"

#include <functional>
#include <string_view>

namespace torvane {

struct SpriteFrame;

enum class Slide { grabbed, changed, released, cancelled };

/// A handle on a bar that picks a whole percent. It has the size of the bar's picture.
class Slider : public Widget {
public:
    using SlideHandler = std::function<void(Slide, int percent)>;

    static Slider* create(std::string_view bar, std::string_view handle);
    void init(std::string_view bar, std::string_view handle);

    /// Clamped to 0..100; the handler does not hear it.
    void setPercent(int value);
    int getPercent() const { return percent; }
    void setSlideHandler(SlideHandler handler) { slideHandler = std::move(handler); }

    /// The whole way of the handle can be touched, however thin the bar.
    bool hitTest(Vec2 worldPoint) const override;
    void draw(const Canvas& canvas) const override;

private:
    void handlePress(Press press, const Touch& touch) override;
    bool answersPresses() const override { return true; }
    bool endsPressAt(Vec2) const override { return true; }
    Rect handleBox(int atPercent) const;
    void slideTo(float x);
    void notify(Slide slide);

    const SpriteFrame* barFrame = nullptr;
    const SpriteFrame* handleFrame = nullptr;
    SlideHandler slideHandler;
    int percent = 0;
    /// From the finger to the middle of the handle, so that grabbing it does not make it jump.
    float grip = 0;
};

} // namespace torvane
