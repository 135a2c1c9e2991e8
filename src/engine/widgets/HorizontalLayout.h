#pragma once

#include "engine/widgets/Widget.h"

namespace torvane {

/// Puts the widgets among its children side by side from its left edge, top-aligned, in order of addition.
class HorizontalLayout : public Widget {
public:
    static HorizontalLayout* create();
    void init();

    /// Runs by itself on entering the stage and in every update; call it to read the places sooner.
    void arrange();

    void onEnter() override;
    void update(float) override { arrange(); }
};

} // namespace torvane
