#pragma once

#include "gameplay/scenery/BackgroundLayer.h"

namespace torvane {

/// One depth plane of a story's landscape: a scenery strip that follows the camera of its parent, a `StoryScene`.
class IntroBackgroundLayer : public BackgroundLayer {
public:
    static IntroBackgroundLayer* create(const Settings& settings) { return make<IntroBackgroundLayer>(settings); }

    /// Adds a prop that slides and rises with the plane. A negative z puts it behind the tiles.
    template <class T>
    T* addFollowerChild(T* node, float z) {
        return addChild(node, static_cast<int>(z));
    }

    void setSpeed(float speed) { settings.speed = speed; }

private:
    void updateHeight() override;
    float getSpotScale() const override { return 1; }

    const Node* cameraNode = nullptr;
};

} // namespace torvane
