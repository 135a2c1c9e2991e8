/*
 * Sets up a crow whose shots leave level to the left, at 180 degrees.
 */
#include "enemies/FlyerShooter.h"

namespace torvane {

void FlyerShooter::init(VariationEnum, std::string_view movementName) {
    defineCrow("shooterCrow", movementName, 180);
}

} // namespace torvane
