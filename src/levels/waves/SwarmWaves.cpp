/*
 * Scripts the waves of swarms, from weak ones on their own to homing swarms mixed with launchers,
 * and swarms that have a leader. A wave passes its delay to updateCurrentSubwave, directly or by
 * starting with another wave that does, and then queues its spawns with waits counted from the one
 * before. The two phrases at the end place a leader behind its swarm, and waves in other places
 * use them too.
 */
#include "levels/WaveBuilder.h"

namespace torvane {

void WaveBuilder::addWaveSwarmWeak(float delay) {
    updateCurrentSubwave(delay);
    // Goes by the weakest swarm despite the wave's name. The waits of 6 add up, so the third swarm
    // comes 12 after the first.
    addSwarmVeryWeak(0, spawnHigh);
    addSwarmVeryWeak(6, spawnMiddle);
    addSwarmVeryWeak(6, spawnHigh);
}

void WaveBuilder::addWaveSwarmVeryWeakMany(float delay) {
    updateCurrentSubwave(delay);
    addSwarmVeryWeakMany(0, spawnHigh);
    addSwarmVeryWeak(8, spawnMiddle);
    addSwarmVeryWeakMany(8, spawnHigh);
}

void WaveBuilder::addWaveSwarmVeryWeakAndSwarmWeak(float delay) {
    updateCurrentSubwave(delay);
    addSwarmVeryWeak(0, spawnMiddle);
    addSwarmWeak(7, spawnMiddle);
}

void WaveBuilder::addWaveSwarmWeakAndSwarm(float delay) {
    updateCurrentSubwave(delay);
    addSwarmWeak(0, spawnMiddle);
    addSwarmHoming(7, spawnMiddle);
}

void WaveBuilder::addWaveSwarmWeakAndSwarm2(float delay) {
    updateCurrentSubwave(delay);
    addSwarmWeak(0, spawnHigh);
    addSwarmWeak(3, spawnLow);
    addSwarmHoming(6, spawnHigh);
}

void WaveBuilder::addWaveSwarmVeryWeakAndLauncherFast(float delay) {
    updateCurrentSubwave(delay);
    addSwarmVeryWeak(0, spawnHalfHigh);
    addRocketLauncherFastColumn(0, spawnLow);
    // The long wait separates the two columns; the second swarm then follows this one by 3.
    addRocketLauncherFastColumn(10, spawnHigh);
    addSwarmVeryWeak(3, spawnHalfLow);
}

void WaveBuilder::addWaveShooterCrowAndSwarm(float delay) {
    // A pair is two crows from the same point on different arcs, so the calls with 6, 3 and 9
    // pairs bring 12, 6 and 18 crows.
    const auto shooterPairs = [this](int pairs) {
        for (int pair = 0; pair < pairs; ++pair) {
            addShooterCrow(0, spawnMiddle, "AIArcButtom2", 1);
            addShooterCrow(0, spawnMiddle, "AIArcTop2", 1);
        }
    };
    updateCurrentSubwave(delay);
    addSwarmWeak(0, spawnMiddle);
    shooterPairs(6);
    addRocketLauncherStrong(0, spawnLow);
    addRocketLauncherStrong(0, spawnHigh);
    shooterPairs(3);
    addSwarmHoming(3, spawnMiddle);
    shooterPairs(9);
}

void WaveBuilder::addWaveSwarmHomingAndLauncherArc(float delay) {
    // Opens the subwave with the delay as well, so updateCurrentSubwave is not called again here.
    addWaveLauncherInArc(delay);
    addSwarmHoming(3, spawnMiddle);
}

void WaveBuilder::addWaveSwarmHomingAndLauncherFast(float delay) {
    updateCurrentSubwave(delay);
    addSwarmHomingAggresive(0, spawnMiddle);
    addRocketLauncherFastColumn(0, spawnLow);
    addRocketLauncherFastColumn(7, spawnHigh);
    addSwarmHomingAggresive(3, spawnMiddle);
    addRocketLauncherFastColumn(4, spawnLow);
}

void WaveBuilder::addWaveSwarmHomingAndLauncherAndLauncherHoming(float delay) {
    updateCurrentSubwave(delay);
    addSwarmHomingAggresive(0, spawnMiddle);
    addRocketLauncher(2, spawnMiddle);
    addRocketLauncherHoming(3, spawnLow);
    addRocketLauncherColumn(8, 3, 500 * heightScale);
    // Waits 0 and so enters along with the column above it; the last column comes 6 after both.
    addSwarmHomingAggresive(0, spawnMiddle);
    addRocketLauncherColumn(6, 3, 500 * heightScale);
}

// Swarms with a leader

void WaveBuilder::addWaveSwarmHomingTargetAndPig(float delay) {
    updateCurrentSubwave(delay);
    addPigBehindSwarm(0);
}

void WaveBuilder::addWaveSwarmHomingTargetAndAimingCock(float delay) {
    updateCurrentSubwave(delay);
    addCockBehindSwarm(0, spawnMiddle);
}

void WaveBuilder::addWaveSwarmWeakJerk(float delay) {
    updateCurrentSubwave(delay);
    addSwarmWeakJerk(0, spawnMiddle);
}

void WaveBuilder::addWaveSwarmWeakJerkAndLauncherStrong(float delay) {
    // Brings in the swarm and uses up the delay; the launcher below waits 0 and appears with it.
    addWaveSwarmWeakJerk(delay);
    addRocketLauncher(0, spawnMiddle);
    addRocketLauncherStrong(5, spawnHalfHigh);
    addRocketLauncherStrong(0, spawnHalfLow);
}

void WaveBuilder::addWaveSwarmWeakJerkAndLauncherHoming2(float delay) {
    addWaveSwarmWeakJerk(delay);
    addRocketLauncherHoming(1, spawnMiddle);
    addRocketLauncherHoming(5, spawnMiddle);
    // These two join the second homing launcher, which makes three launchers at once.
    addRocketLauncher(0, spawnHigh);
    addRocketLauncher(0, spawnLow);
    addSwarmWeakJerk(5, spawnMiddle);
}

// Phrases that the waves share

void WaveBuilder::addPigBehindSwarm(float delay) {
    // The leader's position is the swarm's start shifted by this distance, and the same value is
    // passed on as the gap between them. Keeping it in one constant makes the two agree: change it
    // and the leader moves back while the swarm still starts at spawnMiddle.
    constexpr float distance = 600;
    addSwarmHomingTargetPig(delay, spawnMiddle + Vec2{distance, 0}, distance);
}

void WaveBuilder::addCockBehindSwarm(float delay, Vec2 swarmPosition) {
    // Works like the pig's phrase with a shorter gap and a start chosen by the caller. A swarm
    // that starts at x = 1000 would have its leader at 1400.
    constexpr float distance = 400;
    addSwarmHomingTargetAimingCock(delay, swarmPosition + Vec2{distance, 0}, distance);
}

} // namespace torvane
