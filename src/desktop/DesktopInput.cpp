/*
 * SDL events and the keyboard's state become touches here by two routes. Mouse and touch-screen
 * events drive Finger objects as they arrive, while steering, firing and lifting are gathered and
 * given to KeyControls once a tick by update. Key and fire presses are remembered between ticks,
 * so that one shorter than a tick still counts. Positions are changed to world coordinates before
 * a finger gets them.
 */
#include "desktop/DesktopInput.h"

#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace torvane {
namespace {

// By their place on the keyboard, whatever its layout.
constexpr std::array birdKeys{SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3};
constexpr std::array powerUpKeys{SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_C, SDL_SCANCODE_V, SDL_SCANCODE_B};

Vec2 pointAt(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

const char* const DesktopInput::help = R"(Controls:
  left mouse button     a finger: taps, drags, and steers in the left half of a level
  W A S D, or arrows    steer: a tap nudges, a held key speeds up
  Space, right button   fire
  Shift (hold)          lift the steering finger, which slows time (from level 4)
  1 2 3                 pick a bird
  Z X C V B             use a power-up
  Escape                pause, and go on)";

DesktopInput::DesktopInput(const Window& window) : window(window) {
    // Without these hints SDL may also report a touch as a mouse event, or a mouse click as a
    // touch, and one contact would put two fingers on the game.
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
    case SDL_KEYDOWN:
        return handleKey(event);
    }
}

void DesktopInput::update() {
    const Uint8* keyboard = SDL_GetKeyboardState(nullptr);
    const std::set<int> pressed = std::exchange(keysPressedSinceTick, {});
    const auto held = [keyboard](SDL_Scancode key, SDL_Scancode twin) {
        return keyboard[key] || keyboard[twin] ? 1.0f : 0.0f;
    };
    const auto steers = [&held, &pressed](SDL_Scancode key, SDL_Scancode twin) {
        return pressed.contains(key) || pressed.contains(twin) ? 1.0f : held(key, twin);
    };
    // Opposite keys cancel out: D with A gives 1 - 1 = 0. The remembered fire press is taken
    // first, before || can skip it; otherwise a held Space would leave it set, to fire for one
    // more tick after the release.
    keys.update({.direction = {steers(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - steers(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
                               steers(SDL_SCANCODE_W, SDL_SCANCODE_UP) - steers(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)},
                 .fires = std::exchange(fireWasTapped, false) || keyboard[SDL_SCANCODE_SPACE] ||
                          (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_RMASK) != 0,
                 .lifts = held(SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT) > 0});
}

void DesktopInput::cancel() {
    keysPressedSinceTick.clear();
    keys.cancel();
    mouse.cancel();
    // Fingers are cancelled before the map forgets them, so that no touch is left without an end.
    for (auto& [id, finger] : screenFingers)
        finger.cancel();
    screenFingers.clear();
}

void DesktopInput::handleMouseButton(const SDL_Event& event) {
    const bool isPress = event.type == SDL_MOUSEBUTTONDOWN;
    fireWasTapped |= isPress && event.button.button == SDL_BUTTON_RIGHT;
    if (event.button.button != SDL_BUTTON_LEFT)
        return;
    if (isPress)
        land(mouse, window.toWorld(pointAt(event.button.x, event.button.y)));
    else
        mouse.lift();
}

void DesktopInput::handleKey(const SDL_Event& event) {
    // The system's key repeat would otherwise toggle the pause over and over while Escape is held.
    if (event.key.repeat)
        return;
    const SDL_Scancode key = event.key.keysym.scancode;
    keysPressedSinceTick.insert(key);
    fireWasTapped |= key == SDL_SCANCODE_SPACE;
    if (key == SDL_SCANCODE_ESCAPE)
        keys.togglePause();
    else if (const auto* bird = std::ranges::find(birdKeys, key); bird != birdKeys.end())
        keys.pickBird(static_cast<int>(bird - birdKeys.begin()));
    else if (const auto* slot = std::ranges::find(powerUpKeys, key); slot != powerUpKeys.end())
        keys.usePowerUp(static_cast<int>(slot - powerUpKeys.begin()));
}

void DesktopInput::land(Finger& finger, Vec2 place) {
    keys.makeWayFor(place);
    finger.press(place);
}

void DesktopInput::handleTouchScreen(const SDL_Event& event) {
    // SDL gives touch positions as shares of the window from 0 to 1, not in pixels as for the
    // mouse.
    const Vec2 place = window.shareToWorld({event.tfinger.x, event.tfinger.y});
    // A new contact takes the next number from 100 up, clear of the mouse's 0.
    if (event.type == SDL_FINGERDOWN)
        land(screenFingers.try_emplace(event.tfinger.fingerId, nextScreenFinger++).first->second, place);
    // Motion or release of a contact that cancel has dropped finds nothing here and is ignored.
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
