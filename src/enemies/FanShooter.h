#pragma once

#include "enemies/Shooter.h"

namespace torvane {

/// A crow in a wooden gun rig, which fires fans of three bullets in one fixed direction.
class FanShooter : public Shooter {
protected:
    /// The direction of the fan's middle is in counter-clockwise degrees.
    void defineCrow(const char* objectName, std::string_view movementName, float direction);

private:
    void shootBullet();

    float fanDirection = 0;
};

} // namespace torvane
