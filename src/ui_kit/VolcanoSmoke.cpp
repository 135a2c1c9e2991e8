/*
 * Fills in the settings of the smoke, of which only the spread and the two colours come from the
 * caller. Ten puffs a second that live 20 seconds make 200 at a time, which is just the total.
 */
#include "ui_kit/VolcanoSmoke.h"

namespace torvane {

ParticleSettings volcanoSmokeSettings(Vec2 spread, ColorF startColor, ColorF endColor) {
    return {.total = 200,
            .duration = ParticleSettings::endless,
            .rate = 10,
            .life = 20,
            .angle = {90, 10},
            .speed = 2,
            .gravity = {-0.2f, 0},
            .positionVariance = spread,
            .startSize = {1, 2},
            .endSize = {30, 5},
            .startColor = startColor,
            .endColor = endColor,
            .startSpin = {0, 90},
            .endSpin = {180, 90}};
}

} // namespace torvane
