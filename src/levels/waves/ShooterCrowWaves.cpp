/*
 * Scripts the waves of shooter crows and holds the shooter phrases that other waves reuse. A
 * phrase gives the caller's wait to its first group and spaces the later ones itself, so phrases
 * can be chained without adding up times. Most of the waves open with updateCurrentSubwave; the
 * one built on rakes passes its delay straight to the first rake.
 */
#include "levels/WaveBuilder.h"

#include <utility>

namespace torvane {
namespace {

constexpr float beat = 0.35f; // Between the lone vertical shooters of a run.

} // namespace

void WaveBuilder::addWaveShooterCrow(float delay) {
    updateCurrentSubwave(delay);
    addShooterCrowArcs(0, 3, 0.5f);
    addShooterCrowArcs(1.5f, 4, 0.5f);
}

void WaveBuilder::addShootercrowAndNormalCrowWaves(float delay) {
    constexpr int fromAbove = 1;
    constexpr int fromBelow = -1;
    // Sends six crows together from lanes 5 to 0, or -5 to 0, all tilted by 18 degrees to the side
    // given by the sign. std::exchange hands the wait to the first crow and leaves 0 for the other
    // five.
    const auto rake = [this](float wait, int side) {
        for (int number = 5; number >= 0; --number)
            addShooterCrow(std::exchange(wait, 0), lane(side * number), "AIStraight", 1,
                           heading::left + side * pi / 10);
    };
    rake(delay, fromAbove);
    rake(1, fromBelow);
    addCrowLine(1, laneDown1, 5);
    addCrowLine(1, laneDown3, 5);
    rake(4, fromAbove);
    addCrowLine(1, laneUp1, 5);
    addCrowLine(1, laneUp3, 5);
    rake(4, fromBelow);
}

void WaveBuilder::addWaveCrowVertical(float delay) {
    updateCurrentSubwave(delay);
    addCrowLine(0, spawnMiddle, 8);
    // The waits and the beat inside the fork interleave into six single shooters at 0, 0.35, 0.7
    // and so on up to 1.75. The leading zero must be a float, as a braced list of mixed types
    // would not compile here.
    for (float wait : {0.0f, beat, beat})
        addVerticalShooterFork(wait, beat, 1);
    addCrowLine(0, spawnHalfHigh, 7);
    addCrowLine(0, spawnHalfLow, 7);
    // Starts with a beat instead of 0, so the first shooter comes just after the crow lines.
    for (float wait : {beat, beat, beat})
        addVerticalShooterFork(wait, beat, 1);
}

void WaveBuilder::addWaveCrowVerticalInLine(float delay) {
    // Deduced as an initializer_list of floats whose array lives as long as this variable, so the
    // loops below can share it.
    const auto run = {0.0f, beat, beat, beat};
    // Both spawns wait 0, so they come in with the last shooter of the run.
    const auto closeRun = [this](std::string_view swoop) {
        addSwoopingCrow(0, spawnMiddle, swoop, 7);
        addRocketLauncherStrong(0, spawnMiddle);
    };
    updateCurrentSubwave(delay);
    for (float wait : run)
        addShootersAbove(wait, 1);
    closeRun("AISwoopToTop");
    for (float wait : run)
        addShootersBelow(wait, 1);
    closeRun("AISwoopToBottom");
    for (float wait : run)
        addShootersAbove(wait, 1);
    closeRun("AISwoopToTop");
    // The last run has two shooters per pass, eight in all and still one beat apart, and no
    // closing group.
    for (float wait : run) {
        addShootersBelow(wait, 1);
        addShootersAbove(beat, 1);
    }
}

// Phrases that the waves share

void WaveBuilder::addShooterCrowsFromTop(float delay, int count) {
    addShooterCrow(delay, raised(spawnHigh, 200), "AIArcButtom", count);
}

void WaveBuilder::addShooterCrowsFromBottom(float delay, int count) {
    addShooterCrow(delay, raised(spawnLow, -200), "AIArcTop", count);
}

// Four groups in a row. The outer count applies to the first and last, while the two from the
// middle stay at three; lastWait is the pause before the final group.
void WaveBuilder::addShooterCrowArcs(float delay, int outerCount, float lastWait) {
    addShooterCrowsFromBottom(delay, outerCount);
    addShooterCrow(1.5f, spawnMiddle, "AIArcButtom", 3);
    addShooterCrow(0.5f, spawnMiddle, "AIArcTop", 3);
    addShooterCrowsFromTop(lastWait, outerCount);
}

void WaveBuilder::addShootersAbove(float delay, int count) {
    addCrowVerticalDown(delay, raised(spawnHigh, 100), "AIRandomWave", count);
}

void WaveBuilder::addShootersBelow(float delay, int count) {
    addCrowVerticalUp(delay, raised(spawnLow, -100), "AIRandomWave", count);
}

// Queues count crows each way, so twice the count in total, with the second half starting a gap
// after the first.
void WaveBuilder::addVerticalShooterFork(float delay, float gap, int count) {
    addCrowVerticalUp(delay, spawnMiddle, "AISwoopToBottom", count);
    addCrowVerticalDown(gap, spawnMiddle, "AISwoopToTop", count);
}

// The two files use mirrored lanes: lane 4 for the one going down and, 1 later, lane -4 for the
// one going up.
void WaveBuilder::addVerticalShooterCorridor(float delay, int laneNumber, int count) {
    addCrowVerticalDownSync(delay, lane(laneNumber), "AIRandomWave", count);
    addCrowVerticalUpSync(1, lane(-laneNumber), "AIRandomWave", count);
}

} // namespace torvane
