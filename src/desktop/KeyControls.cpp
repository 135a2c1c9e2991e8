#include "desktop/KeyControls.h"

#include "desktop/Sight.h"
#include "engine/widgets/Widget.h"
#include "gameplay/hud/HUD.h"
#include "objects/Stage.h"
#include "player/Player.h"

#include <algorithm>

namespace torvane {

void KeyControls::update(const Held& held) {
    const bool beginsToLift = held.lifts && !wasLifting;
    wasLifting = held.lifts;
    if (held.direction != Vec2{} || beginsToLift)
        steered = Thumbs::flock();
    thumbs.setFiring(held.fires);
    if (thumbs.keepReaching()) {
        ramp.reset();
        return;
    }

    // Only a thumb that was down can be lifted.
    const bool mustLandFirst = beginsToLift && steered && !thumbs.isSteering() && !steered->isTimeSlowed();
    if (steered && (!held.lifts || mustLandFirst)) {
        // The ramp starts with the first tick that the flock can answer.
        if (!thumbs.isSteering())
            ramp.reset();
        thumbs.fly(thumbs.isSteering() ? ramp.next(held.direction) : Vec2{});
    } else {
        // Keys held while the thumb is off start slow again when it is back.
        ramp.reset();
        thumbs.liftSteering();
    }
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
    ramp.reset();
    thumbs.cancel();
}

void KeyControls::reachFor(const Widget* button) {
    steered = Thumbs::flock();
    thumbs.reachFor(button);
}

} // namespace torvane
