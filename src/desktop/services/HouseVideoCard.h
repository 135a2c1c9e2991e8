#pragma once

#include "engine/scene/Scene.h"

#include <functional>

namespace torvane {

class Sprite;

/// What plays as a rewarded video: a mock advertisement over the whole screen, with a countdown and a close button.
/// It keeps real time and takes every touch, whether the game beneath is slowed, paused or running.
class HouseVideoCard : public Layer {
public:
    static constexpr int seconds = 5;

    /// Is told whether the card was watched to its end, and takes it off the screen.
    using EndHandler = std::function<void(bool watched)>;

    static HouseVideoCard* create(EndHandler onEnd) { return make<HouseVideoCard>(std::move(onEnd)); }
    void init(EndHandler onEnd);

private:
    void addPictures();
    void showFrame();

    EndHandler endHandler;
    int framesShown = 0;
    Sprite* countdown = nullptr;
    Sprite* closeButton = nullptr;
};

} // namespace torvane
