#include "desktop/Thumbs.h"

#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "gameplay/hud/HUD.h"
#include "objects/Stage.h"
#include "player/Player.h"

namespace torvane {
namespace {

/// Both thumbs land clear of every button.
constexpr float steeringX = 150;
constexpr float firingX = 1900;
/// The share of the way to the wanted velocity that the flock goes in a frame.
constexpr float agility = 0.3f;
constexpr int framesOfPatience = 60;

const Player* flockInPlay() {
    const Player* flock = Thumbs::flock();
    return flock && flock->isLevelRunning && !director().isPaused() && !director().getOverlay() ? flock : nullptr;
}

/// The thumb may be down already: on a panel that has closed since, or in the level before.
void landAnew(Finger& thumb, float x) {
    thumb.lift();
    thumb.press({x, visibleSize().height / 2});
}

} // namespace

const Player* Thumbs::flock() {
    return dynamic_cast<const Player*>(stage::flock());
}

const HUD* Thumbs::hud() {
    return dynamic_cast<const HUD*>(stage::hud());
}

void Thumbs::steer(Vec2 velocity) {
    drag(velocity, agility);
}

void Thumbs::fly(Vec2 velocity) {
    drag(velocity, 1);
}

void Thumbs::drag(Vec2 velocity, float share) {
    const Player* player = flockInPlay();
    if (!player)
        return;
    if (isSteering())
        steering.moveTo(steering.getPlace() + player->dragFor(mix(player->steerVelocity, velocity, share)));
    else if (player->moveTouchId == Player::noTouch)
        landAnew(steering, steeringX);
}

bool Thumbs::isSteering() const {
    return steering.isDown() && flock() && flock()->moveTouchId == steering.getId();
}

void Thumbs::setFiring(bool on) {
    const Player* player = flockInPlay();
    if (!on || !player) {
        firing.lift();
        return;
    }
    // A bird that takes over fires only from a new touch.
    const bool birdHasChanged = std::exchange(firingBird, player->currentTookanIndex) != player->currentTookanIndex;
    if (birdHasChanged || player->shootTouchId == Player::noTouch)
        landAnew(firing, firingX);
}

void Thumbs::reachFor(const Widget* button) {
    wanted = button;
    patience = framesOfPatience;
}

bool Thumbs::keepReaching() {
    if (!wanted || !flock() || --patience < 0) {
        wanted = nullptr;
        return false;
    }
    if (steering.isDown())
        steering.lift();
    else if (wanted->countRunningActions() == 0 && spare.tap(wanted)) // not while it is still sliding in
        wanted = nullptr;
    else if (flock()->isSlowMotionEnabled && !flock()->isTimeSlowed())
        steer({}); // only a thumb that was down can be lifted
    return true;
}

void Thumbs::cancel() {
    steering.cancel();
    firing.cancel();
    wanted = nullptr;
}

} // namespace torvane
