#pragma once

#include "engine/scene/Sprite.h"

#include <functional>

namespace torvane {

/// What lies in front of the play: the scenery that sweeps past in three of the worlds, and above that the HUD.
class Foreground : public Node {
public:
    static Foreground* create() { return make<Foreground>(); }
    void init();

private:
    /// How a fence crosses the screen.
    struct Sweep {
        /// The fence's height is `baseY` less `parallax` times the flock's.
        float baseY;
        float parallax;
        /// Added to the wait before the first sweep.
        float extraWait = 0;
        /// Gives the next `nextFenceDelay`.
        std::function<float()> drawDelay;
    };

    void addMeadowForeground();
    void addUnderseaForeground();
    void addLavaForeground();
    void addLavaFence(Node* holder);
    void addLavaFenceUp(Node* holder);
    /// Sends the fence across `holder` from time to time.
    void addFence(Node* holder, Sprite* fence, const Sweep& sweep);
    void startSweep(Sprite* fence, const Sweep& sweep);

    /// Shared by all fences: a sweep of one sets how long the other waits too.
    float nextFenceDelay = 1;
    /// Each is in the tree only while it sweeps.
    Ref<Sprite> meadowFence;
    Ref<Sprite> lavaFence;
    Ref<Sprite> lavaFenceUp;
    WeakRef<Node> player;
};

} // namespace torvane
