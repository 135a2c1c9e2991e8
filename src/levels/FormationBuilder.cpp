/*
 * Turns named formations into calls to a few shared add functions, choosing the kind, the AI name,
 * the timing and the spacing, so that a level gives little more than a delay and a place. Most
 * methods make a single call; arrowheads, flags, pairs and escorts are put together by the shared
 * shapes at the end. A delay counts from the step before, so in a formation of several calls the
 * first carries the caller's delay and the later ones only the wait within the shape. That makes
 * the order of the calls part of the shape.
 */
#include "levels/FormationBuilder.h"

namespace torvane {
namespace {

using enum EnemyKind;

// Seconds between the members of a train.
constexpr float swoopInterval = 0.4f;
constexpr float fastLineInterval = 0.2f;
constexpr float shooterInterval = 1;
constexpr float verticalShooterInterval = 0.7f;
constexpr float verticalShooterSyncInterval = 1.5f;
constexpr float mineInterval = 3;
constexpr float flyInterval = 0.6f;
constexpr float denseFlyInterval = 0.3f;
// Not for trains: the wait between the ranks of a flag or triangle, passed as a delay.
constexpr float rankInterval = 0.3f;

constexpr int fastLauncherCount = 4;
// Spacings are multiplied by heightScale where they are used: at a scale of 1.5 the launchers
// stand 180 apart.
constexpr float fastLauncherSpacing = 120;
constexpr float aimingCockSpacing = 400;

constexpr float homingSeconds = 20;
constexpr float usualTargetRadius = FormationBuilder::usualTargetRadius;
// The swarm around a visible leader, looser than homingSwarm: 6 by 6 at a spacing of 100 instead
// of 80.
constexpr SwarmShape escortSwarm{6, 6, 100, homingSeconds, usualTargetRadius};
constexpr float escortLift = 100;

// No homing time, as these swarms fly by with a straight AI.
constexpr SwarmShape passingSwarm(int columns, int rows) {
    return {columns, rows, 80, 0, usualTargetRadius};
}

constexpr SwarmShape homingSwarm(float targetRadius) {
    return {6, 6, 80, homingSeconds, targetRadius};
}

// One number for both columns and rows, so a side of 4 makes 16 members.
constexpr SwarmShape squareSwarm(int side, float spacing) {
    return {side, side, spacing, homingSeconds, usualTargetRadius};
}

constexpr SwarmShape ricochetingSwarm(int side) {
    return squareSwarm(side, 240);
}

} // namespace

// Crows

void FormationBuilder::addSwoopingCrow(float delay, Vec2 position, std::string_view aiName, int count) {
    // The delay comes first in this method but after the position in the shared call, next to
    // other numbers that would convert silently if swapped.
    addEnemeySync(e_crow, aiName, position, delay, count, swoopInterval);
}

void FormationBuilder::addSwoopingCrowWeak(float delay, Vec2 position, std::string_view aiName, int count) {
    addEnemeySync(e_crowWeak, aiName, position, delay, count, swoopInterval);
}

void FormationBuilder::addCrowInLine(float delay, Vec2 position, int count, std::string_view aiName, float angle,
                                     float interval) {
    addEnemeySync(e_crow, aiName, position, delay, count, interval, angle);
}

void FormationBuilder::addCrowWeakInLine(float delay, Vec2 position, int count, std::string_view aiName,
                                         float interval) {
    addEnemeySync(e_crowWeak, aiName, position, delay, count, interval);
}

void FormationBuilder::addCrowInLineFast(float delay, Vec2 position, int count) {
    addEnemeySync(e_crow, "AIStraightFast", position, delay, count, fastLineInterval);
}

void FormationBuilder::addCrowTriangle(float delay, Vec2 tip, int ranks, float rankStep, float height) {
    addArrowhead(e_crow, delay, tip, ranks, rankStep, height);
}

void FormationBuilder::addCrowWeakTriangle(float delay, Vec2 tip, int ranks, float rankStep, float height) {
    addArrowhead(e_crowWeak, delay, tip, ranks, rankStep, height);
}

void FormationBuilder::addShooterCrow(float delay, Vec2 position, std::string_view aiName, int count, float angle) {
    addEnemey(e_shooterCrow, aiName, position, delay, count, shooterInterval, angle);
}

void FormationBuilder::addShooterCrowSync(float delay, Vec2 position, std::string_view aiName, int count, float angle) {
    addEnemeySync(e_shooterCrow, aiName, position, delay, count, shooterInterval, angle);
}

void FormationBuilder::addCrowVerticalUp(float delay, Vec2 position, std::string_view aiName, int count) {
    addEnemey(e_upShooterCrow, aiName, position, delay, count, verticalShooterInterval);
}

void FormationBuilder::addCrowVerticalDown(float delay, Vec2 position, std::string_view aiName, int count) {
    addEnemey(e_downShooterCrow, aiName, position, delay, count, verticalShooterInterval);
}

// Not just addCrowVerticalUp in sync: the interval is longer too, so three birds are spread over 3
// seconds instead of 1.4.
void FormationBuilder::addCrowVerticalUpSync(float delay, Vec2 position, std::string_view aiName, int count) {
    addEnemeySync(e_upShooterCrow, aiName, position, delay, count, verticalShooterSyncInterval);
}

void FormationBuilder::addCrowVerticalDownSync(float delay, Vec2 position, std::string_view aiName, int count) {
    addEnemeySync(e_downShooterCrow, aiName, position, delay, count, verticalShooterSyncInterval);
}

void FormationBuilder::addWhirlingBirdQueue(float delay, Vec2 position, std::string_view aiName, int count) {
    addEnemeySync(e_wirlingBird, aiName, position, delay, count, swoopInterval);
}

// Swarms

void FormationBuilder::addSwarmWeak(float delay, Vec2 position) {
    addEnemeyInSwarm(e_swarmWeak, "AIStraight", position, delay, passingSwarm(5, 5));
}

void FormationBuilder::addSwarmVeryWeak(float delay, Vec2 position) {
    addEnemeyInSwarm(e_swarmVeryWeak, "AIStraight", position, delay, passingSwarm(6, 5));
}

void FormationBuilder::addSwarmVeryWeakMany(float delay, Vec2 position) {
    // 49 birds against the 30 of addSwarmVeryWeak, at the same spacing.
    addEnemeyInSwarm(e_swarmVeryWeak, "AIStraight", position, delay, passingSwarm(7, 7));
}

void FormationBuilder::addSwarmHoming(float delay, Vec2 position, float targetRadius) {
    addEnemeyInSwarm(e_swarm, "AIHoming", position, delay, homingSwarm(targetRadius));
}

void FormationBuilder::addSwarmHomingAggresive(float delay, Vec2 position, float targetRadius) {
    addEnemeyInSwarm(e_swarmAggresive, "AIHoming", position, delay, homingSwarm(targetRadius));
}

void FormationBuilder::addSwarmWeakJerk(float delay, Vec2 position) {
    // The swarm is added with a delay of 0 and the caller's delay goes into the leader's order, so
    // that it is not counted twice. The leader is an e_dummy, which ArrivalLister marks as
    // invisible and the coin count leaves out.
    addEnemeyInSwarmWithTarget(e_swarmJerk, "AIStraight", position, 0, homingSwarm(usualTargetRadius), {},
                               {e_dummy, "AIAggro", position, delay});
}

// A negative x offset keeps the swarm's target to the left of the pig by `distance`, and the lift
// puts it higher.
void FormationBuilder::addSwarmHomingTargetPig(float delay, Vec2 position, float distance) {
    addEscorted(e_bangingPig, delay, position, raised({-distance, 0}, escortLift));
}

// No lift here, unlike the other two escorts: the target stays level with the cock.
void FormationBuilder::addSwarmHomingTargetAimingCock(float delay, Vec2 position, float distance) {
    addEscorted(e_aimingCock, delay, position, {-distance, 0});
}

void FormationBuilder::addSwarmHomingTargetLauncherHomming(float delay, Vec2 position, float distance) {
    addEscorted(e_aligator, delay, position, raised({-distance, 0}, escortLift));
}

// Launchers

void FormationBuilder::addRocketLauncher(float delay, Vec2 position) {
    addEnemey(e_ostrichAiming, "AI", position, delay);
}

void FormationBuilder::addRocketLauncherStrong(float delay, Vec2 position) {
    addEnemey(e_ostrichStrong, "AI", position, delay);
}

void FormationBuilder::addRocketLauncherHoming(float delay, Vec2 position) {
    addEnemey(e_aligator, "AI", position, delay);
}

void FormationBuilder::addRocketLauncherFastColumn(float delay, Vec2 position) {
    // Four launchers at fixed distances; this spacing is scaled here, while
    // addRocketLauncherColumn passes the caller's spacing on as it is.
    addEnemeyInColumn(e_ostrichFast, "AI", position, delay, fastLauncherCount, fastLauncherSpacing * heightScale);
}

void FormationBuilder::addRocketLauncherFastColumnLong(float delay, Vec2 position) {
    addEnemeyInColumn(e_ostrichFast, "AILong", position, delay, fastLauncherCount, fastLauncherSpacing * heightScale);
}

void FormationBuilder::addRocketLauncherColumn(float delay, int count, float spacing) {
    addEnemeyInColumn(e_ostrichAiming, "AI", spawnMiddle, delay, count, spacing);
}

void FormationBuilder::addRocketLauncherInArc(float delay, Vec2 centre, float radius, int count, float arcDegrees) {
    // The launchers spread evenly about 0 degrees: three over an arc of 90 stand at -45, 0 and 45.
    // With a count of 0 nothing is added, and the delay is not spent either.
    for (int i = 0; i < count; ++i) {
        // A lone launcher stands in the middle of its arc.
        const float degrees = count > 1 ? arcDegrees / (count - 1) * i - arcDegrees / 2 : 0;
        const Vec2 position = centre + Vec2::fromAngle(toRadians(degrees)) * radius;
        // Only the first launcher waits; the rest follow with 0, so the whole arc enters at once.
        addEnemey(e_ostrichAiming, "AIEnterWaitExit", position, i == 0 ? delay : 0);
    }
}

// Cocks, pigs, cows and mines

void FormationBuilder::addAimingCock(float delay, int count) {
    addEnemeyInColumn(e_aimingCock, "AI", spawnMiddle, delay, count, aimingCockSpacing * heightScale);
}

void FormationBuilder::addAimingCockBoss(float delay, int count) {
    addEnemeyInColumn(e_aimingCockBoss, "AI", spawnMiddle, delay, count, aimingCockSpacing * heightScale);
}

void FormationBuilder::addAimingCockBossFinal(float delay, int count) {
    addEnemeyInColumn(e_aimingCockBossFinal, "AI", spawnMiddle, delay, count, aimingCockSpacing * heightScale);
}

void FormationBuilder::addBangingPig(float delay, Vec2 position) {
    addEnemey(e_bangingPig, "AI", position, delay);
}

// Cows of a column differ in place, those of addCowRow in time: the row takes seconds between cows
// at one position, the column a distance.
void FormationBuilder::addCowColumn(float delay, int count, float spacing) {
    addEnemeyInColumn(e_erectingCow, "AI", spawnMiddle, delay, count, spacing);
}

void FormationBuilder::addCowRow(float delay, int count, float interval, Vec2 position) {
    addEnemey(e_erectingCow, "AI", position, delay, count, interval);
}

void FormationBuilder::addAirMine(float delay, Vec2 position) {
    addEnemey(e_airMine, "AI", position, delay);
}

void FormationBuilder::addAirMineFast(float delay, Vec2 position) {
    addEnemey(e_airMine, "AIFast", position, delay);
}

void FormationBuilder::addAirMineLine(float delay, Vec2 position, int count) {
    // At 3 seconds apart, the last of four mines enters 9 seconds after the first.
    addEnemeySync(e_airMine, "AI", position, delay, count, mineInterval);
}

void FormationBuilder::addAirMineColumn(float delay, int count, float spacing) {
    addEnemeyInColumn(e_airMine, "AIStraight", spawnMiddle, delay, count, spacing);
}

// Snakes

void FormationBuilder::addSnakeHomingPython(Vec2 position, float delay, std::string_view aiName, int count,
                                            float angle) {
    // The snake methods take the position before the delay, the other way round from the rest of
    // the builder.
    addEnemeyInQueue(e_snake, aiName, position, delay, count, angle);
}

void FormationBuilder::addSnakeWeak(Vec2 position, float delay, std::string_view aiName, int count, float angle) {
    addEnemeyInQueue(e_snakeWeak, aiName, position, delay, count, angle);
}

void FormationBuilder::addSnakeHoming(Vec2 position, float delay, std::string_view aiName, int count, float angle) {
    addEnemeyInQueue(e_snakeHoming, aiName, position, delay, count, angle);
}

void FormationBuilder::addSnakeFast(Vec2 position, float delay, std::string_view aiName, int count, float angle) {
    addEnemeyInQueue(e_snakeFast, aiName, position, delay, count, angle);
}

// The jungle

void FormationBuilder::addFlySync(float delay, Vec2 position, int count, std::string_view aiName, float interval,
                                  float angle) {
    addEnemeySync(e_fly, aiName, position, delay, count, interval, angle);
}

void FormationBuilder::addFlyStrongSync(float delay, Vec2 position, int count, std::string_view aiName) {
    addEnemeySync(e_flyStrong, aiName, position, delay, count, flyInterval);
}

// Half the usual fly interval: ten flies take 2.7 seconds to enter, where addFlyStrongSync needs
// 5.4.
void FormationBuilder::addFlySyncDense(float delay, Vec2 position, int count, std::string_view aiName) {
    addEnemeySync(e_fly, aiName, position, delay, count, denseFlyInterval);
}

void FormationBuilder::addFlyStrongSyncDense(float delay, Vec2 position, int count, std::string_view aiName) {
    addEnemeySync(e_flyStrong, aiName, position, delay, count, denseFlyInterval);
}

void FormationBuilder::addFlyTriangleStrongForward(float delay, Vec2 position) {
    addEnemey(e_flyStrong, "AIStraight", position, delay);
    // The strong fly is the tip; two plain ones follow 0.3 seconds later, offset by 50 to either
    // side of its line.
    addMirroredPair(e_fly, "AIStraight", rankInterval, position, 50);
}

void FormationBuilder::addFlyFlag(float delay, Vec2 position) {
    addFlag(e_fly, "AIStraightSlow", delay, position, flyFlag);
}

void FormationBuilder::addFlyStrongFlag(float delay, Vec2 position) {
    addFlag(e_flyStrong, "AIStraightSlow", delay, position, flyFlag);
}

void FormationBuilder::addFlyMechanical(float delay, Vec2 position) {
    addEnemey(e_flyMechanical, "AI", position, delay);
}

void FormationBuilder::addHiveWild(float delay, Vec2 position, std::string_view aiName) {
    addEnemey(e_hiveWild, aiName, position, delay);
}

void FormationBuilder::addHedgehog(float delay, Vec2 position, std::string_view aiName) {
    addEnemey(e_hedgehog, aiName, position, delay);
}

void FormationBuilder::addMushroom(float delay, Vec2 position) {
    addEnemey(e_mushroom, "AI", position, delay);
}

void FormationBuilder::addMonkey(float delay, Vec2 position) {
    addEnemey(e_monkey, "AI", position, delay);
}

void FormationBuilder::addGorilla(float delay, Vec2 position) {
    addEnemey(e_gorilla, "AI", position, delay);
}

void FormationBuilder::addShieldTrowingFlyer(float delay, Vec2 position) {
    addEnemey(e_shieldThrower, "AIVerticalSweep", position, delay);
}

void FormationBuilder::addDartManSync(float delay, Vec2 position, int count, float interval) {
    addEnemeySync(e_straightHuman, "AIVerticalFollow", position, delay, count, interval);
}

void FormationBuilder::addDartManWildSync(float delay, Vec2 position, int count, float interval) {
    addEnemeySync(e_straightHuman, "AIVerticalFollowWild", position, delay, count, interval);
}

void FormationBuilder::addRicochetingSwarmSmall(float delay, Vec2 position) {
    // The three sizes have 16, 25 and 36 members; since the spacing stays at 240, a larger swarm
    // also takes more room.
    addEnemeyInSwarm(e_swarmShielded, "AIHoming", position, delay, ricochetingSwarm(4));
}

void FormationBuilder::addRicochetingSwarmMedium(float delay, Vec2 position) {
    addEnemeyInSwarm(e_swarmShielded, "AIHoming", position, delay, ricochetingSwarm(5));
}

void FormationBuilder::addRicochetingSwarmLarge(float delay, Vec2 position) {
    addEnemeyInSwarm(e_swarmShielded, "AIHoming", position, delay, ricochetingSwarm(6));
}

// Under the sea

void FormationBuilder::addFishWeakFlagWave(float delay, Vec2 position) {
    addFlag(e_fishWeak, "AI", delay, position, fishFlag);
}

void FormationBuilder::addFishFlagWave(float delay, Vec2 position) {
    addFlag(e_fish, "AI", delay, position, fishFlag);
}

void FormationBuilder::addfishSwarm(float delay, Vec2 position, int side) {
    // Always square: a side of 5 sends in 25 fish, at a spacing between those of the homing and
    // the ricocheting swarms.
    addEnemeyInSwarm(e_fishSwarm, "AIHoming", position, delay, squareSwarm(side, 140));
}

void FormationBuilder::addRocketLauncherHomingSea(float delay, Vec2 position) {
    addEnemey(e_seaAligator, "AI", position, delay);
}

void FormationBuilder::addWhale(float delay, float offset) {
    // Starts 800 beyond the right edge. The offset is added to the middle before scaling, so with
    // a visible height of 640, a scale of 1.5 and an offset of 100 the whale is placed at a height
    // of 630.
    addEnemey(e_whale, "AIStraight", {visibleWidth + 800, heightScale * (visibleHeight / 2 + offset)}, delay);
}

// Shapes that several families share

void FormationBuilder::addArrowhead(EnemyKind kind, float delay, Vec2 tip, int ranks, float rankStep, float height) {
    addEnemey(kind, "AIStraight", tip, delay);
    // Rank n holds n + 1 enemies. With 3 ranks, a step of 60 and a height of 300, columns of 2 and
    // 3 stand 60 and 120 behind the tip, 100 apart within a column, which makes 6 enemies. One
    // rank leaves just the tip.
    for (int rank = 1; rank < ranks; ++rank)
        addEnemeyInColumn(kind, "AIStraight", {tip.x + rank * rankStep, tip.y}, 0, rank + 1, height / ranks);
}

// As in addSwarmWeakJerk the delay belongs to the leader's order, but this leader is a visible
// enemy that counts as a kill.
void FormationBuilder::addEscorted(EnemyKind leader, float delay, Vec2 position, Vec2 followOffset) {
    addEnemeyInSwarmWithTarget(e_swarm, "AIHoming", position, 0, escortSwarm, followOffset,
                               {leader, "AI", position, delay});
}

// The first enemy takes the delay and the second 0, so both enter together.
void FormationBuilder::addMirroredPair(EnemyKind kind, std::string_view aiName, float delay, Vec2 axis, float offset) {
    addEnemey(kind, aiName, raised(axis, offset), delay);
    addEnemey(kind, aiName, raised(axis, -offset), 0);
}

void FormationBuilder::addFlag(EnemyKind kind, std::string_view aiName, float delay, Vec2 tip, const FlagShape& shape) {
    addEnemey(kind, aiName, tip, delay);
    // The shoulders come 0.3 seconds after the tip and the wings 0.3 after them.
    addMirroredPair(kind, aiName, rankInterval, tip, shape.shoulders);
    addMirroredPair(kind, aiName, rankInterval, tip, shape.wings);
    // The first tail pair has no wait and enters with the wings, at 0.6 seconds; the others follow
    // at 0.9, 1.2 and 1.5. Together with the tip that makes 13 enemies.
    for (float wait : {0.0f, rankInterval, rankInterval, rankInterval})
        addMirroredPair(kind, aiName, wait, tip, shape.tail);
}

} // namespace torvane
