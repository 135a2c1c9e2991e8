#include "desktop/KeyControls.h"

#include "desktop/Sight.h"
#include "engine/widgets/Widget.h"
#include "gameplay/hud/HUD.h"
#include "objects/Stage.h"
#include "player/Player.h"

#include <algorithm>

namespace torvane {
namespace {

/// In units a frame: from the bottom of the screen to the top in a second.
constexpr float flyingSpeed = 16;

} // namespace

void KeyControls::update(const Held& held) {
    const bool beginsToLift = held.lifts && !wasLifting;
    wasLifting = held.lifts;
    if (held.direction != Vec2{} || beginsToLift)
        steered = Thumbs::flock();
    thumbs.setFiring(held.fires);
    if (thumbs.keepReaching())
        return;

    // Only a thumb that was down can be lifted.
    const bool mustLandFirst = beginsToLift && steered && !thumbs.isSteering() && !steered->isTimeSlowed();
    if (steered && (!held.lifts || mustLandFirst))
        thumbs.steer(held.direction.normalized() * flyingSpeed);
    else
        thumbs.liftSteering();
}

void KeyControls::pickBird(int index) {
    if (const HUD* hud = Thumbs::hud())
        reachFor(hud->getBirdButton(index));
}

void KeyControls::usePowerUp(int slot) {
    if (const HUD* hud = Thumbs::hud())
        thumbs.spare.tap(hud->getPowerUpButton(slot));
}

void KeyControls::togglePause() {
    if (const HUD* hud = Thumbs::hud(); hud && !thumbs.spare.tap(hud->getResumeButton()))
        reachFor(hud->getPauseButton());
}

void KeyControls::makeWayFor(Vec2 place) {
    const auto isHit = [place](const Widget* widget) { return widget->hitTest(place); };
    if (!thumbs.isSteering() || place.x >= stage::width / 2 || std::ranges::any_of(reachableWidgets(), isHit))
        return;
    steered = nullptr;
    thumbs.liftSteering();
}

void KeyControls::cancel() {
    steered = nullptr;
    thumbs.cancel();
}

void KeyControls::reachFor(const Widget* button) {
    steered = Thumbs::flock();
    thumbs.reachFor(button);
}

} // namespace torvane
