#pragma once

#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"

namespace torvane {

/// A picture that is uncovered clockwise from 12 o'clock. It starts empty.
class ProgressTimer : public Sprite, public Progress {
public:
    static ProgressTimer* create(std::string_view picture) { return make<ProgressTimer>(picture); }
    ProgressTimer() : Progress(0) {}

    void draw(const Canvas& canvas) const override;
};

} // namespace torvane
