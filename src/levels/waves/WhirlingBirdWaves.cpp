/*
 * Scripts the waves of whirling birds, which enter in queues from the corners or from above and
 * below and turn along the path named in the call. Waves are put together from phrases: pairs of
 * turning queues, circles, and the opening and closing of a crow train. The phrase that opens the
 * crow train passes the delay to updateCurrentSubwave itself; the other phrases expect the wave to
 * have done so. Counts and waits are tuned by hand, so changing a wait inside a phrase shifts each
 * wave that uses it.
 */
#include "levels/WaveBuilder.h"

namespace torvane {
namespace {

constexpr float stagger = 0.16f; // Lets two queues cross between each other's birds.

} // namespace

void WaveBuilder::addWaveWirlingBirdCShape(float delay) {
    updateCurrentSubwave(delay);
    // A turn phrase holds a wait of 4 between its two queues, and the second phrase waits 4 too,
    // so four queues alternate between top and bottom at an even pace.
    addWhirlingTurns(0, 5);
    addWhirlingTurns(4, 5);
}

void WaveBuilder::addWaveWirlingBirdAndLauncher(float delay) {
    updateCurrentSubwave(delay);
    addRocketLauncherInArc(0, spawnMiddle, 400, 3, 90);
    addWhirlingTurns(0, 4);
    addWhirlingTurns(4, 5);
    // Keeps up the alternation and the spacing of 4 with a fifth, longer queue from the top; the
    // counts run 4, 4, 5, 5, 6.
    addWhirlingBirdQueue(4, beyondTopRight, "AITurnTop", 6);
}

void WaveBuilder::addWaveWirlingBirdBShape(float delay) {
    const auto fromBehind = [this](float wait) {
        addWhirlingBirdQueue(wait, beyondTopLeft, "AITurnTopHalf", 5);
        addWhirlingBirdQueue(stagger, beyondBottomLeft, "AITurnButtomHalf", 5);
    };
    updateCurrentSubwave(delay);
    fromBehind(0);
    fromBehind(5);
    addRocketLauncher(0, spawnMiddle);
    addRocketLauncherStrong(1.5f, spawnMiddle);
    // Together with the 1.5 before the strong launcher this makes 5, the same pause as between the
    // first two pairs.
    fromBehind(3.5f);
}

void WaveBuilder::addWaveBangingPig2AndWirlingBird(float delay) {
    updateCurrentSubwave(delay);
    addBangingPig(0, spawnHalfHigh);
    addBangingPig(0, spawnHalfLow);
    for (float wait : {1, 5}) {
        addWhirlingBirdQueue(wait, beyondTopRight, "AITurnTopHalf2", 5);
        addWhirlingBirdQueue(stagger, beyondBottomRight, "AITurnButtomHalf2", 5);
    }
}

void WaveBuilder::addWaveWirlingBirdXShapeAndCrowVertical(float delay) {
    // Starts two queues at once from opposite corners. The calls below switch diagonals each time,
    // while the shooters between them alternate sides and grow from 4 to 7.
    const auto cross = [this](float wait, Vec2 top, Vec2 bottom) {
        addWhirlingBirdQueue(wait, top, "AITurnTop2", 10);
        addWhirlingBirdQueue(0, bottom, "AITurnButtom2", 10);
    };
    updateCurrentSubwave(delay);
    cross(0, beyondTopRight, beyondBottomLeft);
    addShootersAbove(0, 4);
    cross(5, beyondTopLeft, beyondBottomRight);
    addShootersBelow(0, 5);
    cross(5, beyondTopRight, beyondBottomLeft);
    addShootersAbove(0, 6);
    cross(5, beyondTopLeft, beyondBottomRight);
    addShootersBelow(0, 7);
}

void WaveBuilder::addWaveWirlingBirdXShapeAndAimingCock2(float delay) {
    // The count is per queue, so a call brings twice as many birds. The second queue lags by the
    // stagger so that the birds of one can pass between those of the other.
    const auto fromTop = [this](float wait, int count) {
        addWhirlingBirdQueue(wait, beyondTopLeft, "AITurnTop2", count);
        addWhirlingBirdQueue(stagger, beyondTopRight, "AITurnTop2", count);
    };
    const auto fromBottom = [this](float wait, int count) {
        addWhirlingBirdQueue(wait, beyondBottomLeft, "AITurnButtom2", count);
        addWhirlingBirdQueue(stagger, beyondBottomRight, "AITurnButtom2", count);
    };
    updateCurrentSubwave(delay);
    addAimingCock(0, 3);
    fromTop(0, 6);
    fromBottom(5, 7);
    fromTop(5, 8);
    fromBottom(5, 9);
    fromTop(5, 10);
    fromBottom(5, 10);
}

void WaveBuilder::addWaveWirlingBirdCircle(float delay) {
    updateCurrentSubwave(delay);
    addWhirlingCircles(20, 5);
}

void WaveBuilder::addWaveWirlingBirdCircleAndAimingCock(float delay) {
    updateCurrentSubwave(delay);
    addWhirlingCircles(25, 7);
    addAimingCock(0, 1);
}

void WaveBuilder::addWaveCrowTrainAndLauncherAndWirlingBird(float delay) {
    // Must come first, as it opens the subwave. This wave and the next two share the opening and
    // closing, and differ in the enemy between them and in the kind passed to the closing.
    addCrowTrainOpening(delay);
    addRocketLauncher(0, spawnHigh);
    addCrowTrainClosing(EnemyKind::e_ostrichAiming);
}

void WaveBuilder::addWaveCrowTrainAndLauncherHomingAndWirlingBird(float delay) {
    addCrowTrainOpening(delay);
    addRocketLauncherHoming(0, spawnHigh);
    addCrowTrainClosing(EnemyKind::e_aligator);
}

void WaveBuilder::addWaveCrowTrainAndSnakeHomingAndWirlingBird(float delay) {
    addCrowTrainOpening(delay);
    addSnakeHomingPython(spawnHigh, 0, "AIHomingEase", 12);
    addCrowTrainClosing(EnemyKind::e_ostrichAiming);
}

void WaveBuilder::addWaveCrowAndWirlingBirdAndLauncherHoming(float delay) {
    updateCurrentSubwave(delay);
    // Whirlers from above and below take turns through the whole wave, with mines, crow arcs and a
    // launcher fitted in between.
    addWhirlersFromAbove(0);
    addWhirlersFromBelow(2);
    addAirMine(0, offMiddle(-50));
    addCrowArcs(1, 6);
    addRocketLauncherHoming(0, spawnMiddle);
    addWhirlersFromAbove(1);
    addCrowArcs(1, 8);
    addWhirlersFromBelow(1);
    addWhirlersFromAbove(2);
    addCrowArcs(1, 7);
    addWhirlersFromBelow(1);
    addWhirlersFromAbove(2);
    addCrowArcs(2, 8, 5);
}

// Phrases that the waves share

void WaveBuilder::addWhirlingTurns(float delay, int count) {
    addWhirlingBirdQueue(delay, beyondTopRight, "AITurnTop", count);
    addWhirlingBirdQueue(4, beyondBottomRight, "AITurnButtom", count);
}

void WaveBuilder::addWhirlingCircles(int outerCount, int innerCount) {
    // Waits 0, as a caller has already opened the subwave with its delay. The smaller group starts
    // 2.5 later.
    addWhirlingBirdQueue(0, spawnHigh, "AICircle", outerCount);
    addWhirlingBirdQueue(2.5f, spawnHalfHigh, "AICircle4", innerCount);
}

void WaveBuilder::addWhirlersFromAbove(float delay) {
    addWhirlingBirdQueue(delay, entryAbove, "AIEnterHorExitVertButtomLeft", 5);
}

void WaveBuilder::addWhirlersFromBelow(float delay) {
    addWhirlingBirdQueue(delay, entryBelow, "AIEnterHorExitVertTopLeft", 5);
}

// The crow lines climb from the middle to the top, and the closing resumes at the bottom and comes
// back to the middle.
void WaveBuilder::addCrowTrainOpening(float delay) {
    updateCurrentSubwave(delay);
    addCrowLine(0, spawnMiddle, 4);
    addRocketLauncher(0, spawnMiddle);
    addWhirlersFromAbove(0);
    addWhirlersFromBelow(2);
    addCrowLine(1, spawnHalfHigh, 4);
    addWhirlersFromAbove(1);
    addCrowLine(2, spawnHigh, 4);
}

void WaveBuilder::addCrowTrainClosing(EnemyKind lastLauncher) {
    // The opening ended with whirlers from above, so starting from below keeps the two sides
    // alternating across the join. The wait of 0 brings these in with the enemy queued between the
    // phrases.
    addWhirlersFromBelow(0);
    addWhirlersFromAbove(2);
    addCrowLine(1, spawnLow, 4);
    addRocketLauncher(0, spawnLow);
    addWhirlersFromBelow(2);
    addWhirlersFromAbove(2);
    addCrowLine(1, spawnHalfLow, 4);
    // Enters with the crow line above it; the last line of the train follows 3 later.
    addEnemey(lastLauncher, "AI", spawnHalfLow, 0);
    addCrowLine(3, spawnMiddle, 4);
}

} // namespace torvane
