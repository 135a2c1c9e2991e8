/*
 * Builds the waves in which cows come in columns, rows or staggered groups, with launchers, crows,
 * swarms and cocks set between them. Some waves first open a subwave with updateCurrentSubwave and
 * start their steps at 0; the others open none and give delay to their first step. Either way
 * delay must be spent once, since a second use would lengthen the pause. A wait of 0 ties a step
 * to the one before it, so such pairs have to stay next to each other.
 */
#include "levels/WaveBuilder.h"

#include <utility>

namespace torvane {

using enum EnemyKind;

void WaveBuilder::addWaveCow(float delay) {
    updateCurrentSubwave(delay);
    addCowColumn(0, 3, 500);
}

void WaveBuilder::addWaveCowAndLauncher(float delay) {
    updateCurrentSubwave(delay);
    addCowColumn(0, 3, 500 * heightScale);
    addRocketLauncherColumn(1.5f, 3, 500 * heightScale);
    addRocketLauncherColumn(2.5f, 3, 500 * heightScale);
}

void WaveBuilder::addWaveCowAndShooterCrowAndLauncherHoming(float delay) {
    const auto cows = [this](float wait) { addCowColumn(wait, 2, 900 * heightScale); };
    updateCurrentSubwave(delay);
    // Five columns, the first at once and the others 1.5 apart. The two strong launchers below
    // wait 0 and so come with the fifth column.
    for (float wait : {0.0f, 1.5f, 1.5f, 1.5f, 1.5f})
        cows(wait);
    addRocketLauncherStrong(0, spawnHalfLow);
    addRocketLauncherStrong(0, spawnHalfHigh);
    addRocketLauncherHoming(1.5f, spawnMiddle);
    // A round's first column waits 0 and joins the step before it: the homing launcher in round
    // one, the crows from below in round two.
    for (int round = 0; round < 2; ++round) {
        cows(0);
        addShooterCrowsFromTop(0.5f, 3);
        cows(0);
        addShooterCrowsFromBottom(0.5f, 3);
    }
    cows(0);
    addShooterCrowsFromTop(0.5f, 3);
    addShooterCrowsFromBottom(0.5f, 3);
}

void WaveBuilder::addCowAimingCock(float delay) {
    addCowColumn(delay, 2, visibleHeight / 2);
    addCockBehindSwarm(2, spawnMiddle);
    addCowColumn(4, 3, visibleHeight / 2);
    addCowColumn(3, 2, visibleHeight / 2);
}

void WaveBuilder::addCowCrowShooterOstrich(float delay) {
    // Halfway between the third and fourth lanes. Cows and shooter crows both start from these two
    // points, so a change here moves both.
    const Vec2 upper = lane(3.5f);
    const Vec2 lower = lane(-3.5f);
    addEnemeyInColumn(e_erectingCow, "AI", upper, delay, 2, visibleHeight / 3);
    addEnemeyInColumn(e_erectingCow, "AI", lower, 0, 2, visibleHeight / 3);
    // The behaviour is chosen by a string, which the compiler does not check; keep the spelling
    // "Buttom" exactly as it stands.
    addShooterCrowSync(0, upper, "AIEnterHorExitVertButtomLeft", 4);
    addShooterCrowSync(0.3f, lower, "AIEnterHorExitVertTopLeft", 4);
    addRocketLauncherStrong(0, spawnMiddle);
}

void WaveBuilder::addCowOstrichSwarm(float delay) {
    addRocketLauncherStrong(delay, spawnMiddle);
    addCowColumn(4, 2, visibleHeight / 2);
    addSwarmHoming(3, spawnMiddle);
    addRocketLauncherStrong(0, laneUp4);
    addRocketLauncherStrong(0, laneDown4);
}

void WaveBuilder::addCowAligatorOstrich(float delay) {
    addCowRow(delay, 2, 2, laneMiddle);
    addRocketLauncherHoming(0, laneUp2);
    addRocketLauncherHoming(0, laneDown2);
    addCowRow(2.5f, 2, 2, laneDown3);
    addRocketLauncher(0, laneDown3);
    addSwarmHomingAggresive(3, laneDown4);
    addSnakeHoming(laneUp5, 0, "AIHomingEase", 20);
    addCowRow(2.5f, 2, 2, laneUp3);
    addRocketLauncher(0, laneUp3);
}

void WaveBuilder::addCowColumnAndCock(float delay) {
    const Vec2 zigzag{256, -laneHeight};
    // The starts run from five lanes up to five down in steps of two. The exchange hands delay to
    // the first group and leaves 0 for the other five, so the six come together.
    for (Vec2 from : {laneUp5, laneUp3, laneUp1, laneDown1, laneDown3, laneDown5})
        addEnemeyGroupForCow(e_erectingCow, "AI", from, zigzag, std::exchange(delay, 0));
    addAimingCock(2.5f, 1);
}

void WaveBuilder::addSingleCows(float delay) {
    // This cow stays out of the table because the corridor has to be queued between it and the
    // first row. Both of those wait 0; the six later waits add up to 9.5.
    addCowRow(delay, 1, 0, laneDown3);
    addVerticalShooterCorridor(0, 5, 12);
    for (auto [wait, from] : Rows{{0, laneUp3},
                                  {2, laneDown1},
                                  {2, laneUp4},
                                  {1.5f, laneUp1},
                                  {1.5f, laneDown4},
                                  {0.5f, laneUp5},
                                  {2, laneMiddle}})
        addCowRow(wait, 1, 0, from);
}

void WaveBuilder::addCowCrowShooterCrow(float delay) {
    // A larger x lies further from the left edge the crows fly towards. The shooter crows share
    // the last arrowhead's moment but start a tenth of the view behind it.
    const Vec2 behind{visibleWidth / 10, 0};
    addCowColumn(delay, 2, visibleHeight / 2);
    for (int arrowhead = 0; arrowhead < 4; ++arrowhead)
        addCrowTriangle(1.3f, spawnMiddle, 2, visibleWidth / 20, visibleHeight / 5);
    addShooterCrowSync(0, spawnMiddle + behind, "AIArcTop", 5);
    addShooterCrowSync(0, spawnMiddle + behind, "AIArcButtom", 5);
}

void WaveBuilder::addCowAndSwarm(float delay) {
    addSwarmWeak(delay, spawnMiddle);
    addCowRow(2, 2, 2, laneDown4);
    addCowRow(1, 2, 2, laneUp4);
    addCowRow(1, 2, 2, laneMiddle);
    addSwarmWeakJerk(1, spawnMiddle);
    addCowRow(2, 2, 1, laneDown2);
    addCowRow(2, 2, 1, laneUp2);
    addSwarmHomingAggresive(0, spawnMiddle);
}

void WaveBuilder::addCowCrowShooter(float delay) {
    const Vec2 behind{visibleWidth / 10, 0};
    addShooterCrowSync(delay, spawnMiddle + behind, "AISwoopToTop", 4);
    addShooterCrowSync(0, spawnMiddle + behind, "AISwoopToBottom", 4);
    addCowColumn(2, 2, visibleHeight / 2);
    addShooterCrowSync(2, laneUp5 + behind, "AISwoopToMiddleDown", 4);
    addShooterCrowSync(0, laneDown5 + behind, "AISwoopToMiddleUp", 4);
}

} // namespace torvane
