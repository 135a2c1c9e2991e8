/*
 * Scripts the waves of snakes, alone or mixed with mines, pigs, launchers and shooters. Simple
 * runs are tables of waits and start positions walked by a loop, with the caller's delay in the
 * first row. Mind the argument order: the snake calls take the position before the wait, while
 * launchers, mines and the shared phrases take the wait first.
 */
#include "levels/WaveBuilder.h"

namespace torvane {

void WaveBuilder::addWeakSnake(float delay) {
    // The rows put the wait first so they read as a timeline; the call swaps the two. Four snakes
    // enter at delay and then 3 apart.
    for (auto [wait, from] : Rows{{delay, laneUp3}, {3, laneDown2}, {3, laneUp2}, {3, laneDown1}})
        addSnakeWeak(from, wait, "AISinEase", 12);
}

void WaveBuilder::addFastSnake(float delay) {
    for (auto [wait, from] : Rows{{delay, laneUp3}, {4, laneDown3}, {4, laneMiddle}})
        addSnakeFast(from, wait, "AISin", 15);
}

void WaveBuilder::addWeakAndFastSnake(float delay) {
    for (auto [wait, from] : Rows{{delay, laneMiddle}, {5, laneDown2}, {5, laneUp2}, {5, laneUp1}})
        addSnakeWeak(from, wait, "AISinEase", 12);
    addSnakeFast(laneUp3, 7, "AISin", 15);
    addSnakeFast(laneDown3, 4, "AISin", 15);
}

void WaveBuilder::addHighAmpAndAngledSnakes(float delay) {
    addSnakeWeak(laneDown2, delay, "AISinHighAmpEase", 60);
    // The tilt is in radians: pi / 6 is 30 degrees, and the pi / 12 used further down is 15.
    addCrossingSnakes(10, 4, 15, pi / 6);
    addSnakeFast(laneMiddle, 10, "AISin", 35);
}

void WaveBuilder::addVerticalShootersAndHomingSnake(float delay) {
    addSnakeHoming(laneUp4, delay, "AIHomingEase", 20);
    addSnakeFast(laneMiddle, 10, "AISin", 15);
    addSnakeHoming(laneMiddle, 10, "AIHomingEase", 20);
    addVerticalShooterCorridor(3, 4, 15);
}

void WaveBuilder::addVerticalShootersFewAndHomingSnake(float delay) {
    addSnakeHoming(laneMiddle, delay, "AIHomingEase", 20);
    // The wait of 0 starts the shooters together with the snake.
    addVerticalShooterCorridor(0, 4, 8);
}

void WaveBuilder::addSnakeAndAirmine(float delay) {
    addAirMine(delay, laneUp3);
    addAirMine(1.5f, laneUp1);
    // Follows the mine in the same lane by 1.5. The first mine of the table below then waits 0 and
    // enters with the snake.
    addSnakeHoming(laneUp1, 1.5f, "AIHomingEase", 25);
    // With the two mines above, these six cover the lanes from laneUp4 to laneDown4 except
    // laneDown1.
    for (auto [wait, from] :
         Rows{{0, laneDown4}, {1.5f, laneDown2}, {1.5f, laneUp4}, {0, laneMiddle}, {1.5f, laneDown3}, {1.5f, laneUp2}})
        addAirMine(wait, from);
}

void WaveBuilder::addSnakesAndPig(float delay) {
    addBangingPig(delay, spawnMiddle);
    addCrossingSnakes(2, 5, 20, pi / 12);
}

void WaveBuilder::addSnakesAndPigAndSwarm(float delay) {
    addPigBehindSwarm(delay);
    addCrossingSnakes(2, 5, 20, pi / 12);
}

void WaveBuilder::addSnakesAndHomingLaunchers(float delay) {
    addSnakeHomingPython(laneMiddle, delay, "AIHomingEase", 12);
    addRocketLauncherHoming(3, laneUp3);
    addRocketLauncherHoming(3, laneDown3);
    for (auto [wait, from] : Rows{{7, laneUp2}, {0, laneDown2}})
        addSnakeWeak(from, wait, "AISinEase", 12);
    // Rows that wait 0 join the one before, so three long snakes enter side by side, 7 after the
    // pair above.
    for (auto [wait, from] : Rows{{7, laneUp4}, {0, laneMiddle}, {0, laneDown4}})
        addSnakeWeak(from, wait, "AISinEase", 25);
}

void WaveBuilder::addSnakeAndLauncher(float delay) {
    addRocketLauncherStrong(delay, laneUp3);
    addRocketLauncherStrong(0, laneDown3);
    addSnakeHomingPython(laneUp1, 1.5f, "AIHomingEase", 15);
    addRocketLauncherStrong(4, laneUp4);
    addRocketLauncherStrong(0, laneDown4);
}

void WaveBuilder::addWaveSwarmHomingTargetAndAimingCockAndSnakeHoming(float delay) {
    // The delay is spent here, so both snakes pass 0 and start together.
    updateCurrentSubwave(delay);
    addSnakeHoming(laneDown4, 0, "AIHomingEase", 20);
    addSnakeHoming(laneUp4, 0, "AIHomingEase", 20);
    addCockBehindSwarm(3, laneUp2);
}

// Phrases that the waves share

void WaveBuilder::addCrossingSnakes(float delay, int laneNumber, int parts, float tilt) {
    // Mirrors the second snake in both lane and tilt, and starts it at the same time. With lane 4
    // and pi / 6, one comes from lane 4 turned by +30 degrees and the other from lane -4 turned by
    // -30.
    addSnakeWeak(lane(laneNumber), delay, "AISinEase", parts, heading::left + tilt);
    addSnakeWeak(lane(-laneNumber), 0, "AISinEase", parts, heading::left - tilt);
}

} // namespace torvane
