#pragma once

#include "engine/scene/Progress.h"
#include "engine/widgets/Widget.h"

#include <string_view>

namespace torvane {

struct SpriteFrame;

/// Shows a share of its picture from the left. The progress actions drive it.
class LoadingBar : public Widget, public Progress {
public:
    static LoadingBar* create(std::string_view picture, float initialPercent = 100);
    LoadingBar();
    void init(std::string_view picture, float initialPercent = 100);

    void setPicture(std::string_view name);

    void draw(const Canvas& canvas) const override;

private:
    const SpriteFrame* frame = nullptr;
};

} // namespace torvane
