/*
 * Builds the sea waves from fish, jellyfish, divers and homing launchers. The flag waves come in a
 * short and a long form, the long one calling the short one and adding two flags; the strip and
 * launcher waves open no subwave and pass delay to their first enemy.
 */
#include "levels/WaveBuilder.h"

#include <utility>

namespace torvane {

using enum EnemyKind;

void WaveBuilder::addWaveFishWeakFlagWave2(float delay) {
    updateCurrentSubwave(delay);
    addFishWeakFlagWave(0, spawnMiddle);
    addFishWeakFlagWave(3.5f, spawnHalfLow);
    addFishWeakFlagWave(3.5f, spawnHalfHigh);
}

void WaveBuilder::addWaveFishWeakFlagWave(float delay) {
    // This call opens the subwave and spends delay, so the two flags below need just their own
    // waits.
    addWaveFishWeakFlagWave2(delay);
    addFishWeakFlagWave(3, spawnLow);
    addFishWeakFlagWave(3, spawnHigh);
}

void WaveBuilder::addWaveFishFlagWave2(float delay) {
    updateCurrentSubwave(delay);
    addFishFlagWave(0, spawnMiddle);
    addFishFlagWave(3.5f, spawnHalfLow);
    addFishFlagWave(3.5f, spawnHalfHigh);
}

void WaveBuilder::addWaveFishFlagWave(float delay) {
    addWaveFishFlagWave2(delay);
    addFishFlagWave(3, spawnLow);
    addFishFlagWave(3, spawnHigh);
}

void WaveBuilder::addWaveFishStr(float delay, Vec2 position) {
    addFishStrips(e_fish, delay, position, 5, 0.75f);
}

void WaveBuilder::addWaveFishFastStr(float delay, Vec2 position) {
    addFishStrips(e_fishFast, delay, position, 4, 0.35f);
}

void WaveBuilder::addWaveFishStrAndAligator(float delay) {
    addRocketLauncherHomingSea(delay, spawnMiddle);
    addEnemeySync(e_fish, "AIStraight", spawnHigh, 0, 25, 1.2f);
    addEnemeySync(e_fish, "AIStraight", spawnLow, 0, 25, 1.2f);
    addRocketLauncherHomingSea(6.5f, spawnMiddle);
    addRocketLauncherHomingSea(6.5f, spawnMiddle);
    addEnemey(e_diver, "AIVerticalFollow", spawnHigh, 8);
    addEnemey(e_diver, "AIVerticalFollow", spawnLow, 6);
}

void WaveBuilder::addWaveJellyfishAndAligator(float delay) {
    addRocketLauncherHomingSea(delay, spawnHigh);
    addRocketLauncherHomingSea(6.5f, spawnHigh);
    // The four pairs wait 0 and so rise together with the second launcher, 300 apart along the sea
    // floor. The heading is given because they go up.
    for (float x : {800, 1100, 1400, 1700})
        addEnemeySync(e_jellyfish, "AIBurst", {x, seaFloorY}, 0, 2, 4.2f, heading::up);
    addRocketLauncherHomingSea(0, spawnHigh);
}

// Phrases that the waves share

void WaveBuilder::addFishStrips(EnemyKind kind, float delay, Vec2 position, int count, float interval) {
    // Four strips, 160 apart and centred on position, which itself stays empty. The first waits
    // delay and the others 2.8 each, so the last starts 8.4 after the first.
    for (float offset : {-240, -80, 80, 240})
        addEnemeySync(kind, "AIStraight", raised(position, offset), std::exchange(delay, 2.8f), count, interval);
}

} // namespace torvane
