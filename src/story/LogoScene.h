#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Scene.h"

namespace torvane {

/// The first seconds of every launch: the logo and its jingle, then a start-up message if one is due, or the intro.
class LogoScene : public Layer {
public:
    static Scene* createScene();
    /// The logo's first picture in that language, for a window to show while the game cannot start yet: the mark
    /// where it first comes to rest, or the first pose of the animated logo. None of it moves. Null where the logo
    /// shows nothing.
    static Node* createPicture(GameLanguage language);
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
