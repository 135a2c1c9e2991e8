/*
 * Builds waves of air mines, some joined by crows, rocket launchers or a snake. A wave is a script
 * of timed steps: a step's wait counts from the step before it, so the order of calls is the
 * timetable and a changed wait shifts what follows. Tables of waits and heights go through the
 * helpers at the end, which turn each entry into one mine.
 */
#include "levels/WaveBuilder.h"

namespace torvane {

void WaveBuilder::addWaveAirMine(float delay) {
    updateCurrentSubwave(delay);
    // The opening pause is already given to updateCurrentSubwave, so the table starts at 0. The
    // second 0 puts up two mines at once, at heights 0 and 0.8; the next follows 0.8 later at
    // height 0.4.
    addMines({{0, 0}, {0, 8}, {0.8f, 4}, {0.8f, 2}, {0.8f, 8}, {0.9f, 6}, {0.8f, 9}, {0.8f, 5}});
    addMines({{0.7f, 7}, {0.9f, 3}, {0.8f, 5}, {0.7f, 0}, {0.9f, 4}, {0.8f, 2}, {0.7f, 8}, {0.9f, 6}});
    addMines({{0.7f, 1}, {0.8f, 9}, {0.9f, 5}, {1, 7}, {0.8f, 3}, {0.9f, 5}, {1, 4}, {0.7f, 2}});
    addMines({{0.6f, 8}, {0.9f, 6}, {0, 0}, {0.8f, 9}, {0.9f, 7}, {0.8f, 3}, {0.9f, 5}});
}

void WaveBuilder::addWaveAirMineFast1(float delay) {
    updateCurrentSubwave(delay);
    addFastMines({{0, 0}, {0, 8}, {0.8f, 4}, {0.8f, 2}, {0.8f, 8}, {0.9f, 6}});
    addFastMines({{0.8f, 9}, {0, 1}, {0.8f, 5}, {0.7f, 7}, {0.9f, 3}, {0.8f, 5}});
}

void WaveBuilder::addWaveAirMineFast2(float delay) {
    updateCurrentSubwave(delay);
    addFastMines({{0, 0}, {0.2f, 7}, {0.9f, 4}, {0.8f, 2}, {0.7f, 8}, {0.9f, 6}});
    addFastMines({{0.7f, 1}, {0.8f, 9}, {0.9f, 5}, {0, 0}, {1, 7}});
}

// It has no opening pause: the first mine comes together with the step before it.
void WaveBuilder::addWaveAirMineFast3() {
    addFastMines({{0, 3}, {0.9f, 5}, {1, 4}, {0.7f, 2}, {0.6f, 8}, {0.9f, 6}});
    addFastMines({{0, 0}, {0.8f, 9}, {0.7f, 5}, {0.9f, 7}, {0.8f, 3}, {0.9f, 5}});
}

void WaveBuilder::addWaveAirMineAndCrowTrain(float delay) {
    updateCurrentSubwave(delay);
    addAirMineLine(0, raised(spawnHigh, 120), 7);
    addAirMineLine(0, raised(spawnLow, -180), 7);
    addAirMineLine(1.5f, raised(spawnHalfHigh, 120), 7);
    addAirMineLine(0, raised(spawnHalfLow, -180), 7);
    // Thirteen lines of seven crows switch between the middle and 150 to either side of it. The
    // waits shrink from 2.3 towards 1.5, with a few longer ones in between.
    for (auto [wait, offset] : Marks{{2.3f, 0},
                                     {2.2f, 150},
                                     {2.1f, -150},
                                     {2, 0},
                                     {1.9f, 150},
                                     {1.8f, 0},
                                     {2, 150},
                                     {1.7f, 0},
                                     {1.6f, 150},
                                     {2.1f, -150},
                                     {1.6f, 0},
                                     {1.5f, -150},
                                     {2, 0}})
        addCrowInLineFast(wait, offMiddle(offset), 7);
}

void WaveBuilder::addWaveAirMineAndLauncherHoming(float delay) {
    updateCurrentSubwave(delay);
    addMines({{0, 4}, {1.8f, 2}, {0, 8}, {1.7f, 6}, {0, 1}, {1.9f, 9}, {1, 5}, {1.5f, 5}});
    addRocketLauncherHoming(1, spawnMiddle);
    addMines({{0, 0}, {1.6f, 7}, {1.7f, 3}, {1.4f, 5}, {0.8f, 9}, {1.6f, 2}});
    addMineWalls(6);
}

void WaveBuilder::addWaveAirMineAndLauncherHomingManyAndSnake(float delay) {
    updateCurrentSubwave(delay);
    addMines({{0, 4}, {1.8f, 2}});
    addRocketLauncherHoming(1, atHeight(0.2f));
    addMines({{0, 8}, {0.7f, 6}, {0, 1}});
    addSnakeHomingPython(spawnMiddle, 0, "AIHomingEase", 12);
    addMines({{1.9f, 9}, {1, 5}, {1.5f, 5}});
    addRocketLauncherHoming(1, spawnMiddle);
    addMines({{0, 0}, {1.6f, 7}, {1.7f, 3}, {1.4f, 5}, {0.8f, 9}});
    addRocketLauncherHoming(1, spawnMiddle);
    addMines({{0.6f, 2}});
    addMineWalls(6);
}

void WaveBuilder::addWaveAirMineWallAndLauncher(float delay) {
    updateCurrentSubwave(delay);
    // The column and the strong launcher share one moment. Counted in waits, the mine walls follow
    // at 2 and 4 and the second column at 9.
    addRocketLauncherColumn(0, 2, 500 * heightScale);
    addRocketLauncherStrong(0, spawnMiddle);
    addMineWalls(2);
    addRocketLauncherColumn(5, 2, 500 * heightScale);
    addRocketLauncherStrong(0.5f, spawnMiddle);
}

// Phrases that the waves share

void WaveBuilder::addMines(Marks waitsAndTenthsOfHeight) {
    // Heights are written in tenths: {0.8f, 4} waits 0.8 and asks for atHeight(0.4). The crow
    // lines above use the same Marks type for offsets from the middle, and the compiler cannot
    // tell the two apart.
    for (auto [wait, tenths] : waitsAndTenthsOfHeight)
        addAirMine(wait, atHeight(tenths / 10));
}

void WaveBuilder::addFastMines(Marks waitsAndTenthsOfHeight) {
    for (auto [wait, tenths] : waitsAndTenthsOfHeight)
        addAirMineFast(wait, atHeight(tenths / 10));
}

void WaveBuilder::addMineWalls(float delay) {
    // Both entries must be floats: a braced list needs one element type, so a plain 2 beside delay
    // would not compile.
    for (float wait : {delay, 2.0f})
        addAirMineColumn(wait, 8, 200 * heightScale);
}

} // namespace torvane
