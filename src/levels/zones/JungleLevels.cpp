/*
 * Lists the waves of levels 21 to 40 in the order in which they are played. A level is one method
 * that queues waves one after another, each with a delay, and finishes with win; the last level
 * hands over to a boss fight instead. The delays are pauses since what came before, not times on a
 * level clock, which is why they go up and down within a level. The waves themselves are built
 * elsewhere, so tuning a level here means choosing waves, their order and the pauses.
 */
#include "levels/LevelScript.h"

namespace torvane {

void LevelScript::level21() {
    // The first delay is the quiet time at the start of the level; in these levels it lies between
    // 2 and 3.5.
    addWaveFlyRain(2);
    addWaveHedghog(3.5f);
    addWaveFlyRainReverse(5);
    win(8);
}

void LevelScript::level22() {
    addWaveFlyFlag(2);
    addWaveFlyAndGorilla(5);
    win(15);
}

void LevelScript::level23() {
    addWaveFlyRain(3);
    addFlyAndMushroom(5);
    addWaveRicochetingSwarm(5);
    addWaveFlywaveTotalFastAndFlyMech(8);
    addTopAndBottomHedgehogs(12);
    addFlyCloud(10);
    win(10);
}

void LevelScript::level24() {
    addWaveHedghog(3.5f);
    addWaveHiveWild(6);
    addWaveFlyAndFlyStrongInBetweenSwoop(7);
    win(8);
}

void LevelScript::level25() {
    addWaveFlywaveTotalFastAndFlyMech(3);
    // A wave's delay is the room given to the wave before it. The same fast fly wave is followed
    // by 12 in level23 and by 17 here, so to give a wave more time, raise the delay of the next
    // call.
    addWaveRicochetingSwarm(17);
    addWaveHedghog(15);
    win(10);
}

void LevelScript::level26() {
    addWaveHiveWild(3);
    addWaveFlywaveAndMushroom(7);
    addWaveFlyTriangleStrongForwardManyAndShieldThrower2(10);
    addWaveHedghogAndOstrichStrong(10);
    addWaveHiveWildAndFlyerMech(7);
    addWaveFlyRainReverse(13);
    win(8);
}

void LevelScript::level27() {
    addFlyCloud(3);
    addWaveMonkey(6);
    addFlyCloud(10);
    win(13);
}

void LevelScript::level28() {
    addWaveFlyAndFlyStrongInBetweenSwoop(3);
    addSpreadMushrooms(5);
    win(12);
}

void LevelScript::level29() {
    addWaveFlywaveTotal(2);
    addWaveHedghog(3.5f);
    addWaveRicochetingSwarm(8);
    addSpreadMushrooms(10);
    addWaveRicochetingSwarmAndTrowingFlyerAndDartMan(6);
    addWaveFlyAndGorilla(15);
    win(15);
}

void LevelScript::level30() {
    addFlyCloudAndMonkey(2);
    addWaveRicochetingSwarmAndAimingCock2(3);
    win(12);
}

void LevelScript::level31() {
    addWaveMonkeyAndAimingCockAndMech(3);
    addWaveFlywaveTotal(12);
    // Waves keep no state here that would stop a repeat, so the same one can be queued twice in a
    // row, as level39 does too.
    addWaveFlywaveTotal(8);
    win(10);
}

void LevelScript::level32() {
    addWaveRicochetingSwarmSmallAndFly(2);
    addWaveMushroomAndGorilla(5);
    addWaveFlyStrongwaveTotalFastAndFlyMech2(5);
    addWaveMonkeyAndFlyOShape(16);
    addWaveFlyFlag(15);
    win(10);
}

void LevelScript::level33() {
    addFliesAndHedgehogs(3);
    addWaveFlyAndFlyStrongInBetweenSwoop(8);
    addWaveMushroomMany(5);
    addWaveMonkey(5);
    addWaveRicochetingSwarmAndAimingCock2(10);
    win(12);
}

void LevelScript::level34() {
    addWaveFlyFlag(2);
    // With a delay of just 2 this wave overlaps the flag of flies before it instead of waiting for
    // it to pass.
    addWaveDartMan(2);
    addWaveFlyStrongRain(7);
    addWaveHiveWildAndRicochetingSwarm(5);
    addWaveFlyStrongwaveTotal(10);
    addWaveShieldTrowingFlyerAndGorilla(5);
    addWaveFlyFlag(10);
    win(10);
}

void LevelScript::level35() {
    addFlyCloud(3);
    addWaveMonkey(6);
    // The level has the same waves as level27, but the second cloud leaves the monkey wave 13
    // instead of 10.
    addFlyCloud(13);
    win(13);
}

void LevelScript::level36() {
    addWaveFlyStrongFlag(2);
    addWaveRicochetingSwarmAndHedghog(7);
    addFlyCloud(10);
    addWaveHiveWildAndHedgehog(7);
    addWaveShieldTrowingFlyerAndFlyerMech(10);
    addWaveHedghogAndFlyStrongOShape(16);
    win(17);
}

void LevelScript::level37() {
    addWaveMushroomDownAndMonkeyAndHiveWild(3);
    addWaveDartManWild(10);
    addWaveRicochetingSwarmAndTrowingFlyerAndDartMan(12);
    addWaveFlyRain(15);
    win(10);
}

void LevelScript::level38() {
    addWaveRicochetingSwarm(2);
    addWaveFlyTriangleStrongForwardMany(10);
    addWaveRicochetingSwarmAndMonkey(5);
    addFlyHedgehogAndHive(17);
    addRicochetingSwarmAndHedgehog(12);
    win(17);
}

void LevelScript::level39() {
    addWaveShieldTrowingFlyerAndHedgehog(3);
    addWaveFlyStrongAndDartManWildAndFlyerMech(10);
    addWaveFlyTriangleStrongForwardManyAndShieldThrower2(7);
    addWaveMonkeyAndAimingCockAndMech(10);
    addWaveFlywaveTotal(10);
    addWaveFlywaveTotal(10);
    win(13);
}

void LevelScript::level40() {
    // There is no win call after this one, unlike in the levels above. The 0 starts the boss intro
    // without a further delay, and the boss itself still gets the lead that addBossLevel1 adds.
    addBossLevel1(0);
}

} // namespace torvane
