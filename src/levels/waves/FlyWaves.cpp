/*
 * Builds the fly waves: slanting rain, flags, clouds of crossing strands, waves that fill the
 * height, triangles, and flies mixed with ground or armoured enemies. The public waves mostly pick
 * a kind, a side or a table, and the helpers at the end turn that into timed groups. Waits chain
 * from step to step, also across helper calls, so a helper's last wait decides when the caller's
 * next step with a wait of 0 appears.
 */
#include "levels/WaveBuilder.h"

#include <utility>

namespace torvane {
namespace {

using enum EnemyKind;

// These signs are multiplied into both the start offset and the tilt of the rain, so they have to
// stay 1 and -1 for the two forms to mirror each other.
constexpr int fromAbove = 1;
constexpr int fromBelow = -1;

// Angles grow anticlockwise, so adding to left points down and subtracting points up. The tilt of
// pi / 36 is five degrees.
constexpr float sinking = heading::left + pi / 36;
constexpr float climbing = heading::left - pi / 36;

} // namespace

void WaveBuilder::addWaveFlyRain(float delay) {
    updateCurrentSubwave(delay);
    addRain(e_fly, fromAbove);
}

void WaveBuilder::addWaveFlyRainReverse(float delay) {
    updateCurrentSubwave(delay);
    addRain(e_fly, fromBelow);
}

void WaveBuilder::addWaveFlyStrongRain(float delay) {
    updateCurrentSubwave(delay);
    addRain(e_flyStrong, fromAbove);
}

void WaveBuilder::addWaveFlyFlag(float delay) {
    updateCurrentSubwave(delay);
    addFlyFlag(0, spawnMiddle);
    addFlyFlag(3, spawnHalfHigh);
    addFlyFlag(3, spawnHalfLow);
}

void WaveBuilder::addWaveFlyStrongFlag(float delay) {
    updateCurrentSubwave(delay);
    addFlyStrongFlag(0, spawnMiddle);
    addFlyStrongFlag(3, spawnHalfHigh);
    addFlyStrongFlag(3, spawnHalfLow);
}

void WaveBuilder::addFlyCloud(float delay) {
    addCloudFront(delay);
    // The rear's first two strands wait 0 and join the last front strand. Passing 0.3 keeps the
    // final strand in step with the ones before it.
    addCloudRear(0.3f);
}

void WaveBuilder::addFlyCloudAndMonkey(float delay) {
    addCloudFront(delay);
    addMonkey(0, laneUp4);
    addMonkey(0, laneDown4);
    // The rear starts together with the monkeys; the 12 delays just its final strand, which then
    // trails the rest of the cloud.
    addCloudRear(12);
}

void WaveBuilder::addWaveFlywaveTotal(float delay) {
    updateCurrentSubwave(delay);
    addFlySyncDense(0, spawnLow, 6, "AIWaveTotalUp");
    addFlySyncDense(3, spawnHigh, 6, "AIWaveTotalDown");
}

void WaveBuilder::addWaveFlyStrongwaveTotal(float delay) {
    updateCurrentSubwave(delay);
    addFlyStrongSyncDense(0, spawnLow, 12, "AIWaveTotalUp");
    addFlyStrongSyncDense(6, spawnHigh, 12, "AIWaveTotalDown");
}

void WaveBuilder::addWaveFlywaveTotalFastAndFlyMech(float delay) {
    updateCurrentSubwave(delay);
    addFlySync(0, offMiddle(-600), 20, "AIWaveTotal", 0.6f);
    addFlyMechanical(2, spawnMiddle);
}

void WaveBuilder::addWaveFlyStrongwaveTotalFastAndFlyMech2(float delay) {
    updateCurrentSubwave(delay);
    addFlyStrongSync(0, offMiddle(-600), 20, "AIWaveTotal");
    addFlyMechanical(2, spawnHigh);
    addFlyMechanical(0, spawnLow);
}

void WaveBuilder::addWaveFlyAndFlyStrongInBetweenSwoop(float delay) {
    updateCurrentSubwave(delay);
    float wait = 0;
    for (Vec2 from : {spawnBottomEdge, spawnTopEdge, spawnBottomEdge, spawnTopEdge, spawnBottomEdge}) {
        // One round is three flies and then three strong ones from the same edge. The 0.3 is half
        // the 0.6 between flies, so the first strong fly starts between the first two. The next
        // wait of 4 counts from the strong group, which puts the rounds 4.3 apart.
        addFlySync(std::exchange(wait, 4), from, 3, "AISwoopToMiddle", 0.6f);
        addFlyStrongSync(0.3f, from, 3, "AISwoopToMiddle");
    }
}

void WaveBuilder::addWaveFlyTriangleStrongForwardMany(float delay) {
    updateCurrentSubwave(delay);
    // The second numbers are distances from the middle, not the tenths of height that the mine
    // tables use. Splitting the list over two calls changes nothing, as 0.8 simply counts from the
    // last triangle above.
    addFlyTriangles({{0, -200}, {1.1f, -70}, {0.7f, 230}, {1.4f, -230}, {1.1f, 0}});
    addFlyTriangles({{0.8f, -130}, {1.3f, 130}, {0.9f, -70}, {1.3f, 230}, {1.4f, -230}});
}

void WaveBuilder::addWaveFlyTriangleStrongForwardManyAndShieldThrower2(float delay) {
    updateCurrentSubwave(delay);
    addFlyTriangles({{0, -200}, {1.3f, -70}});
    addShieldTrowingFlyer(1, laneUp3);
    addShieldTrowingFlyer(0, laneDown3);
    addFlyTriangles({{0.7f, 230}, {0.8f, -230}, {1, 0}, {0.8f, -130}, {1.1f, 130}});
    addFlyTriangles({{1.3f, 230}, {1.1f, -70}, {0.9f, 0}, {1.3f, -200}});
}

void WaveBuilder::addWaveFlyAndGorilla(float delay) {
    updateCurrentSubwave(delay);
    addFlySync(0, offMiddle(-100), 12, "AIWaveDown", 0.6f);
    addGorilla(0, spawnHalfHigh);
    // The second group of flies waits 0 and therefore comes with this gorilla, 8 after the first
    // pair.
    addGorilla(8, spawnHalfHigh);
    addFlySync(0, offMiddle(-100), 15, "AIWaveDown", 0.6f);
}

void WaveBuilder::addFlyAndMushroom(float delay) {
    addFlySync(delay, overhead(2730.6667f), 25, "AISwoopTo30Height", 0.25f);
    addMushroom(0, laneDown2);
    addMushroom(2.1f, laneUp1);
    addMushroom(1.05f, laneUp4);
    addFlySync(5, laneUp5, 20, "AISwoopTo30Width", 0.25f);
}

void WaveBuilder::addWaveFlywaveAndMushroom(float delay) {
    updateCurrentSubwave(delay);
    addFlySync(0, offMiddle(100), 30, "AIWaveUp", 0.6f);
    for (float wait : {1, 3, 3})
        addMushroom(wait, spawnLow);
}

void WaveBuilder::addFliesAndHedgehogs(float delay) {
    addFlySyncDense(delay, laneUp5, 7, "AIEnterHorExitVertButtomLeft");
    addFlySyncDense(0, laneDown5, 7, "AIEnterHorExitVertTopLeft");
    addFlyPincer(2);
    addHedgehog(2, laneUp2);
    addHedgehog(0, laneDown2);
    addFlySyncDense(2, laneMiddle, 5, "AIStraightSlow");
}

void WaveBuilder::addWaveFlyStrongAndDartManWildAndFlyerMech(float delay) {
    updateCurrentSubwave(delay);
    addDartManWildSync(0, spawnHalfHigh, 5, 2);
    addFlyMechanical(3, spawnHalfLow);
    addFlyStrongSyncDense(2, entryAbove, 10, "AIEnterHorExitVertButtomLeft");
    addFlyStrongSyncDense(0.5f, entryBelow, 10, "AIEnterHorExitVertTopLeft");
}

// Phrases that the waves share

void WaveBuilder::addRain(EnemyKind kind, int side) {
    float wait = 0;
    // For fromAbove the starts step down from 550 to -50 and the flies slant down; for fromBelow
    // they step up from -550 to 50 and slant up. A group of seven at 0.2 spans 1.2, well within
    // the wait of 3 before the next.
    for (float offset : {550, 400, 250, 100, -50})
        addEnemeySync(kind, "AIStraight", offMiddle(side * offset), std::exchange(wait, 3), 7, 0.2f,
                      heading::left + side * 0.2f);
}

void WaveBuilder::addCloudFront(float delay) {
    // Front and rear together use each of the ten lanes beside the middle once, five strands
    // sinking and five climbing. Moving a strand to another lane leaves a hole and doubles up
    // elsewhere.
    addCloudStrand(delay, laneUp5, sinking);
    addCloudStrand(0, laneDown2, sinking);
    addCloudStrand(0.3f, laneUp2, climbing);
    addCloudStrand(0.3f, laneDown5, climbing);
}

void WaveBuilder::addCloudRear(float lastWait) {
    addCloudStrand(0, laneUp4, sinking);
    addCloudStrand(0, laneDown1, climbing);
    addCloudStrand(0.3f, laneUp1, sinking);
    addCloudStrand(0.3f, laneDown4, climbing);
    addCloudStrand(0.3f, laneUp3, sinking);
    addCloudStrand(lastWait, laneDown3, climbing);
}

void WaveBuilder::addCloudStrand(float delay, Vec2 position, float angle) {
    addFlySync(delay, position, 9, "AIStraight", 0.6f, angle);
}

void WaveBuilder::addFlyTriangles(Marks waitsAndOffsets) {
    for (auto [wait, offset] : waitsAndOffsets)
        addFlyTriangleStrongForward(wait, offMiddle(offset));
}

// Also used by a swarm wave among the jungle waves, so a change to lanes, count or behaviour shows
// there too.
void WaveBuilder::addFlyPincer(float delay) {
    addFlySyncDense(delay, laneUp5, 7, "AISwoopToMiddle");
    addFlySyncDense(0, laneDown5, 7, "AISwoopToMiddle");
}

} // namespace torvane
