/*
 * Scripts levels 61 to 80, leaning on weighted random waves where the other zones use fixed
 * formations. A random wave takes three numbers and a Weights value, which comes from only() for a
 * single kind, from mixOf() for several, or from everyKind() for the broad mix of levels 77 to 79.
 * Between them stand placed enemies: rocket launchers and fish at named heights, whales and snakes
 * at offsets that are often mirrored by sign. As in the other zones, the order of the calls is the
 * order of the script.
 */
#include "levels/LevelScript.h"

namespace torvane {
namespace {

using namespace sea;

// The weights add up to 23, so snakes hold the largest part with 4 of 23, and divers, aligators
// and mines the smallest with 1 of 23 each. Adding a kind or raising a weight raises that total
// and so shrinks the part of all the others. Three levels share this table, and a change shows in
// each of them.
Weights everyKind() {
    return mixOf({{weakFish, 3},
                  {farJellyfish, 2},
                  {divers, 1},
                  {fish, 3},
                  {snakes, 4},
                  {aligators, 1},
                  {nearJellyfish, 2},
                  {squids, 2},
                  {mines, 1},
                  {puffers, 2},
                  {fastFish, 2}});
}

} // namespace

void LevelScript::level61() {
    addWaveFishWeakFlagWave(0.5f);
    addWaveEnemyRandom(0.25f, 10, 0.7f, only(farJellyfish));
    addWaveEnemyRandom(0.5f, 20, 1.2f, only(weakFish));
    addWaveEnemyRandom(0.5f, 4.1f, 1, only(divers));
    // Weights count relative to each other: 2 and 1 give weakFish two thirds of the total and
    // farJellyfish one third. Writing 4 and 2 would keep the same proportions.
    addWaveEnemyRandom(3.5f, 30, 1, mixOf({{weakFish, 2}, {farJellyfish, 1}}));
    addWaveEnemyRandom(0.5f, 4.1f, 1, only(divers));
    addWaveFishWeakFlagWave2(4.5f);
    win(9);
}

void LevelScript::level62() {
    addWaveFishStr(2, spawnMiddle);
    addWaveEnemyRandom(0.25f, 4, 1, only(snakes));
    addWaveEnemyRandom(5, 20, 1.2f, only(fish));
    // One launcher in the middle, then a pair at the two half heights. The second of the pair
    // passes 0 where the first passes 4, so only the first sets the pair apart from what precedes
    // it.
    addRocketLauncherHomingSea(1, spawnMiddle);
    addRocketLauncherHomingSea(4, spawnHalfHigh);
    addRocketLauncherHomingSea(0, spawnHalfLow);
    addWaveEnemyRandom(1, 2, 1, only(snakes));
    addWaveEnemyRandom(4.5f, 15, 1.3f, only(weakFish));
    addWaveFishStrAndAligator(4);
    addWaveEnemyRandom(2, 3, 1, only(snakes));
    win(12);
}

void LevelScript::level63() {
    addWaveFishFlagWave(0.5f);
    addWaveEnemyRandom(0.25f, 15, 1, mixOf({{farJellyfish, 3}, {divers, 1}}));
    addWaveFishWeakFlagWave2(4.5f);
    addWaveEnemyRandom(0.25f, 3, 2, only(snakes));
    addWaveEnemyRandom(0.25f, 20, 1, mixOf({{weakFish, 5}, {fish, 1}}));
    win(9);
}

void LevelScript::level64() {
    addWaveEnemyRandom(0.5f, 20, 1.2f, mixOf({{weakFish, 1}, {fish, 1}}));
    addWaveEnemyRandom(0.5f, 3, 1, only(squids));
    addWaveJellyfishAndAligator(0);
    addWaveFishFlagWave2(4.5f);
    addWaveEnemyRandom(0, 2, 1, only(divers));
    addWaveEnemyRandom(1.5f, 6, 2, mixOf({{divers, 1}, {squids, 1}}));
    // Three launchers as one group: the first has the 1, and the two outer ones follow with 0. If
    // the first is removed, its number has to move to the next one to keep the spacing.
    addRocketLauncherHomingSea(1, spawnMiddle);
    addRocketLauncherHomingSea(0, spawnHigh);
    addRocketLauncherHomingSea(0, spawnLow);
    addWaveEnemyRandom(1.5f, 10, 1.5f, only(weakFish));
    addWaveEnemyRandom(1.5f, 30, 1.5f, mixOf({{farJellyfish, 2}, {fish, 1}, {squids, 1}}));
    addWaveEnemyRandom(1.5f, 5, 2, only(weakFish));
    win(9);
}

void LevelScript::level65() {
    // The two snakes mirror each other about the middle, at 300 and -300, and share the closing
    // 25. Change both offsets together to keep the symmetry.
    addEnemeyInQueue(EnemyKind::e_seaSnake, "AISinEase", offMiddle(300), 0.1f, 25);
    addEnemeyInQueue(EnemyKind::e_seaSnake, "AISinEase", offMiddle(-300), 2.5f, 25);
    addWaveEnemyRandom(0, 2, 2, only(snakes));
    addWaveFishStr(3, spawnMiddle);
    addWaveEnemyRandom(2, 5, 4, only(mines));
    addWaveEnemyRandom(1, 4, 1.4f, only(divers));
    addWaveEnemyRandom(6, 10, 1, only(weakFish));
    addWaveJellyfishAndAligator(0);
    addWaveEnemyRandom(6, 5, 4, only(mines));
    addWaveFishFlagWave2(5.5f);
    win(9);
}

void LevelScript::level66() {
    // The launchers widen step by step: the middle, then the half heights, and after the squids
    // the full high and low positions. The later group of three takes the middle, high and low at
    // once, all with 0.
    addRocketLauncherHomingSea(0.1f, spawnMiddle);
    addRocketLauncherHomingSea(4, spawnHalfHigh);
    addRocketLauncherHomingSea(0, spawnHalfLow);
    addWaveEnemyRandom(0.5f, 5, 1.5f, only(squids));
    addRocketLauncherHomingSea(0, spawnHigh);
    addRocketLauncherHomingSea(0, spawnLow);
    addWaveEnemyRandom(0.25f, 3, 1.5f, only(divers));
    addWaveEnemyRandom(1, 5, 2, only(weakFish));
    addWaveEnemyRandom(1, 5, 1, only(puffers));
    addWaveEnemyRandom(0, 2, 1, only(snakes));
    addWaveEnemyRandom(2, 5, 4, only(mines));
    addWaveEnemyRandom(0.25f, 4, 2, only(nearJellyfish));
    addWaveEnemyRandom(1, 10, 1, only(puffers));
    addWaveFishFlagWave2(2.5f);
    addRocketLauncherHomingSea(0, spawnMiddle);
    addRocketLauncherHomingSea(0, spawnHigh);
    addRocketLauncherHomingSea(0, spawnLow);
    addWaveEnemyRandom(1, 16, 1.5f, mixOf({{squids, 1}, {mines, 1}, {puffers, 1}}));
    addWaveEnemyRandom(1, 15, 2, mixOf({{weakFish, 1}, {fish, 1}}));
    win(9);
}

void LevelScript::level67() {
    addWaveFishFlagWave(0.5f);
    addWaveEnemyRandom(0.5f, 20, 1.4f, mixOf({{farJellyfish, 2}, {snakes, 1}, {squids, 2}}));
    addWaveEnemyRandom(0.5f, 20, 1.4f, mixOf({{weakFish, 4}, {divers, 1}, {puffers, 1}}));
    win(10);
}

// The aligator and snake parts are small on purpose of the weights: with 1, 1 and 5, nearJellyfish
// holds five sevenths of the total.
void LevelScript::level68() {
    addWaveEnemyRandom(0.1f, 4, 2, only(divers));
    addWaveEnemyRandom(2.1f, 20, 3, mixOf({{snakes, 1}, {aligators, 1}, {nearJellyfish, 5}}));
    addWaveFishStr(3, spawnHalfHigh);
    addWaveEnemyRandom(2.1f, 20, 2, mixOf({{squids, 1}, {puffers, 1}}));
    win(10);
}

void LevelScript::level69() {
    addWaveEnemyRandom(1.1f, 15, 3, mixOf({{weakFish, 1}, {fish, 1}}));
    // The launchers come in high and low pairs, the second of each with 0. The same pair returns
    // after the swarm, where 4.5 replaces 0.5.
    addRocketLauncherHomingSea(0.5f, spawnHigh);
    addRocketLauncherHomingSea(0, spawnLow);
    addfishSwarm(8, spawnMiddle, 6);
    addRocketLauncherHomingSea(4.5f, spawnHigh);
    addRocketLauncherHomingSea(0, spawnLow);
    addWaveEnemyRandom(4, 5, 3, mixOf({{weakFish, 1}, {fish, 1}}));
    addWaveEnemyRandom(0, 1, 3, only(squids));
    addfishSwarm(3, spawnMiddle, 6);
    addWaveEnemyRandom(0, 12, 2, mixOf({{divers, 2}, {squids, 4}}));
    addWaveFishWeakFlagWave2(0.5f);
    win(9);
}

void LevelScript::level70() {
    addWaveEnemyRandom(1.1f, 15, 2, mixOf({{farJellyfish, 2}, {nearJellyfish, 1}}));
    // The launchers go through high, middle and low twice. In the first round each has 3.25 and a
    // random wave stands between them; in the second they follow directly on one another with
    // 0.25, 1.25 and 1.25.
    addRocketLauncherHomingSea(3.25f, spawnHigh);
    addWaveEnemyRandom(0.1f, 1, 2, only(divers));
    addRocketLauncherHomingSea(3.25f, spawnMiddle);
    addWaveEnemyRandom(1, 15, 1, mixOf({{snakes, 1}, {mines, 3}}));
    addRocketLauncherHomingSea(3.25f, spawnLow);
    addWaveEnemyRandom(1, 15, 1, only(puffers));
    addRocketLauncherHomingSea(0.25f, spawnHigh);
    addRocketLauncherHomingSea(1.25f, spawnMiddle);
    addRocketLauncherHomingSea(1.25f, spawnLow);
    addWaveEnemyRandom(1, 15, 5, only(weakFish));
    win(9);
}

void LevelScript::level71() {
    addWaveEnemyRandom(1.1f, 11, 2, only(farJellyfish));
    // The whales take three offsets in turn, 200, -200 and 0, so the last one comes through the
    // middle after one on either side.
    addWhale(1, 200);
    addWaveEnemyRandom(12, 25, 2.5f, only(weakFish));
    addWhale(1, -200);
    addWaveEnemyRandom(2, 5, 2, mixOf({{snakes, 1}, {aligators, 1}}));
    addWhale(1, 0);
    addWaveEnemyRandom(1, 5, 2, mixOf({{snakes, 1}, {aligators, 1}}));
    win(9);
}

void LevelScript::level72() {
    addWaveFishFlagWave(0.5f);
    // The order of level71 is turned round: the middle comes first, then 100 and -100. The two
    // offset whales are each followed by an identical squid wave.
    addWhale(1, 0);
    addWaveEnemyRandom(6, 10, 2.5f, mixOf({{nearJellyfish, 2}, {puffers, 1}}));
    addWhale(1, 100);
    addWaveEnemyRandom(3, 5, 2, only(squids));
    addWhale(1, -100);
    addWaveEnemyRandom(3, 5, 2, only(squids));
    addfishSwarm(3, spawnMiddle, 5);
    addWaveEnemyRandom(2, 2, 2, only(divers));
    win(10);
}

void LevelScript::level73() {
    addWaveFishStr(2, spawnHalfHigh);
    addWaveFishStr(2, spawnHalfLow);
    addWaveFishFastStr(2, spawnHalfHigh);
    addWaveFishFastStr(2, spawnHalfLow);
    addWaveJellyfishAndAligator(2);
    addWaveEnemyRandom(1, 3, 3, only(divers));
    // The fast pair from above returns split up and in reverse order, low before high. The high
    // half passes 0, as does the squid wave between them.
    addWaveFishFastStr(2, spawnHalfLow);
    addWaveEnemyRandom(0, 2, 2, only(squids));
    addWaveFishFastStr(0, spawnHalfHigh);
    addWaveEnemyRandom(1, 10, 2, only(fish));
    win(9);
}

void LevelScript::level74() {
    addfishSwarm(0.2f, spawnMiddle, 6);
    addWaveEnemyRandom(5, 15, 1.2f, only(fastFish));
    // A whale on one offset goes with three launchers at a single height: 250 with spawnHalfLow,
    // and then -350 with spawnHigh. In both groups the first launcher has 0 and the other two 3.5
    // each, so a group keeps its rhythm when its whale's number is moved.
    addWhale(0, 250);
    addRocketLauncherHomingSea(0, spawnHalfLow);
    addRocketLauncherHomingSea(3.5f, spawnHalfLow);
    addRocketLauncherHomingSea(3.5f, spawnHalfLow);
    addWhale(5.5f, -350);
    addRocketLauncherHomingSea(0, spawnHigh);
    addRocketLauncherHomingSea(3.5f, spawnHigh);
    addRocketLauncherHomingSea(3.5f, spawnHigh);
    addWaveFishFlagWave(5.5f);
    addfishSwarm(5, spawnMiddle, 5);
    addWaveEnemyRandom(2, 12, 1.5f, only(mines));
    addWaveEnemyRandom(1, 12, 1.5f, only(fastFish));
    addfishSwarm(2.2f, spawnMiddle, 7);
    // The same three numbers as the fastFish wave two calls earlier, but the mix holds only
    // `nothing`. It is a step of the list like the others, and the swarm before it and the whale
    // after it are spaced with it in place.
    addWaveEnemyRandom(1, 12, 1.5f, only(nothing));
    addWhale(3, 0);
    addWaveEnemyRandom(1, 20, 2.5f, only(weakFish));
    addWaveEnemyRandom(1, 3, 2, only(snakes));
    win(9);
}

void LevelScript::level75() {
    // Two mirrored rows, at 350 and -350, alike in all but the number after the offset: 1 for the
    // first and 0.2 for the second.
    addEnemeySync(EnemyKind::e_fishFast, "AIStraight", offMiddle(350), 1, 200, 0.7f);
    addEnemeySync(EnemyKind::e_fishFast, "AIStraight", offMiddle(-350), 0.2f, 200, 0.7f);
    addWhale(0.5f, -150);
    addWaveEnemyRandom(5, 15, 1.2f, mixOf({{weakFish, 1}, {fish, 1}, {squids, 1}}));
    addWaveEnemyRandom(2, 15, 1.5f, mixOf({{snakes, 1}, {puffers, 1}}));
    addfishSwarm(5, spawnMiddle, 7);
    addRocketLauncherHomingSea(0, spawnMiddle);
    addRocketLauncherHomingSea(3.5f, spawnMiddle);
    addRocketLauncherHomingSea(3.5f, spawnMiddle);
    addWaveEnemyRandom(2, 15, 1.5f, mixOf({{farJellyfish, 2}, {nearJellyfish, 1}}));
    addWaveFishStr(2, spawnHalfHigh);
    addWaveFishStr(1, spawnHalfLow);
    win(9);
}

void LevelScript::level76() {
    addWhale(0.5f, 150);
    addfishSwarm(2, spawnLow, 4);
    addWaveEnemyRandom(5, 5, 2.2f, only(weakFish));
    addWaveEnemyRandom(1, 4, 2, only(farJellyfish));
    addWaveEnemyRandom(1, 3, 2, only(divers));
    // The second swarm keeps to spawnLow like the first, with 5 as its last number instead of 4.
    addfishSwarm(3, spawnLow, 5);
    addWaveEnemyRandom(5, 5, 2, only(fish));
    addWaveEnemyRandom(1, 2, 2, only(snakes));
    addWaveEnemyRandom(1, 8, 2, mixOf({{squids, 1}, {puffers, 1}}));
    win(9);
}

// Levels 77, 78 and 79 are this one call with the third number raised by half a step each time: 3,
// 3.5 and 4. The 60 and the mix stay the same, so that number alone sets the three apart.
void LevelScript::level77() {
    addWaveEnemyRandom(0.5f, 60, 3, everyKind());
    win(10);
}

void LevelScript::level78() {
    addWaveEnemyRandom(0.5f, 60, 3.5f, everyKind());
    win(10);
}

void LevelScript::level79() {
    addWaveEnemyRandom(0.5f, 60, 4, everyKind());
    win(10);
}

// As with the other boss levels, the helper is the entire script. The helpers count from 0 in
// steps of twenty levels: level 20 uses 0, level 60 uses 2 and level 80 uses 3.
void LevelScript::level80() {
    addBossLevel3(4);
}

} // namespace torvane
