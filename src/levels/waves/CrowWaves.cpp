/*
 * Builds the crow waves: arrowheads, straight lines, swoops from the top and bottom edges, and
 * swoops laid around a bigger enemy. Most waves are a table or a short list of starts fed to one
 * adder, with the first wait set apart from the steady gap that follows. The helpers at the end
 * hold the phrases that several waves repeat, so a change there reaches each wave that calls them.
 * Methods that do not call updateCurrentSubwave, directly or through another wave, carry on in
 * whatever subwave is current.
 */
#include "levels/WaveBuilder.h"

#include <cmath>
#include <utility>

namespace torvane {

// Arrowheads

void WaveBuilder::addWaveCrowArrow(float delay) {
    updateCurrentSubwave(delay);
    // The first row waits 0 because delay has already gone to updateCurrentSubwave; each later
    // wait counts from the arrowhead before it.
    for (auto [wait, tip] : Rows{{0, spawnHalfHigh},
                                 {3.5f, spawnHigh},
                                 {3.5f, spawnMiddle},
                                 {3, spawnHigh},
                                 {2.5f, spawnHalfLow},
                                 {4, spawnHalfHigh},
                                 {2.5f, spawnMiddle},
                                 {2.5f, spawnHalfHigh},
                                 {2.5f, spawnHigh},
                                 {2.5f, spawnMiddle}})
        addCrowWeakTriangle(wait, tip, 2, 150, 200 * heightScale);
}

void WaveBuilder::addWaveCrowArrowLarge(float delay) {
    updateCurrentSubwave(delay);
    for (auto [wait, tip] : Rows{{0, spawnHalfHigh}, {5, spawnMiddle}, {5, spawnHalfLow}})
        addCrowWeakTriangle(wait, tip, 4, 150, 300 * heightScale);
}

void WaveBuilder::addWaveCrowArrow2(float delay) {
    updateCurrentSubwave(delay);
    for (auto [wait, tip] :
         Rows{{0, spawnHalfHigh}, {2, spawnHalfLow}, {1, spawnMiddle}, {2, spawnHigh}, {1.5f, spawnLow}})
        addCrowTrio(wait, tip);
}

void WaveBuilder::addWaveCrowArrowMany(float delay) {
    updateCurrentSubwave(delay);
    float wait = 0;
    // Maps 0 to 10 onto heights 0.2 to 0.8, which keeps the tips off the edges: 0 gives 0.2, 4
    // gives 0.44 and 9 gives 0.74. The product with 0.6f comes first, so the division by 10 keeps
    // its fraction. The 18 arrowheads have 17 gaps of 1.5, or 25.5 in waits.
    for (int tenths : {0, 8, 4, 2, 7, 3, 9, 1, 9, 7, 3, 5, 0, 0, 8, 4, 2, 7})
        addCrowTrio(std::exchange(wait, 1.5f), atHeight(0.2f + 0.6f * tenths / 10));
}

// Lines

void WaveBuilder::addWaveCrowTrain(float delay) {
    updateCurrentSubwave(delay);
    for (auto [wait, from] :
         Rows{{0, spawnMiddle}, {4.5f, spawnHalfHigh}, {3.5f, spawnHigh}, {4, spawnHalfLow}, {4, spawnMiddle}})
        addCrowWeakInLine(wait, from, 4, "AIStraight", 0.4f);
}

void WaveBuilder::addWaveCrowTrain2(float delay) {
    updateCurrentSubwave(delay);
    float wait = 0;
    for (Vec2 from : {spawnMiddle, spawnHalfHigh, spawnHigh, spawnLow, spawnHalfLow, spawnMiddle})
        addCrowWeakInLine(std::exchange(wait, 3), from, 6, "AIStraight", 0.4f);
}

void WaveBuilder::addCrowWeakLineWaves(float delay, int count, std::string_view aiName, float interval) {
    // No subwave is opened here, so delay sits in the first row. The two waits of 0.5 make near
    // pairs, an upper line closely followed by a lower one; the caller's count, behaviour and
    // interval hold for all twelve lines.
    for (auto [wait, from] : Rows{{delay, laneMiddle},
                                  {3, laneDown2},
                                  {3, laneUp4},
                                  {3.5f, laneUp5},
                                  {0.5f, laneDown3},
                                  {3.5f, laneUp3},
                                  {3, laneDown1},
                                  {3, laneUp4},
                                  {3, laneDown3},
                                  {3.5f, laneUp3},
                                  {0.5f, laneDown4},
                                  {3.5f, laneMiddle}})
        addCrowWeakInLine(wait, from, count, aiName, interval);
}

void WaveBuilder::addConvergingCrowLines(float delay) {
    struct Line {
        float angle;
        int count;
    };
    // They open by about a degree each, and all head for the middle of the left edge.
    constexpr Line lines[] = {{heading::left, 4}, {3.1066861f, 4}, {3.1939526f, 4}, {3.0717795f, 5},
                              {3.2288592f, 5},    {3.0368729f, 6}, {3.2637861f, 6}, {3.0019662f, 7},
                              {3.2986722f, 7},    {2.9670596f, 8}, {3.3336215f, 8}};
    for (auto [angle, count] : lines) {
        // Places the start so that the slanted path meets the middle height at x = 0. With
        // heading::left at pi, 3.1066861 is 0.0349 less, about two degrees; its tangent is nearly
        // the same, so the line starts at a y about 0.035 * spawnX smaller than the middle's.
        // Angle and start belong together: changing one alone makes the line miss the meeting
        // point.
        const Vec2 from{spawnX, spawnMiddle.y + spawnX * std::tan(angle - heading::left)};
        // The first line takes delay and the ten after it wait 2 each, so the last starts 20 after
        // the first while the counts grow from 4 to 8.
        addCrowInLine(std::exchange(delay, 2), from, count, "AIStraightSpeed8", angle, 0.18f);
    }
}

void WaveBuilder::addBunchOfCrowLines(float delay) {
    // Fixes behaviour, heading and spacing, so the script below varies just wait, lane and count.
    // A wait of 0 sends a line off with the one above it, which is how the mirrored lanes form
    // pairs; the waits after delay add up to 13.
    const auto line = [this](float wait, Vec2 from, int count) {
        addCrowInLine(wait, from, count, "AIStraightSpeed5", heading::left, 0.35f);
    };
    line(delay, laneMiddle, 4);
    line(1.75f, laneUp1, 4);
    line(0, laneDown1, 4);
    line(1.75f, laneUp3, 5);
    line(0, laneDown3, 5);
    line(1.75f, laneMiddle, 4);
    line(1, laneUp1, 4);
    line(0, laneDown1, 4);
    line(1.75f, laneUp3, 4);
    line(1.25f, laneUp2, 5);
    line(1.25f, laneDown1, 6);
    line(1.25f, laneDown2, 5);
    line(1.25f, laneDown3, 4);
}

// Swoops

void WaveBuilder::addWaveCrowWeakSwoop(float delay) {
    updateCurrentSubwave(delay);
    float wait = 0;
    for (Vec2 from : {spawnBottomEdge, spawnTopEdge, spawnBottomEdge, spawnTopEdge})
        addSwoopingCrowWeak(std::exchange(wait, 3.5f), from, "AISwoopToMiddle", 4);
}

void WaveBuilder::addWaveCrowSwoop(float delay) {
    updateCurrentSubwave(delay);
    addSwoopsToMiddle(0, 3.5f, {5, 5});
}

void WaveBuilder::addWaveCrowSwoopEdge(float delay) {
    updateCurrentSubwave(delay);
    addSwoopUp(0, 8);
    addSwoopDown(5, 8);
    addSwoopUp(5, 8);
    addSwoopDown(5, 8);
}

void WaveBuilder::addWaveCrowSwoopAndCrowInLine(float delay) {
    // The gap is the wait of the upper swoop after the lower one: pincer(0, 3) staggers the two,
    // while pincer(5, 0) releases both together after a wait of 5.
    const auto pincer = [this](float wait, float gap) {
        addSwoopingCrow(wait, spawnBottomEdge, "AISwoopToMiddleDown", 7);
        addSwoopingCrow(gap, spawnTopEdge, "AISwoopToMiddleUp", 7);
    };
    updateCurrentSubwave(delay);
    pincer(0, 3);
    addCrowLine(3, spawnMiddle, 7);
    pincer(5, 0);
    pincer(5, 0);
    addCrowLine(0, spawnMiddle, 7);
}

// Crows around a bigger enemy

void WaveBuilder::addWaveCrowFewAndAimingCock(float delay) {
    updateCurrentSubwave(delay);
    addSwoopsToMiddle(0, 3.5f, {4});
    // Waits 0, so the cock arrives with the second swoop of four, the one from the top edge.
    addAimingCock(0, 1);
    addSwoopsToMiddle(3.5f, 3.5f, {5});
}

void WaveBuilder::addWaveCrowAndAimingCock(float delay) {
    // The shorter wave opens the subwave and spends delay, so this one just appends to it. Calling
    // updateCurrentSubwave here as well would apply delay twice, and an edit to the shorter wave
    // changes this one too.
    addWaveCrowFewAndAimingCock(delay);
    addSwoopsToMiddle(3.5f, 3.5f, {6, 7});
}

void WaveBuilder::addWaveCrowAndAimingCock2(float delay) {
    updateCurrentSubwave(delay);
    addSwoopsToMiddle(0, 2.5f, {4});
    addAimingCock(0, 1);
    addSwoopsToMiddle(2.5f, 2.5f, {5, 6, 7, 6, 7});
}

void WaveBuilder::addWaveCrowAndAimingCockAndSwarm(float delay) {
    updateCurrentSubwave(delay);
    addSwarmHomingAggresive(0, laneUp4);
    addSwoopsToMiddle(0, 3, {4});
    addAimingCock(0, 3);
    addSwoopsToMiddle(2.5f, 2.5f, {5, 6});
    addSwarmHomingAggresive(0, laneDown4);
    addSwoopsToMiddle(2.5f, 2.5f, {7, 7, 7});
}

void WaveBuilder::addWaveCrowAndShooterCrowAndAimingCockBoss(float delay) {
    updateCurrentSubwave(delay);
    addSwoopsToMiddle(0, 4.5f, {4});
    addAimingCockBoss(0, 1);
    addSwoopsToMiddle(4.5f, 4.5f, {5});
    addSwoopUp(4.5f, 6);
    addSwoopDown(4.5f, 6);
    // The 15 applies to the first swoop alone; the three after it come 3 apart.
    addSwoopsToMiddle(15, 3, {4, 5});
    addSwoopUp(3, 6);
    addSwoopDown(3, 6);
}

void WaveBuilder::addWaveBangingPig(float delay) {
    updateCurrentSubwave(delay);
    addBangingPig(0, spawnMiddle);
}

void WaveBuilder::addWaveBangingPigAndCrow(float delay) {
    addWaveBangingPig(delay);
    // The third argument is left out here, so the gap between the two arcs comes from the default
    // in the class declaration.
    addCrowArcs(0.5f, 8);
    addCrowArcs(6, 8);
}

// Phrases that the waves share

void WaveBuilder::addCrowTrio(float delay, Vec2 tip) {
    addCrowTriangle(delay, tip, 2, 150, 200 * heightScale);
}

void WaveBuilder::addCrowLine(float delay, Vec2 position, int count) {
    addCrowInLine(delay, position, count, "AIStraight", heading::left, 0.4f);
}

void WaveBuilder::addSwoopUp(float delay, int count) {
    addSwoopingCrow(delay, spawnBottomEdge, "AISwoopToTop", count);
}

void WaveBuilder::addSwoopDown(float delay, int count) {
    addSwoopingCrow(delay, spawnTopEdge, "AISwoopToBottom", count);
}

void WaveBuilder::addSwoopsToMiddle(float delay, float gap, std::initializer_list<int> counts) {
    // One count gives two swoops, bottom edge first. The exchange runs across both loops, so delay
    // is used once and gap from then on: (15, 3, {4, 5}) gives waits 15, 3, 3, 3 with 4, 4, 5 and
    // 5 crows. An empty list adds nothing and drops the delay.
    for (int count : counts) {
        for (Vec2 from : {spawnBottomEdge, spawnTopEdge})
            addSwoopingCrow(std::exchange(delay, gap), from, "AISwoopToMiddle", count);
    }
}

void WaveBuilder::addCrowArcs(float delay, int count, float gap) {
    addSwoopingCrow(delay, spawnMiddle, "AIArcTop", count);
    addSwoopingCrow(gap, spawnMiddle, "AIArcButtom", count);
}

} // namespace torvane
