#pragma once

#include "engine/scene/Scene.h"

namespace torvane {

/// One play of `GameManager::currentLevel`: builds the level's scenery, flock, actors and display, and steps the
/// physics world.
class GameScene : public Layer {
public:
    static Scene* createScene();
    static GameScene* create() { return make<GameScene>(); }
    GameScene();
    void init();

    void onEnterFinished() override;
    void onExitStarted() override;
    void update(float dt) override;

    static int getZoneForOverallLevel(int level);

private:
    static void resetLevelState();
};

} // namespace torvane
