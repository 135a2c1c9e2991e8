/*
 * Scripts the waves built around rocket launchers, as flat lists of spawn calls. A wave hands the
 * caller's delay to updateCurrentSubwave and then queues its enemies with waits of its own, so the
 * first spawn passes 0, and a 0 further down brings an enemy in together with the one before it.
 * Where a group recurs within a wave, a local lambda takes the wait and gives it to the group's
 * first spawn. The order of the calls is the timeline, so moving a line also shifts what follows
 * it.
 */
#include "levels/WaveBuilder.h"

namespace torvane {

void WaveBuilder::addWaveLauncher(float delay) {
    updateCurrentSubwave(delay);
    addRocketLauncher(0, spawnHigh);
    addRocketLauncher(4, spawnLow);
    addRocketLauncher(4, spawnMiddle);
}

void WaveBuilder::addWaveLauncherEndSwarmWeak(float delay) {
    updateCurrentSubwave(delay);
    addRocketLauncher(0, spawnHalfHigh);
    addRocketLauncher(6, spawnHalfLow);
    addSwarmVeryWeak(6, spawnMiddle);
}

void WaveBuilder::addWaveLauncherColumn2(float delay) {
    updateCurrentSubwave(delay);
    addRocketLauncherColumn(0, 2, 500);
    addRocketLauncherColumn(5, 2, 500);
}

void WaveBuilder::addWaveLauncherInArc(float delay) {
    updateCurrentSubwave(delay);
    addRocketLauncherInArc(0, spawnMiddle, visibleHeight / 2, 5, 120);
}

void WaveBuilder::addWaveLauncherHoming(float delay) {
    updateCurrentSubwave(delay);
    addRocketLauncherHoming(0, spawnMiddle);
}

void WaveBuilder::addWaveLauncherHomingAndCrow(float delay) {
    // This call already passes the delay to updateCurrentSubwave, so the wave must not do so
    // again, or the delay would be handed over twice.
    addWaveLauncherHoming(delay);
    for (float wait : {1, 5, 5})
        addCrowArcs(wait, 8);
}

void WaveBuilder::addWaveCrowArrowAndLauncher(float delay) {
    updateCurrentSubwave(delay);
    addCrowTrio(0, spawnMiddle);
    addCrowTrio(3, spawnHalfHigh);
    addRocketLauncher(0, spawnHalfHigh);
    addCrowTrio(3, spawnLow);
    addCrowTrio(3, spawnHigh);
    addCrowTrio(3, spawnHalfLow);
    addRocketLauncher(0, spawnHalfLow);
    addCrowTrio(3, spawnLow);
}

void WaveBuilder::addWaveCrowArrowHugeAndLauncherFast(float delay) {
    updateCurrentSubwave(delay);
    addRocketLauncherFastColumn(0, spawnMiddle);
    // The four triangles get the waits 0, 0.5, 5 and 0.5: two close pairs with a pause between
    // them.
    for (float wait : {0, 5}) {
        addCrowTriangle(wait, raised(spawnHigh, 50), 5, 200, 400 * heightScale);
        addCrowTriangle(0.5f, raised(spawnLow, -50), 5, 200, 400 * heightScale);
    }
}

void WaveBuilder::addWaveLauncherColumnAndCrow(float delay) {
    const auto battery = [this](float wait, int crows) {
        // Only the column takes the wait; the strong launcher and the first swoop join it at 0,
        // and the second swoop follows 4 later.
        addRocketLauncherColumn(wait, 2, 1000 * heightScale);
        addRocketLauncherStrong(0, spawnMiddle);
        addSwoopUp(0, crows);
        addSwoopDown(4, crows);
    };
    updateCurrentSubwave(delay);
    battery(0, 4);
    battery(4, 5);
    addSwoopUp(6, 4);
    addSwoopDown(0, 4);
}

void WaveBuilder::addWaveShooterCrowAndLauncher(float delay) {
    // The second crow passes 0, which keeps the pair together whatever wait the caller picks.
    const auto pairFromMiddle = [this](float wait) {
        addShooterCrow(wait, spawnMiddle, "AIArcButtom", 1);
        addShooterCrow(0, spawnMiddle, "AIArcTop", 1);
    };
    const auto pairFromEdges = [this](float wait) {
        addShooterCrowsFromTop(wait, 1);
        addShooterCrowsFromBottom(0, 1);
    };
    updateCurrentSubwave(delay);
    addRocketLauncherColumn(0, 2, 300 * heightScale);
    addCrowInLineFast(0, spawnMiddle, 5);
    pairFromMiddle(3.5f);
    pairFromMiddle(0.5f);
    addCrowInLineFast(0, spawnMiddle, 5);
    pairFromMiddle(0.5f);
    addRocketLauncherColumn(1, 2, 600 * heightScale);
    addCrowInLineFast(0, spawnMiddle, 4);
    addCrowInLineFast(3, spawnMiddle, 5);
    pairFromEdges(2);
    pairFromEdges(0.5f);
    addCrowInLineFast(0, spawnMiddle, 6);
    pairFromEdges(0.5f);
}

void WaveBuilder::addWaveCrowVerticalAndLauncherHomingAndLauncher(float delay) {
    updateCurrentSubwave(delay);
    addRocketLauncherColumn(0, 3, 250 * heightScale);
    addVerticalShooterFork(0, 0.5f, 2);
    addRocketLauncherHoming(2, spawnMiddle);
    addVerticalShooterFork(2, 0.5f, 2);
    addVerticalShooterFork(3, 0.5f, 3);
    addRocketLauncherStrong(0, spawnHigh);
    addRocketLauncherStrong(0, spawnLow);
    addVerticalShooterFork(3, 0.5f, 3);
    addVerticalShooterFork(4, 0.5f, 3);
}

} // namespace torvane
