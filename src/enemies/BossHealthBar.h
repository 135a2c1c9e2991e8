#pragma once

#include "engine/base/Ref.h"

#include <functional>

namespace torvane {

class GameObject;
class LoadingBar;

/// The red bar across the top of the screen during a boss fight. A boss has one as a member, but the widget lives in
/// the HUD, so that it stays put however the boss moves. Before it has arrived and after it has left, nothing happens.
class BossHealthBar {
public:
    /// After a moment it slides in and fills up, telling each percentage on the way.
    void arrive(GameObject& boss, std::function<void(float percent)> whileFilling = {});
    void showHitPoints(const GameObject& boss);
    /// Slides back above the screen, and stays there.
    void retreat();
    /// Flies off for good, to make room for the next boss's.
    void leave();

private:
    void build();

    WeakRef<LoadingBar> bar;
};

} // namespace torvane
