#pragma once

#include "engine/widgets/LoadingBar.h"

namespace torvane {

class Sprite;

/// The look of a bird's health, above the flock and in the magazine: a small green bar in a frame.
class BirdHpBar : public LoadingBar {
public:
    static constexpr Color healthGreen{14, 255, 24};
    static constexpr float barScale = 0.3f;

    static BirdHpBar* create() { return make<BirdHpBar>(); }
    void init();

    Sprite* hpBarFrame = nullptr;
};

} // namespace torvane
