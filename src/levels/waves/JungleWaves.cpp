/*
 * Builds the jungle waves from hedgehogs, hives, mushrooms, monkeys, gorillas, dart men, shield
 * throwers and ricocheting swarms. A wave usually opens its subwave and then lists its enemies in
 * order of arrival, with a wait of 0 for those that come together. The methods without a subwave
 * call spend delay on their first enemy instead and continue the current one. Most scripts are
 * written out step by step, because the pauses between unlike enemies follow no common pattern;
 * the regular ones loop over a list of waits or starts.
 */
#include "levels/WaveBuilder.h"

#include <utility>

namespace torvane {
namespace {

// This is 0.8 of a view 2048 wide. The waves shift hives from here by -400 to +300, and the
// largest shift gives 1938.4, still inside that width.
constexpr float hiveX = 1638.4f; // Where a lone hive hangs: four fifths across the view.

} // namespace

// Hedgehogs

void WaveBuilder::addWaveHedghog(float delay) {
    updateCurrentSubwave(delay);
    addHedgehog(0, spawnMiddle);
    addHedgehog(4, spawnHigh);
    addHedgehog(0, spawnLow);
}

void WaveBuilder::addTopAndBottomHedgehogs(float delay) {
    // The first hedgehog takes delay and the three after it wait 1 each. No subwave is opened, so
    // the caller's delay must not be spent elsewhere as well.
    for (Vec2 from : {laneUp4, laneDown4, laneUp4, laneDown4})
        addHedgehog(std::exchange(delay, 1), from);
}

void WaveBuilder::addWaveHedghogAndOstrichStrong(float delay) {
    updateCurrentSubwave(delay);
    addHedgehog(0, spawnLow);
    addHedgehog(0, spawnHigh);
    addHedgehog(2, spawnMiddle);
    addRocketLauncherStrong(1.5f, spawnLow);
    addRocketLauncherStrong(0, spawnHigh);
    addRocketLauncherStrong(2, spawnMiddle);
}

void WaveBuilder::addWaveHedgehogAndAligator(float delay) {
    updateCurrentSubwave(delay);
    addHedgehog(0, spawnLow);
    addHedgehog(0, spawnHigh);
    addRocketLauncherHoming(2, spawnMiddle);
}

void WaveBuilder::addWaveHedghogAndFlyStrongOShape(float delay) {
    updateCurrentSubwave(delay);
    addFlyStrongSync(0, spawnMiddle, 15, "AIArcTop");
    addFlyStrongSync(0, spawnMiddle, 15, "AIArcButtom");
    addHedgehog(0, spawnMiddle);
    addHedgehog(1.5f, spawnMiddle);
    // Naming a behaviour replaces the default that the two calls above rely on. Both hedgehogs
    // share one moment, so keep their names alike if they are to move as a pair.
    addHedgehog(2, spawnHigh, "AIEnterWaitGoBack90");
    addHedgehog(0, spawnLow, "AIEnterWaitGoBack90");
}

// Hives

void WaveBuilder::addWaveHiveWild(float delay) {
    updateCurrentSubwave(delay);
    addHiveWild(0, overhead(hiveX), "AIDropWaitGoUp");
}

void WaveBuilder::addWaveHiveWildAndFlyerMech(float delay) {
    updateCurrentSubwave(delay);
    addFlyMechanical(0, spawnHigh);
    // The three hives hang at 1238.4, 1538.4 and 1838.4, evenly 300 apart, and drop from left to
    // right. Position and behaviour name go together: the left one uses the "UpUp" form and the
    // right one the "UpDown" form.
    addHiveWild(2, overhead(hiveX - 400), "AIDropWaitGoUpUp");
    addHiveWild(2, overhead(hiveX - 100), "AIDropWaitGoUp");
    addHiveWild(2, overhead(hiveX + 200), "AIDropWaitGoUpDown");
}

void WaveBuilder::addWaveHiveWildAndRicochetingSwarm(float delay) {
    updateCurrentSubwave(delay);
    addRicochetingSwarmLarge(0, spawnMiddle);
    // The same three places and behaviours as in the wave with the mechanical flyer, but dropped
    // from right to left, so a change to one set usually belongs in the other.
    addHiveWild(5, overhead(hiveX + 200), "AIDropWaitGoUpDown");
    addHiveWild(2, overhead(hiveX - 100), "AIDropWaitGoUp");
    addHiveWild(2, overhead(hiveX - 400), "AIDropWaitGoUpUp");
}

void WaveBuilder::addWaveHiveWildAndHedgehog(float delay) {
    // Opens the subwave, spends delay and drops the first hive. The hedgehog's wait of 1 counts
    // from that hive.
    addWaveHiveWild(delay);
    addHedgehog(1, spawnMiddle);
    addHedgehog(2, offMiddle(150));
    addHedgehog(0, offMiddle(-150));
    addHiveWild(1, overhead(hiveX + 300), "AIDropWaitGoUp");
}

void WaveBuilder::addFlyHedgehogAndHive(float delay) {
    addFlyStrongSync(delay, laneDown5, 15, "AISwoopTo20Height");
    addHiveWild(0, overhead(hiveX), "AIDropWaitGoUp");
    addFlyStrongSync(0, laneUp5, 15, "AISwoopTo80Height");
    addHiveWild(0, overhead(hiveX - 250), "AIDropWaitGoUp");
    addHedgehog(3, laneUp2);
    addHedgehog(0, laneDown2);
    // It waits 0 like the one before it, but starts 400 further right and so forms the rear point
    // of a triangle with the two in the lanes.
    addHedgehog(0, laneMiddle + Vec2{400, 0});
    // Written out as x and y because this hive starts 400 off dropBaseY.
    addHiveWild(4, {hiveX, dropBaseY + 400}, "AIDropWaitGoUp");
    addFlyStrongSync(4, laneDown5, 15, "AISwoopTo20Height");
    addHiveWild(0, {hiveX + 150, dropBaseY}, "AIDropWaitGoUp");
    addFlyStrongSync(0, laneUp5, 6, "AISwoopTo80Height");
}

// Mushrooms

void WaveBuilder::addSpreadMushrooms(float delay) {
    // The delay stands in the first row because no subwave is opened here. The other five waits
    // add up to 6.8, and no lane is used twice.
    for (auto [wait, from] : Rows{{delay, laneUp1},
                                  {1.5f, laneUp3},
                                  {1.1f, laneDown4},
                                  {1.3f, laneDown2},
                                  {1.8f, laneMiddle},
                                  {1.1f, laneUp4}})
        addMushroom(wait, from);
}

void WaveBuilder::addWaveMushroomMany(float delay) {
    updateCurrentSubwave(delay);
    // Three rounds of three mushrooms. The round's wait goes to the top one alone; giving it to
    // the other two as well would string the row out over 15 instead of 5.
    for (float wait : {0, 5, 5}) {
        addMushroom(wait, spawnHigh);
        addMushroom(0, spawnMiddle);
        addMushroom(0, spawnLow);
    }
}

void WaveBuilder::addWaveMushroomAndGorilla(float delay) {
    updateCurrentSubwave(delay);
    addMushroom(0, spawnLow);
    addMushroom(2, spawnLow);
    // Gorillas take a place in the steady beat of 2, so the mushrooms on either side of one are 4
    // apart.
    addGorilla(2, spawnHalfHigh);
    addMushroom(2, spawnLow);
    addMushroom(2, spawnLow);
    addMushroom(2, spawnLow);
    addGorilla(2, spawnHalfHigh);
    addMushroom(2, spawnLow);
}

void WaveBuilder::addWaveMushroomDownAndMonkeyAndHiveWild(float delay) {
    updateCurrentSubwave(delay);
    addMushroom(0, spawnLow);
    addMushroom(2, spawnHalfLow);
    addMushroom(2, spawnLow);
    // Monkeys sit halfway between two mushrooms: 1 before and 1 after keep the mushrooms on their
    // beat of 2. Counted from the first mushroom, the monkeys come at 5 and 11 and the hive at 14.
    // A change to one of these waits needs the opposite change in its neighbour.
    addMonkey(1, spawnHigh);
    addMushroom(1, spawnHalfLow);
    addMushroom(2, spawnLow);
    addMushroom(2, spawnHalfLow);
    addMonkey(1, laneUp1);
    addMushroom(1, spawnLow);
    addHiveWild(2, overhead(hiveX), "AIDropWaitGoUp");
    addMushroom(0, spawnLow);
}

// Monkeys and gorillas

void WaveBuilder::addWaveMonkey(float delay) {
    updateCurrentSubwave(delay);
    addMonkey(0, spawnHigh);
    addMonkey(3, spawnLow);
}

void WaveBuilder::addWaveMonkeyAndAimingCockAndMech(float delay) {
    updateCurrentSubwave(delay);
    addMonkey(0, spawnHigh);
    addMonkey(0, spawnLow);
    addAimingCock(5, 1);
    addFlyMechanical(3, laneDown5);
    addFlyMechanical(3, laneUp5);
}

void WaveBuilder::addWaveMonkeyAndFlyOShape(float delay) {
    updateCurrentSubwave(delay);
    addFlySync(0, spawnMiddle, 15, "AIArcTop", 0.6f);
    addFlySync(0, spawnMiddle, 15, "AIArcButtom", 0.6f);
    // Both arcs start from the same point at the same moment and part upwards and downwards; the
    // wait of 0 sends this monkey in with them.
    addMonkey(0, spawnMiddle);
    addMonkey(2, spawnHigh);
    addMonkey(2, spawnLow);
}

void WaveBuilder::addWaveGorillaAndSnakeLong(float delay) {
    updateCurrentSubwave(delay);
    addGorilla(0, spawnHalfHigh);
    addSnakeWeak(laneDown5, 3, "AISinHighAmpEase", 60);
    addGorilla(5, spawnHalfHigh);
    addGorilla(8, spawnHalfHigh);
}

// Dart men and shield throwers

void WaveBuilder::addWaveDartMan(float delay) {
    updateCurrentSubwave(delay);
    addDartManSync(0, spawnMiddle, 3, 4);
}

void WaveBuilder::addWaveDartManWild(float delay) {
    updateCurrentSubwave(delay);
    addDartManWildSync(0, spawnMiddle, 3, 3);
}

void WaveBuilder::addWaveShieldTrowingFlyerAndGorilla(float delay) {
    updateCurrentSubwave(delay);
    addShieldTrowingFlyer(0, spawnHalfLow);
    addGorilla(2, spawnHalfHigh);
    addGorilla(8, spawnHalfHigh);
}

void WaveBuilder::addWaveShieldTrowingFlyerAndFlyerMech(float delay) {
    updateCurrentSubwave(delay);
    // All three wait 0, so they arrive as one front and the mechanical flyer follows 2 later.
    for (Vec2 from : {spawnMiddle, spawnHigh, spawnLow})
        addShieldTrowingFlyer(0, from);
    addFlyMechanical(2, spawnHigh);
}

void WaveBuilder::addWaveShieldTrowingFlyerAndHedgehog(float delay) {
    updateCurrentSubwave(delay);
    addShieldTrowingFlyer(0, spawnHalfLow);
    // Each wait serves a pair, one hedgehog at the top and one at the bottom. Both numbers are
    // floats because the braced list needs a single element type.
    for (float wait : {2.0f, 1.2f}) {
        addHedgehog(wait, laneUp5);
        addHedgehog(0, laneDown5);
    }
}

// Shielded swarms

void WaveBuilder::addWaveRicochetingSwarm(float delay) {
    updateCurrentSubwave(delay);
    addRicochetingSwarmSmall(0, spawnMiddle);
    addRicochetingSwarmLarge(10, spawnMiddle);
}

void WaveBuilder::addWaveRicochetingSwarmSmallAndFly(float delay) {
    const auto flies = [this](float wait, Vec2 from) { addFlySync(wait, from, 5, "AISwoopToMiddle", 0.6f); };
    updateCurrentSubwave(delay);
    addRicochetingSwarmSmall(0, spawnHalfLow);
    flies(2, spawnBottomEdge);
    flies(4, spawnTopEdge);
    flies(4, spawnBottomEdge);
    // Waiting 0, the second swarm joins the third group of flies and leaves their rhythm alone.
    // Counted from the first swarm, the flies come at 2, 6, 10 and 14, and this swarm at 10.
    addRicochetingSwarmSmall(0, spawnHigh);
    flies(4, spawnTopEdge);
}

void WaveBuilder::addWaveRicochetingSwarmAndTrowingFlyerAndDartMan(float delay) {
    updateCurrentSubwave(delay);
    addRicochetingSwarmLarge(0, spawnMiddle);
    addShieldTrowingFlyer(2, spawnHigh);
    addShieldTrowingFlyer(0, spawnLow);
    addDartManSync(7, spawnHalfLow, 4, 3);
}

void WaveBuilder::addWaveRicochetingSwarmAndAimingCock2(float delay) {
    updateCurrentSubwave(delay);
    addRicochetingSwarmLarge(0, spawnMiddle);
    addAimingCock(3, 2);
    // The pincer comes from the fly waves and sends seven flies from both the top and the bottom
    // lane. The 15 and the 8 apply to the upper group, and the lower one follows at once.
    addFlyPincer(15);
    addFlyPincer(8);
}

void WaveBuilder::addWaveRicochetingSwarmAndHedghog(float delay) {
    updateCurrentSubwave(delay);
    addRicochetingSwarmLarge(0, spawnMiddle);
    addHedgehog(2, spawnMiddle);
    addHedgehog(2, spawnHigh);
    addHedgehog(0, spawnLow);
}

void WaveBuilder::addRicochetingSwarmAndHedgehog(float delay) {
    addRicochetingSwarmLarge(delay, spawnMiddle);
    // The two outer hedgehogs share a behaviour and a moment; the middle one comes 1 later with a
    // different one. The names are plain strings, so a typing slip in them still compiles.
    addHedgehog(5, laneUp2, "AIEnterWaitExit66");
    addHedgehog(0, laneDown2, "AIEnterWaitExit66");
    addHedgehog(1, laneMiddle, "AIEnterWaitExit85");
}

void WaveBuilder::addWaveRicochetingSwarmAndMonkey(float delay) {
    updateCurrentSubwave(delay);
    addRicochetingSwarmSmall(0, spawnMiddle);
    addMonkey(1, spawnHigh);
    addMonkey(0, spawnLow);
    addMonkey(3, spawnMiddle);
}

} // namespace torvane
