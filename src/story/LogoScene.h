#pragma once

#include "engine/scene/Scene.h"

namespace torvane {

/// The first seconds of every launch: the logo and its jingle, then a start-up message if one is due, or the intro.
class LogoScene : public Layer {
public:
    static Scene* createScene();
    void init();

private:
    void addMark();
    void addAnimatedLogo();
    void countFrame();
    void addLoading();
    static void goToNextScene();

    bool jinglePlayed = false;
    int drawCount = 0;
};

} // namespace torvane
