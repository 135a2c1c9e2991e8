/*
 * Gives level scripts a vocabulary of ready formations on top of the timeline in SpawnTimeline.
 * The class adds no data of its own, just constants and methods, so what it builds goes into the
 * inherited timeline, and calls made one after another append in that order. The public methods
 * fix the enemy family and leave the caller the delay and, where it varies, the place, count, AI
 * name, angle or interval. The private helpers at the end take the kind as an argument, so one
 * shape can serve several families.
 */
#pragma once

#include "levels/SpawnTimeline.h"

namespace torvane {

/// The spawn shortcuts: each appends one formation of one enemy family,
/// so that a wave gives little more than the delay and the place.
class FormationBuilder : public SpawnTimeline {
public:
    // Default for addSwarmHoming; a call may pass another radius.
    static constexpr float usualTargetRadius = 100;
    // A tenth of the usual radius, and the default for addSwarmHomingAggresive.
    static constexpr float closeTargetRadius = 10;

    using SpawnTimeline::SpawnTimeline;

    // Crows
    void addSwoopingCrow(float delay, Vec2 position, std::string_view aiName, int count);
    void addSwoopingCrowWeak(float delay, Vec2 position, std::string_view aiName, int count);
    // The count comes before the AI name here, the reverse of the swooping crows. `angle` and
    // `interval` are neighbouring floats, so swapping them still compiles.
    void addCrowInLine(float delay, Vec2 position, int count, std::string_view aiName, float angle, float interval);
    // The fifth argument is the interval here, but the angle in addCrowInLine.
    void addCrowWeakInLine(float delay, Vec2 position, int count, std::string_view aiName, float interval);
    void addCrowInLineFast(float delay, Vec2 position, int count);
    /// An arrowhead that points left; each rank is one crow larger than the one before.
    void addCrowTriangle(float delay, Vec2 tip, int ranks, float rankStep, float height);
    void addCrowWeakTriangle(float delay, Vec2 tip, int ranks, float rankStep, float height);
    /// Shooting crows hold the timeline while they enter, except in the `Sync` forms.
    void addShooterCrow(float delay, Vec2 position, std::string_view aiName, int count, float angle = heading::left);
    // Takes the same arguments and default heading as addShooterCrow; the choice between the two
    // decides whether later entries wait for this group.
    void addShooterCrowSync(float delay, Vec2 position, std::string_view aiName, int count,
                            float angle = heading::left);
    void addCrowVerticalUp(float delay, Vec2 position, std::string_view aiName, int count);
    void addCrowVerticalDown(float delay, Vec2 position, std::string_view aiName, int count);
    void addCrowVerticalUpSync(float delay, Vec2 position, std::string_view aiName, int count);
    void addCrowVerticalDownSync(float delay, Vec2 position, std::string_view aiName, int count);
    void addWhirlingBirdQueue(float delay, Vec2 position, std::string_view aiName, int count);

    // Swarms
    void addSwarmWeak(float delay, Vec2 position);
    void addSwarmVeryWeak(float delay, Vec2 position);
    void addSwarmVeryWeakMany(float delay, Vec2 position);
    void addSwarmHoming(float delay, Vec2 position, float targetRadius = usualTargetRadius);
    void addSwarmHomingAggresive(float delay, Vec2 position, float targetRadius = closeTargetRadius);
    void addSwarmWeakJerk(float delay, Vec2 position);
    /// The leader enters at `position`, with its swarm `distance` ahead of it.
    void addSwarmHomingTargetPig(float delay, Vec2 position, float distance);
    void addSwarmHomingTargetAimingCock(float delay, Vec2 position, float distance);
    void addSwarmHomingTargetLauncherHomming(float delay, Vec2 position, float distance);

    // Launchers
    void addRocketLauncher(float delay, Vec2 position);
    void addRocketLauncherStrong(float delay, Vec2 position);
    void addRocketLauncherHoming(float delay, Vec2 position);
    void addRocketLauncherFastColumn(float delay, Vec2 position);
    void addRocketLauncherFastColumnLong(float delay, Vec2 position);
    // Takes no position: the caller sets just the number of launchers and the space between them.
    void addRocketLauncherColumn(float delay, int count, float spacing);
    /// Launchers that enter together, on an arc to the right of `centre`.
    void addRocketLauncherInArc(float delay, Vec2 centre, float radius, int count, float arcDegrees);

    // Cocks, pigs, cows and mines
    void addAimingCock(float delay, int count);
    void addAimingCockBoss(float delay, int count);
    void addAimingCockBossFinal(float delay, int count);
    void addBangingPig(float delay, Vec2 position);
    void addCowColumn(float delay, int count, float spacing);
    // The position comes last here, whereas the other shortcuts that take one put it first or
    // second.
    void addCowRow(float delay, int count, float interval, Vec2 position);
    void addAirMine(float delay, Vec2 position);
    void addAirMineFast(float delay, Vec2 position);
    void addAirMineLine(float delay, Vec2 position, int count);
    void addAirMineColumn(float delay, int count, float spacing);

    // Snakes
    void addSnakeHomingPython(Vec2 position, float delay, std::string_view aiName, int count,
                              float angle = heading::left);
    // Snakes take the position first and the delay second, the reverse of the crow, swarm and fly
    // calls.
    void addSnakeWeak(Vec2 position, float delay, std::string_view aiName, int count, float angle = heading::left);
    void addSnakeHoming(Vec2 position, float delay, std::string_view aiName, int count, float angle = heading::left);
    void addSnakeFast(Vec2 position, float delay, std::string_view aiName, int count, float angle = heading::left);

    // The jungle
    void addFlySync(float delay, Vec2 position, int count, std::string_view aiName, float interval,
                    float angle = heading::left);
    // Has no interval or angle to pass, unlike addFlySync.
    void addFlyStrongSync(float delay, Vec2 position, int count, std::string_view aiName);
    void addFlySyncDense(float delay, Vec2 position, int count, std::string_view aiName);
    void addFlyStrongSyncDense(float delay, Vec2 position, int count, std::string_view aiName);
    void addFlyTriangleStrongForward(float delay, Vec2 position);
    void addFlyFlag(float delay, Vec2 position);
    void addFlyStrongFlag(float delay, Vec2 position);
    void addFlyMechanical(float delay, Vec2 position);
    void addHiveWild(float delay, Vec2 position, std::string_view aiName);
    // The one shortcut with a default AI name, so a plain call needs just the delay and the place.
    void addHedgehog(float delay, Vec2 position, std::string_view aiName = "AIStraight");
    void addMushroom(float delay, Vec2 position);
    void addMonkey(float delay, Vec2 position);
    void addGorilla(float delay, Vec2 position);
    void addShieldTrowingFlyer(float delay, Vec2 position);
    void addDartManSync(float delay, Vec2 position, int count, float interval);
    void addDartManWildSync(float delay, Vec2 position, int count, float interval);
    void addRicochetingSwarmSmall(float delay, Vec2 position);
    void addRicochetingSwarmMedium(float delay, Vec2 position);
    void addRicochetingSwarmLarge(float delay, Vec2 position);

    // Under the sea
    void addFishWeakFlagWave(float delay, Vec2 position);
    void addFishFlagWave(float delay, Vec2 position);
    void addfishSwarm(float delay, Vec2 position, int side);
    void addRocketLauncherHomingSea(float delay, Vec2 position);
    /// `offset` is from the middle of the view, and the sum of the two is stretched.
    void addWhale(float delay, float offset);

private:
    /// How far from the axis the pairs of a flag fly.
    struct FlagShape {
        // Measured from the axis to one side, so the two members of a pair are twice this far
        // apart: 75 puts them 150 from each other.
        float shoulders;
        float wings;
        float tail;
    };
    // The values fill the fields in declaration order: shoulders 75, wings 150, tail 50.
    // Reordering the fields would reshape both flags without a compile error.
    static constexpr FlagShape flyFlag{75, 150, 50};
    // Wider than the fly flag at each pair: 125 against 75, 200 against 150, 90 against 50.
    static constexpr FlagShape fishFlag{125, 200, 90};

    // Takes the arguments of the crow triangles, with the kind in front.
    void addArrowhead(EnemyKind kind, float delay, Vec2 tip, int ranks, float rankStep, float height);
    // The offset is a full vector, whereas the public leader calls take a single distance.
    void addEscorted(EnemyKind leader, float delay, Vec2 position, Vec2 followOffset);
    // `offset` counts from the axis, like the fields of FlagShape, and is not the gap between the
    // two.
    void addMirroredPair(EnemyKind kind, std::string_view aiName, float delay, Vec2 axis, float offset);
    // The shape comes in as data, so flies and fish can share one body.
    void addFlag(EnemyKind kind, std::string_view aiName, float delay, Vec2 tip, const FlagShape& shape);
};

} // namespace torvane
