#pragma once

#include "player/Tookan.h"

namespace torvane {

/// A bird whose gun fires at every event of its animations, shot after shot while the trigger is held, and reloads
/// when its magazine is empty.
class MagazineTookan : public Tookan {
public:
    void shoot() override;

    int roundsLeft = 0;

protected:
    void initGunner(std::string_view birdName);

    virtual void createBullet() = 0;
    /// Called when the animation of a shot, or of a reload, has been started.
    virtual void onShotStarted() { --roundsLeft; }
    virtual void onReloadStarted() {}

private:
    void initializeShooting();
    void shootAnimation();
};

} // namespace torvane
