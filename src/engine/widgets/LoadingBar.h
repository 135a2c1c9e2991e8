#pragma once

#include "engine/widgets/Widget.h"

#include <string_view>

namespace torvane {

/// Shows a share of its picture from the left. The progress actions drive it.
class LoadingBar : public Widget {
public:
    static LoadingBar* create(std::string_view picture, float percent = 100);
    void init(std::string_view picture, float percent = 100);

    void setPicture(std::string_view name);
    /// Clamped to 0..100.
    void setPercent(float value);
    float getPercent() const { return percent; }
};

} // namespace torvane
