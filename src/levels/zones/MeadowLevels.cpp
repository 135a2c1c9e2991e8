/*
 * Scripts levels 1 to 20 as lists of calls, made in the order in which the enemies are added.
 * Eighteen of the levels close with win(); level10 and level20 pass the whole job to a helper
 * instead. The helpers at the end build the sniper tutorial, mixing steps that change the state of
 * play with diagonal rows of targets. Nothing is returned: all calls add to the one LevelScript
 * object, so reordering lines reorders the level.
 */
#include "levels/LevelScript.h"

namespace torvane {

void LevelScript::level1() {
    addWaveCrowArrow(10);
    win(8);
}

void LevelScript::level2() {
    addWaveSwarmWeak(1);
    addWaveCrowArrowLarge(9);
    win(10);
}

void LevelScript::level3() {
    addWaveCrowTrain(3);
    addWaveLauncher(2);
    addWaveCrowTrain(4);
    win(10);
}

void LevelScript::level4() {
    addWaveCrowArrow(3);
    addWaveLauncherEndSwarmWeak(2);
    addWaveCrowArrowLarge(8);
    addWaveLauncher(2);
    addWaveCrowTrain(2);
    win(10);
}

void LevelScript::level5() {
    addWaveSwarmVeryWeakAndSwarmWeak(1);
    addSingleCrowsWeak(8);
    addWaveLauncherColumn2(5);
    addWaveCrowSwoopEdge(6);
    win(10);
}

void LevelScript::level6() {
    addWaveSwarmWeakAndSwarm(1);
    addWaveSwarmVeryWeakMany(3);
    win(12);
}

void LevelScript::level7() {
    addWaveCrowArrow2(3);
    addWaveSwarmVeryWeakAndSwarmWeak(2);
    addWaveCrowArrowLarge(8);
    win(8);
}

void LevelScript::level8() {
    addWaveSwarmWeak(1);
    addWaveCrowArrowLarge(9);
    win(8);
}

// level16 repeats these five waves with the same numbers and differs only in ending with win(10).
// The two lists are separate copies, so a change here doesn't reach level16.
void LevelScript::level9() {
    addWaveSwarmWeakJerk(2);
    addWaveCrowArrow2(4);
    addWaveCrowArrowLarge(4);
    addWaveSwarmVeryWeakAndSwarmWeak(5);
    addWaveCrowSwoopEdge(6);
    win(8);
}

// No win() is added on this path. addLevel5() only adds the first half of the tutorial, and the
// closing win(6) sits in addRestOfLevel5().
void LevelScript::level10() {
    addLevel5();
}

void LevelScript::level11() {
    addWaveCrowAndAimingCock(3);
    win(11);
}

void LevelScript::level12() {
    addWaveSwarmVeryWeakAndLauncherFast(1);
    addWaveCrowTrain2(10);
    addWaveSwarmWeakAndSwarm(6);
    addWaveCrowArrowAndLauncher(9);
    win(8);
}

void LevelScript::level13() {
    addWaveBangingPig(3);
    addWaveBangingPig(6);
    addSingleCrows2(5);
    addWaveBangingPig(3);
    addWaveBangingPig(6);
    addWaveLauncherColumn2(5);
    win(13);
}

void LevelScript::level14() {
    addWaveCrowWeakSwoop(3);
    addWaveSwarmWeak(1);
    addWaveBangingPigAndCrow(9);
    win(12);
}

void LevelScript::level15() {
    addWaveWirlingBirdCShape(3);
    addWaveCrowSwoopEdge(6);
    addWaveWirlingBirdCShape(6);
    win(10);
}

void LevelScript::level16() {
    addWaveSwarmWeakJerk(2);
    addWaveCrowArrow2(4);
    addWaveCrowArrowLarge(4);
    addWaveSwarmVeryWeakAndSwarmWeak(5);
    addWaveCrowSwoopEdge(6);
    win(10);
}

void LevelScript::level17() {
    addWaveSwarmWeakJerk(1);
    addWaveWirlingBirdCShape(10);
    addSingleCrows2(5);
    addWaveWirlingBirdAndLauncher(4);
    win(13);
}

void LevelScript::level18() {
    addWaveCrowAndAimingCock2(3);
    win(11);
}

void LevelScript::level19() {
    addWaveBangingPigAndCrow(3);
    addWaveCrowArrowHugeAndLauncherFast(10);
    addWaveSwarmWeakAndSwarm(8);
    addWaveBangingPig(5);
    addWaveWirlingBirdBShape(10);
    win(11);
}

void LevelScript::level20() {
    addBossLevel0(2);
}

// The sniper tutorial of level 10

void LevelScript::addSniperTutorial1(float delay) {
    // Only this first step carries the caller's delay. The start step below passes 0 and comes
    // after the targets, so they are already in the script when the tutorial starts.
    addStep(delay, steps::DisableShoot{});
    addTargetDiagonal(visibleHeight / 8);
    addStep(0, steps::StartSniperTutorial{});
}

void LevelScript::addSniperTutorial2(float delay) {
    addStep(delay, steps::Pause{});
    addTargetDiagonal(-visibleHeight / 8);
}

// Belongs to level10 in spite of its number; level5() is a script of its own.
void LevelScript::addLevel5() {
    addSniperTutorial1(2);
}

void LevelScript::addRestOfLevel5() {
    addWaveCrowWeakSwoop(6);
    addWaveCrowTrain(6);
    win(6);
}

// Places targets from the middle of the screen towards the right edge, an eighth of the width
// apart. The sign of `rise` picks the direction: with visibleHeight / 8 the fourth target stands
// at 7/8 of the width and 7/8 of the height, and with the negative value at 7/8 of the width and
// 1/8 of the height.
void LevelScript::addTargetDiagonal(float rise) {
    constexpr int targets = 4;
    const Vec2 centre{visibleWidth / 2, visibleHeight / 2};
    const Vec2 stride{visibleWidth / 8, rise};
    for (int target = 0; target < targets; ++target)
        addEnemey(EnemyKind::e_target, "AIStraight", centre + stride * target, 0);
}

} // namespace torvane
