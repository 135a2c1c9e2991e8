#pragma once

#include "desktop/Finger.h"

#include <cstdint>
#include <map>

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

    const Window& window;
    Finger mouse{0};
    std::map<std::int64_t, Finger> screenFingers;
    int nextScreenFinger = 100;
};

} // namespace torvane
