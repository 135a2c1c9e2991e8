#pragma once

#include "engine/scene/Scene.h"

namespace torvane {

class SkeletonNode;

/// Two seconds of five birds on a merry-go-round, and then the current level. The map does without it.
class LoadingScene : public Layer {
public:
    static Scene* createScene();
    void init();

    /// Keeps each bird on its seat.
    void update(float dt) override;

private:
    static void goToGameScene();

    SkeletonNode* loadingSkeleton = nullptr;
};

} // namespace torvane
