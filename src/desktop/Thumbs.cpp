#include "desktop/Thumbs.h"

#include "engine/scene/Director.h"
#include "objects/Stage.h"
#include "player/Player.h"

namespace torvane {
namespace {

/// Both thumbs land clear of every button.
constexpr float steeringX = 150;
constexpr float firingX = 1900;
/// The share of the way to the wanted velocity that the flock goes in a frame.
constexpr float agility = 0.3f;

} // namespace

const Player* Thumbs::flock() { return dynamic_cast<const Player*>(stage::flock()); }

void Thumbs::steer(Vec2 velocity) {
    const Player* player = flock();
    if (!player || !player->isLevelRunning || director().isPaused())
        return;
    if (player->moveTouchId == steering.getId()) {
        steering.moveTo(steering.getPlace() + player->dragFor(mix(player->steerVelocity, velocity, agility)));
    } else if (player->moveTouchId == Player::noTouch) {
        // It may be down already: on a panel that has closed since, or in the level before.
        steering.lift();
        steering.press({steeringX, visibleSize().height / 2});
    }
}

void Thumbs::setFiring(bool on) {
    if (on)
        firing.press({firingX, visibleSize().height / 2});
    else
        firing.lift();
}

void Thumbs::cancel() {
    steering.cancel();
    firing.cancel();
}

} // namespace torvane
