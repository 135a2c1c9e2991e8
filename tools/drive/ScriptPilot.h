#pragma once

#include "drive/Pilot.h"
#include "engine/input/TouchDispatcher.h"

#include <map>
#include <string>

namespace torvane {

/// Replays the touches of a file. A line is `SECONDS down|move|up FINGER X Y`; # starts a comment.
class ScriptPilot : public Pilot {
public:
    /// Throws `std::runtime_error`, naming the line, when the file cannot be read.
    explicit ScriptPilot(const std::string& path);

    void act(double seconds) override;

private:
    struct Step {
        TouchPhase phase;
        int finger;
        Vec2 place;
    };

    std::multimap<double, Step> steps;
};

} // namespace torvane
