#pragma once

#include "engine/widgets/Widget.h"

#include <functional>
#include <string_view>

namespace torvane {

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
};

} // namespace torvane
