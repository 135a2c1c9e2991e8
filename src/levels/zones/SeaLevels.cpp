/*
 * Scripts levels 41 to 60, again as ordered lists of waves that close with win(). The later ten
 * lean on the earlier ones: levels 53, 54 and 56 call an earlier script outright, while 52, 55,
 * 57, 58 and 59 copy a run of its calls behind new opening waves. Before retuning a level, find
 * out which kind it is, since a called script changes in both places and a copied one in only one.
 */
#include "levels/LevelScript.h"

namespace torvane {

void LevelScript::level41() {
    addWaveAirMineFast1(2);
    addCrowWeakLineWaves(4, 6, "AIStraightSpeed8", 0.25f);
    addWaveAirMineFast2(1.3f);
    addShootercrowAndNormalCrowWaves(4);
    addConvergingCrowLines(2);
    addWaveAirMineFast3();
    addBunchOfCrowLines(3.5f);
    win(9);
}

void LevelScript::level42() {
    addWaveCrowSwoop(3);
    addWaveLauncherHoming(2);
    addWaveWirlingBirdAndLauncher(9);
    addWaveSwarmHomingTargetAndPig(2);
    addWaveLauncherHoming(12);
    addWaveCrowVertical(12);
    win(10);
}

void LevelScript::level43() {
    addWaveCrowSwoopEdge(3);
    addWaveShooterCrowAndSwarm(8);
    addWaveCrowTrainAndLauncherAndWirlingBird(6);
    addWaveSwarmHomingTargetAndAimingCock(5);
    addWaveCrowSwoopEdge(12);
    win(12);
}

// From the second wave on, level52 carries a copy of this list with the same numbers, so keep both
// in mind when changing it.
void LevelScript::level44() {
    addWaveCow(3);
    addWaveCrowVerticalInLine(5);
    addWaveLauncherHomingAndCrow(5);
    addWaveSwarmHomingAndLauncherArc(5);
    addWaveAirMine(15);
    addWaveSwarmWeakJerkAndLauncherHoming2(5);
    addWaveCrowSwoop(10);
    win(10);
}

// level53 runs this script too, so every change here alters both levels.
void LevelScript::level45() {
    addWaveCrowArrowMany(3);
    addWaveSwarmWeakJerkAndLauncherStrong(2);
    addWaveBangingPig2AndWirlingBird(10);
    addWaveSwarmHomingAndLauncherFast(11);
    addWaveCrowTrainAndLauncherAndWirlingBird(10);
    addWaveAirMineFast3();
    win(10);
}

// Also the whole of level54.
void LevelScript::level46() {
    addWaveCow(5);
    addWaveCrowVerticalInLine(5);
    addWaveLauncherHomingAndCrow(5);
    addWaveWirlingBirdXShapeAndCrowVertical(5);
    addWaveCow(5);
    addWaveAirMineFast2(4);
    addWaveSwarmHomingAndLauncherAndLauncherHoming(3);
    win(18);
}

void LevelScript::level47() {
    addWaveAirMineAndCrowTrain(3);
    addWaveCrowTrainAndLauncherAndWirlingBird(4);
    addWaveAirMineWallAndLauncher(5);
    addWaveShooterCrowAndLauncher(3);
    addWaveAirMineAndLauncherHoming(0);
    addWaveWirlingBirdCircleAndAimingCock(10);
    addWaveCrowVerticalInLine(12);
    win(11);
}

// Also the whole of level56, including the long win(23).
void LevelScript::level48() {
    addWeakAndFastSnake(2);
    addVerticalShootersAndHomingSnake(0);
    addHighAmpAndAngledSnakes(20);
    addSnakeAndAirmine(3);
    addSnakesAndPig(5);
    addSnakesAndHomingLaunchers(10);
    win(23);
}

void LevelScript::level49() {
    addWeakSnake(2);
    addWaveCrowTrainAndLauncherHomingAndWirlingBird(8);
    addWaveCrowFewAndAimingCock(3);
    addVerticalShootersFewAndHomingSnake(6);
    addWaveCow(8);
    addWaveSwarmHomingTargetAndAimingCockAndSnakeHoming(6);
    addWaveCrowAndWirlingBirdAndLauncherHoming(15);
    win(15);
}

// level58 reuses these seven calls in the same order but with other numbers, so the two levels are
// tuned separately.
void LevelScript::level50() {
    addCowAimingCock(3.5f);
    addCowCrowShooterOstrich(17);
    addCowOstrichSwarm(7.5f);
    addWaveCowAndShooterCrowAndLauncherHoming(7.5f);
    addCowAligatorOstrich(2);
    addCowColumnAndCock(7.5f);
    addSingleCows(7.5f);
    win(13);
}

void LevelScript::level51() {
    addSnakesAndPigAndSwarm(1);
    addWaveWirlingBirdXShapeAndAimingCock2(14);
    addWaveCrowVerticalAndLauncherHomingAndLauncher(10);
    addWaveCrowTrainAndSnakeHomingAndWirlingBird(5);
    addWaveAirMineAndLauncherHomingManyAndSnake(4);
    addWaveCrowAndAimingCockAndSwarm(12);
    win(10);
}

// Two opening waves followed by the list of level44. The cow wave gets 5 here, where it gets 3 as
// the opening of level44.
void LevelScript::level52() {
    addWaveWirlingBirdCircle(3);
    addWaveCrowTrain2(8);
    addWaveCow(5);
    addWaveCrowVerticalInLine(5);
    addWaveLauncherHomingAndCrow(5);
    addWaveSwarmHomingAndLauncherArc(5);
    addWaveAirMine(15);
    addWaveSwarmWeakJerkAndLauncherHoming2(5);
    addWaveCrowSwoop(10);
    win(10);
}

// The called script already ends in win(10), so nothing may be added after it here without landing
// behind that win.
void LevelScript::level53() {
    level45();
}

void LevelScript::level54() {
    level46();
}

// Three new waves, then the seven of level47. Only the first of those seven has another number, 6
// instead of 3, because it no longer opens the level.
void LevelScript::level55() {
    addWaveSwarmWeakAndSwarm2(2);
    addWaveAirMineFast1(3);
    addWaveCowAndLauncher(3);
    addWaveAirMineAndCrowTrain(6);
    addWaveCrowTrainAndLauncherAndWirlingBird(4);
    addWaveAirMineWallAndLauncher(5);
    addWaveShooterCrowAndLauncher(3);
    addWaveAirMineAndLauncherHoming(0);
    addWaveWirlingBirdCircleAndAimingCock(10);
    addWaveCrowVerticalInLine(12);
    win(11);
}

void LevelScript::level56() {
    level48();
}

// The last seven waves are those of level49, with addWeakSnake at 1 instead of 2 and the rest
// unchanged.
void LevelScript::level57() {
    addWaveCrowSwoopAndCrowInLine(2);
    addWaveSwarmHomingTargetAndPig(0);
    addWaveLauncherColumnAndCrow(15);
    addWeakSnake(1);
    addWaveCrowTrainAndLauncherHomingAndWirlingBird(8);
    addWaveCrowFewAndAimingCock(3);
    addVerticalShootersFewAndHomingSnake(6);
    addWaveCow(8);
    addWaveSwarmHomingTargetAndAimingCockAndSnakeHoming(6);
    addWaveCrowAndWirlingBirdAndLauncherHoming(15);
    win(15);
}

// Three new waves lead into the list of level50. From addCowCrowShooterOstrich on, each wave's
// number is 2 lower than there: 17 becomes 15, 7.5 becomes 5.5 and 2 becomes 0. A further cut of 2
// would therefore push addCowAligatorOstrich below zero.
void LevelScript::level58() {
    addCowCrowShooterCrow(2);
    addCowAndSwarm(5.5f);
    addCowCrowShooter(3.5f);
    addCowAimingCock(5.5f);
    addCowCrowShooterOstrich(15);
    addCowOstrichSwarm(5.5f);
    addWaveCowAndShooterCrowAndLauncherHoming(5.5f);
    addCowAligatorOstrich(0);
    addCowColumnAndCock(5.5f);
    addSingleCows(5.5f);
    win(13);
}

// Two new waves, then the six of level51. After addSnakesAndPigAndSwarm the numbers are each 2
// lower than in level51, for example 14 against 12 and 4 against 2, while win(10) stays.
void LevelScript::level59() {
    addWaveAirMineAndCrowTrain(2);
    addSnakeAndLauncher(2);
    addSnakesAndPigAndSwarm(5);
    addWaveWirlingBirdXShapeAndAimingCock2(12);
    addWaveCrowVerticalAndLauncherHomingAndLauncher(8);
    addWaveCrowTrainAndSnakeHomingAndWirlingBird(3);
    addWaveAirMineAndLauncherHomingManyAndSnake(2);
    addWaveCrowAndAimingCockAndSwarm(10);
    win(10);
}

// The boss helper stands for the whole level, so there is no win() in this list.
void LevelScript::level60() {
    addBossLevel2(6);
}

} // namespace torvane
