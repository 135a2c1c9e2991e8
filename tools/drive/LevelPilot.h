#pragma once

#include "desktop/Thumbs.h"
#include "drive/Airspace.h"
#include "drive/Pilot.h"

namespace torvane {

/// Plays levels. Both kinds do what a tutorial demands; after that an idle one only rests its steering thumb, while a
/// keen one aims, dodges, collects, switches birds and uses its power-ups.
class LevelPilot : public Pilot {
public:
    enum class Zeal { idle, keen };

    explicit LevelPilot(Zeal zeal) : zeal(zeal) {}

    void act(double seconds) override;

private:
    /// False when there is no lesson to follow.
    bool followLesson(const Player& flock, const HUD& hud);
    void fight(const Player& flock, const HUD& hud);
    void relieveHurtBird(const Player& flock, const HUD& hud);
    void usePowerUps(const Player& flock, const HUD& hud);
    /// True at most twice a second: a person takes that long over a decision.
    bool isReadyToDecide();

    Zeal zeal;
    Thumbs thumbs;
    Airspace airspace;
    double now = 0;
    double lastDecision = 0;
};

} // namespace torvane
