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
    void fight(const Player& flock);

    Zeal zeal;
    Thumbs thumbs;
    Airspace airspace;
};

} // namespace torvane
