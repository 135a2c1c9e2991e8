#include "drive/LevelPilot.h"

#include "drive/FlightPlan.h"
#include "player/Player.h"

namespace torvane {

void LevelPilot::act(double) {
    const Player* flock = Thumbs::flock();
    if (!flock || !flock->isLevelRunning) {
        thumbs.liftSteering();
        thumbs.setFiring(false);
    } else if (zeal == Zeal::keen) {
        fight(*flock);
    } else {
        thumbs.steer({});
    }
}

void LevelPilot::fight(const Player& flock) {
    airspace.scan();
    thumbs.steer(chooseVelocity(flock, airspace, chooseGoal(flock, airspace)));
    thumbs.setFiring(true);
}

} // namespace torvane
