/*
 * Scripts long streams of single crows, broken up by swoops and, in the two stronger versions, by
 * swarms or shooter crows. The crows are written as lists of marks, which addLoneCrows turns into
 * one spawn apiece. The caller's delay travels in the first mark of the first list instead of
 * going through updateCurrentSubwave, so that mark has to stay in front.
 */
#include "levels/WaveBuilder.h"

namespace torvane {

using enum EnemyKind;

void WaveBuilder::addSingleCrowsWeak(float delay) {
    // Swoops of three alternate between up and down throughout, and separate the lists of lone
    // crows.
    addLoneCrows(e_crowWeak, {{delay, 3}});
    addSwoopUp(0, 3);
    addLoneCrows(e_crowWeak, {{1.2f, 0}, {1.2f, -1}, {1.2f, 1}, {0, -5}, {1, -4}, {1.1f, -5}});
    addSwoopDown(0, 3);
    addLoneCrows(e_crowWeak, {{1.2f, 2}, {0, -2}, {1.1f, 4}, {0, 1}, {0.9f, 5}, {0, 0}, {0.8f, 1}, {1, -4}});
    addSwoopUp(0, 3);
    addLoneCrows(e_crowWeak, {{1.1f, 3}, {0, -3}, {1.2f, 2}, {1.6f, 2}, {0, -5}});
    addLoneCrows(e_crowWeak, {{3, -2}, {1.2f, 5}, {0, -1}, {1.1f, 0}});
    addSwoopDown(0, 3);
    addLoneCrows(e_crowWeak, {{1.1f, 5}, {0, -4}, {0.9f, 3}, {0.9f, 1}, {0.9f, -2}, {0.9f, -2}, {0, -5}});
    addLoneCrows(e_crowWeak, {{1.3f, 1}, {0, 0}, {0, -1}});
    addSwoopUp(0, 3);
    addLoneCrows(e_crowWeak, {{0.9f, 3}, {0.9f, 4}, {1.1f, 5}, {0, 4}, {0, -3}, {1.6f, -2}, {0, -4}, {1.1f, 3}});
    addSwoopDown(0, 3);
}

void WaveBuilder::addSingleCrows2(float delay) {
    addLoneCrows(e_crow, {{delay, 3}, {1, 0}, {1, -1}, {1, 1}, {0, -5}, {0.8f, -4}, {0.9f, -5}});
    addSwoopUp(0, 5);
    addSwarmWeakJerk(2, spawnMiddle);
    // The wait of 6 leaves the swarm queued just before it some room; the 4.9 after the second
    // swarm does the same.
    addLoneCrows(e_crow, {{6, 2}, {0, -2}, {0.9f, 4}, {0, 1}, {0.7f, 5}, {0, 0}, {0.6f, 1}, {0.8f, -4}});
    addSwoopDown(0, 5);
    addLoneCrows(e_crow, {{0.9f, 3}, {0, -3}, {1, 2}, {1.5f, 2}, {0, -5}});
    addLoneCrows(e_crow, {{3, -2}, {1, 5}, {0, -1}, {0.9f, 0}});
    addSwoopUp(0, 5);
    addSwarmWeakJerk(2, spawnMiddle);
    addLoneCrows(e_crow, {{4.9f, 5}, {0, -4}, {1.7f, 3}, {1.7f, 1}, {0.7f, -2}, {0.7f, -2}, {0, -5}});
    addLoneCrows(e_crow, {{1, 1}, {0, 0}, {0, -1}});
    addSwoopDown(0, 5);
    addLoneCrows(e_crow, {{0.7f, 3}, {0.7f, 4}, {0.7f, 5}, {0, 4}, {0, -3}, {1.5f, -2}});
    addSwoopUp(0, 5);
    // The first mark waits 0 and so joins the swoop above, leaving one last crow 0.9 later.
    addLoneCrows(e_crow, {{0, -4}, {0.9f, 3}});
}

void WaveBuilder::addSingleCrows(float delay) {
    addLoneCrows(e_crow, {{delay, 3}, {1.2f, 1}, {0, -1}, {1, 1}, {0, -4}, {1.1f, -3}, {0, -5}});
    addSwoopDown(0, 4);
    addLoneCrows(e_crow, {{0.8f, 2}, {1, 3}, {0, 0}, {0.9f, -2}, {0.9f, -1}, {1.1f, 4}, {0, -1}, {0, -5}, {1.1f, 5}});
    addSwoopUp(0, 4);
    // This phrase has waits of its own, 3, 1.5, 0.5 and 1.5, so its last group starts 6.5 after
    // the swoop.
    addShooterCrowArcs(3, 3, 1.5f);
    addLoneCrows(e_crow, {{4.2f, 5}, {0, 3}, {3, 2}, {1, 0}, {1, 1}, {0, -3}, {0, -4}, {0.9f, 4}, {0, -4}});
    addSwoopDown(0, 4);
    addShooterCrowArcs(3, 3, 1.5f);
    addLoneCrows(e_crow, {{4.9f, 1}, {0.8f, -4}, {1, 2}, {0, 0}, {0.9f, 3}, {0, -1}});
    addSwoopUp(0, 4);
    addLoneCrows(e_crow, {{0.8f, -3}, {0.7f, -3}, {0.7f, 1}, {0, -5}, {0.9f, 5}, {0, 4}, {0, 0}});
    addSwoopDown(0, 4);
    addShooterCrowArcs(3, 3, 1.5f);
    addLoneCrows(e_crow, {{4.9f, 3}, {0, 2}, {0, -4}, {0.7f, -2}, {0.7f, -3}, {1.1f, 2}, {0, 0}, {0, -4}});
    addSwoopUp(0, 4);
}

// A mark is a wait followed by a lane number, and the wait comes before its crow. The marks {1.2f,
// 1}, {0, -5} send crows down lanes 1 and -5 at the same moment, 1.2 after the crow before them.
// Lanes count from the middle, with negative numbers on the other side.
void WaveBuilder::addLoneCrows(EnemyKind kind, Marks waitsAndLanes) {
    for (auto [wait, number] : waitsAndLanes)
        addEnemey(kind, "AIStraightSpeed5", lane(number), wait);
}

} // namespace torvane
