#pragma once

#include "story/StoryScene.h"

namespace torvane {

/// The story's end, after the last boss: the flock brings the golden chick home, and dances. It ends on the map.
class OutroScene : public StoryScene {
public:
    static Scene* createScene();
    static OutroScene* create(Scene* outer) { return make<OutroScene>(outer); }
    void init(Scene* outer);

private:
    void flyHome();
    void carryChick();
    void releaseChick();
    void startDance();
    void startPairDance();
    void startFadeOut();

    Node* goldChick = nullptr;
};

} // namespace torvane
