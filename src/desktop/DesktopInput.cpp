#include "desktop/DesktopInput.h"

#include "engine/render/Window.h"

#include <SDL.h>

namespace torvane {
namespace {

Vec2 pointAt(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

} // namespace

const char* const DesktopInput::help = R"(Controls:
  left mouse button     a finger: taps, drags, and steers in the left half of a level
  W A S D, or arrows    steer
  Space, right button   fire
  Shift (hold)          lift the steering finger, which slows time (from level 4)
  1 2 3                 pick a bird
  Z X C V B             use a power-up
  Escape                pause, and go on)";

DesktopInput::DesktopInput(const Window& window) : window(window) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();
}

void DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleMouseButton(event);
    case SDL_MOUSEMOTION:
        return mouse.moveTo(window.toWorld(pointAt(event.motion.x, event.motion.y)));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleTouchScreen(event);
    }
}

void DesktopInput::update() {}

void DesktopInput::cancel() {
    mouse.cancel();
    for (auto& [id, finger] : screenFingers)
        finger.cancel();
    screenFingers.clear();
}

void DesktopInput::handleMouseButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT)
        return;
    if (event.type == SDL_MOUSEBUTTONDOWN)
        mouse.press(window.toWorld(pointAt(event.button.x, event.button.y)));
    else
        mouse.lift();
}

void DesktopInput::handleTouchScreen(const SDL_Event& event) {
    const Vec2 place = window.shareToWorld({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN)
        screenFingers.try_emplace(event.tfinger.fingerId, nextScreenFinger++).first->second.press(place);
    const auto found = screenFingers.find(event.tfinger.fingerId);
    if (found == screenFingers.end())
        return;
    found->second.moveTo(place);
    if (event.type == SDL_FINGERUP) {
        found->second.lift();
        screenFingers.erase(found);
    }
}

} // namespace torvane
