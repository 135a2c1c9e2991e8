#pragma once

#include "desktop/KeyControls.h"

#include <cstdint>
#include <map>
#include <set>

union SDL_Event;

namespace torvane {

class Window;

/// Turns the touch screen, the mouse and the keyboard into touches.
class DesktopInput {
public:
    /// What the keys do, for people to read.
    static const char* const help;

    explicit DesktopInput(const Window& window);

    void handle(const SDL_Event& event);
    /// Called before each tick.
    void update();
    /// Cancels every finger, as when the window loses the focus.
    void cancel();

private:
    void handleMouseButton(const SDL_Event& event);
    void handleTouchScreen(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void land(Finger& finger, Vec2 place);

    const Window& window;
    KeyControls keys;
    bool fireWasTapped = false;         // even a press shorter than a tick fires
    std::set<int> keysPressedSinceTick; // and steers for a tick
    Finger mouse{0};
    std::map<std::int64_t, Finger> screenFingers;
    int nextScreenFinger = 100;
};

} // namespace torvane
