#pragma once

#include "levels/FormationBuilder.h"
#include "levels/SeaMix.h"

#include <initializer_list>

namespace torvane {

/// The waves that levels are composed of, written out in waves/ with one file for each family.
/// `delay` is the wait before a wave's first enemy; a wave ends with its last step, not when its enemies are gone.
class WaveBuilder : public FormationBuilder {
public:
    /// The steps that one random filler appended, and what each of its draws could have been.
    struct Filler {
        std::size_t firstStep;
        std::size_t endStep;
        int draws;
        sea::Weights weights;
    };

    using FormationBuilder::FormationBuilder;

    /// What one draw of a filler sends in: a single enemy, or a snake of so many parts.
    struct SeaDraw {
        EnemyKind kind;
        int parts;
    };

    /// For counting a level without playing it: the fillers, in the order of their steps.
    const std::vector<Filler>& getFillers() const { return fillers; }
    static SeaDraw seaDrawOf(sea::Kind kind);

    /// An empty wave.
    void runTestwaveMode(float delay) { updateCurrentSubwave(delay); }

    // Crows
    void addWaveCrowArrow(float delay);
    void addWaveCrowArrowLarge(float delay);
    void addWaveCrowArrow2(float delay);
    void addWaveCrowArrowMany(float delay);
    void addWaveCrowTrain(float delay);
    void addWaveCrowTrain2(float delay);
    void addCrowWeakLineWaves(float delay, int count, std::string_view aiName, float interval);
    void addConvergingCrowLines(float delay);
    void addBunchOfCrowLines(float delay);
    void addWaveCrowWeakSwoop(float delay);
    void addWaveCrowSwoop(float delay);
    void addWaveCrowSwoopEdge(float delay);
    void addWaveCrowSwoopAndCrowInLine(float delay);
    void addWaveCrowFewAndAimingCock(float delay);
    void addWaveCrowAndAimingCock(float delay);
    void addWaveCrowAndAimingCock2(float delay);
    void addWaveCrowAndAimingCockAndSwarm(float delay);
    void addWaveCrowAndShooterCrowAndAimingCockBoss(float delay);
    void addWaveBangingPig(float delay);
    void addWaveBangingPigAndCrow(float delay);

    // Scatters of single crows
    void addSingleCrowsWeak(float delay);
    void addSingleCrows2(float delay);
    void addSingleCrows(float delay);

    // Shooting crows
    void addWaveShooterCrow(float delay);
    void addShootercrowAndNormalCrowWaves(float delay);
    void addWaveCrowVertical(float delay);
    void addWaveCrowVerticalInLine(float delay);

    // Whirling birds
    void addWaveWirlingBirdCShape(float delay);
    void addWaveWirlingBirdAndLauncher(float delay);
    void addWaveWirlingBirdBShape(float delay);
    void addWaveBangingPig2AndWirlingBird(float delay);
    void addWaveWirlingBirdXShapeAndCrowVertical(float delay);
    void addWaveWirlingBirdXShapeAndAimingCock2(float delay);
    void addWaveWirlingBirdCircle(float delay);
    void addWaveWirlingBirdCircleAndAimingCock(float delay);
    void addWaveCrowTrainAndLauncherAndWirlingBird(float delay);
    void addWaveCrowTrainAndLauncherHomingAndWirlingBird(float delay);
    void addWaveCrowTrainAndSnakeHomingAndWirlingBird(float delay);
    void addWaveCrowAndWirlingBirdAndLauncherHoming(float delay);

    // Swarms
    void addWaveSwarmWeak(float delay);
    void addWaveSwarmVeryWeakMany(float delay);
    void addWaveSwarmVeryWeakAndSwarmWeak(float delay);
    void addWaveSwarmWeakAndSwarm(float delay);
    void addWaveSwarmWeakAndSwarm2(float delay);
    void addWaveSwarmVeryWeakAndLauncherFast(float delay);
    void addWaveShooterCrowAndSwarm(float delay);
    void addWaveSwarmHomingAndLauncherArc(float delay);
    void addWaveSwarmHomingAndLauncherFast(float delay);
    void addWaveSwarmHomingAndLauncherAndLauncherHoming(float delay);
    void addWaveSwarmHomingTargetAndPig(float delay);
    void addWaveSwarmHomingTargetAndAimingCock(float delay);
    void addWaveSwarmWeakJerk(float delay);
    void addWaveSwarmWeakJerkAndLauncherStrong(float delay);
    void addWaveSwarmWeakJerkAndLauncherHoming2(float delay);

    // Launchers
    void addWaveLauncher(float delay);
    void addWaveLauncherEndSwarmWeak(float delay);
    void addWaveLauncherColumn2(float delay);
    void addWaveLauncherInArc(float delay);
    void addWaveLauncherHoming(float delay);
    void addWaveLauncherHomingAndCrow(float delay);
    void addWaveCrowArrowAndLauncher(float delay);
    void addWaveCrowArrowHugeAndLauncherFast(float delay);
    void addWaveLauncherColumnAndCrow(float delay);
    void addWaveShooterCrowAndLauncher(float delay);
    void addWaveCrowVerticalAndLauncherHomingAndLauncher(float delay);

    // Air mines
    void addWaveAirMine(float delay);
    void addWaveAirMineFast1(float delay);
    void addWaveAirMineFast2(float delay);
    void addWaveAirMineFast3();
    void addWaveAirMineAndCrowTrain(float delay);
    void addWaveAirMineAndLauncherHoming(float delay);
    void addWaveAirMineAndLauncherHomingManyAndSnake(float delay);
    void addWaveAirMineWallAndLauncher(float delay);

    // Cows
    void addWaveCow(float delay);
    void addWaveCowAndLauncher(float delay);
    void addWaveCowAndShooterCrowAndLauncherHoming(float delay);
    void addCowAimingCock(float delay);
    void addCowCrowShooterOstrich(float delay);
    void addCowOstrichSwarm(float delay);
    void addCowAligatorOstrich(float delay);
    void addCowColumnAndCock(float delay);
    void addSingleCows(float delay);
    void addCowCrowShooterCrow(float delay);
    void addCowAndSwarm(float delay);
    void addCowCrowShooter(float delay);

    // Snakes
    void addWeakSnake(float delay);
    void addFastSnake(float delay);
    void addWeakAndFastSnake(float delay);
    void addHighAmpAndAngledSnakes(float delay);
    void addVerticalShootersAndHomingSnake(float delay);
    void addVerticalShootersFewAndHomingSnake(float delay);
    void addSnakeAndAirmine(float delay);
    void addSnakesAndPig(float delay);
    void addSnakesAndPigAndSwarm(float delay);
    void addSnakesAndHomingLaunchers(float delay);
    void addSnakeAndLauncher(float delay);
    void addWaveSwarmHomingTargetAndAimingCockAndSnakeHoming(float delay);

    // Flies
    void addWaveFlyRain(float delay);
    void addWaveFlyRainReverse(float delay);
    void addWaveFlyStrongRain(float delay);
    void addWaveFlyFlag(float delay);
    void addWaveFlyStrongFlag(float delay);
    void addFlyCloud(float delay);
    void addFlyCloudAndMonkey(float delay);
    void addWaveFlywaveTotal(float delay);
    void addWaveFlyStrongwaveTotal(float delay);
    void addWaveFlywaveTotalFastAndFlyMech(float delay);
    void addWaveFlyStrongwaveTotalFastAndFlyMech2(float delay);
    void addWaveFlyAndFlyStrongInBetweenSwoop(float delay);
    void addWaveFlyTriangleStrongForwardMany(float delay);
    void addWaveFlyTriangleStrongForwardManyAndShieldThrower2(float delay);
    void addWaveFlyAndGorilla(float delay);
    void addFlyAndMushroom(float delay);
    void addWaveFlywaveAndMushroom(float delay);
    void addFliesAndHedgehogs(float delay);
    void addWaveFlyStrongAndDartManWildAndFlyerMech(float delay);

    // The rest of the jungle
    void addWaveHedghog(float delay);
    void addTopAndBottomHedgehogs(float delay);
    void addWaveHedghogAndOstrichStrong(float delay);
    void addWaveHedgehogAndAligator(float delay);
    void addWaveHedghogAndFlyStrongOShape(float delay);
    void addWaveHiveWild(float delay);
    void addWaveHiveWildAndFlyerMech(float delay);
    void addWaveHiveWildAndRicochetingSwarm(float delay);
    void addWaveHiveWildAndHedgehog(float delay);
    void addFlyHedgehogAndHive(float delay);
    void addSpreadMushrooms(float delay);
    void addWaveMushroomMany(float delay);
    void addWaveMushroomAndGorilla(float delay);
    void addWaveMushroomDownAndMonkeyAndHiveWild(float delay);
    void addWaveMonkey(float delay);
    void addWaveMonkeyAndAimingCockAndMech(float delay);
    void addWaveMonkeyAndFlyOShape(float delay);
    void addWaveGorillaAndSnakeLong(float delay);
    void addWaveDartMan(float delay);
    void addWaveDartManWild(float delay);
    void addWaveShieldTrowingFlyerAndGorilla(float delay);
    void addWaveShieldTrowingFlyerAndFlyerMech(float delay);
    void addWaveShieldTrowingFlyerAndHedgehog(float delay);
    void addWaveRicochetingSwarm(float delay);
    void addWaveRicochetingSwarmSmallAndFly(float delay);
    void addWaveRicochetingSwarmAndTrowingFlyerAndDartMan(float delay);
    void addWaveRicochetingSwarmAndAimingCock2(float delay);
    void addWaveRicochetingSwarmAndHedghog(float delay);
    void addRicochetingSwarmAndHedgehog(float delay);
    void addWaveRicochetingSwarmAndMonkey(float delay);

    // Under the sea
    void addWaveFishWeakFlagWave2(float delay);
    void addWaveFishWeakFlagWave(float delay);
    void addWaveFishFlagWave2(float delay);
    void addWaveFishFlagWave(float delay);
    void addWaveFishStr(float delay, Vec2 position);
    void addWaveFishFastStr(float delay, Vec2 position);
    void addWaveFishStrAndAligator(float delay);
    void addWaveJellyfishAndAligator(float delay);
    /// Draws `duration` x `rate` sea enemies, mixed by `weights`. The draws are made at once, not during play.
    void addWaveEnemyRandom(float delay, float duration, float rate, sea::Weights weights);

private:
    struct Row {
        float wait;
        Vec2 position;
    };
    using Rows = std::initializer_list<Row>;

    /// A row on the spawn line, whose level is in whatever unit suits the wave.
    struct Mark {
        float wait;
        float level;
    };
    using Marks = std::initializer_list<Mark>;

    /// The smallest arrowhead.
    void addCrowTrio(float delay, Vec2 tip);
    void addCrowLine(float delay, Vec2 position, int count);
    void addSwoopUp(float delay, int count);
    void addSwoopDown(float delay, int count);
    /// For each count, a train from the bottom edge and then one from the top edge.
    void addSwoopsToMiddle(float delay, float gap, std::initializer_list<int> counts);
    /// Two trains that bow apart, the lower one `gap` seconds after the upper.
    void addCrowArcs(float delay, int count, float gap = 0);

    void addLoneCrows(EnemyKind kind, Marks waitsAndLanes);

    void addShooterCrowsFromTop(float delay, int count);
    void addShooterCrowsFromBottom(float delay, int count);
    /// Four groups of shooters that enter from the bottom of the view to its top.
    void addShooterCrowArcs(float delay, int outerCount, float lastWait);
    void addShootersAbove(float delay, int count);
    void addShootersBelow(float delay, int count);
    void addVerticalShooterFork(float delay, float gap, int count);
    /// Two trains that fire at each other across the middle.
    void addVerticalShooterCorridor(float delay, int laneNumber, int count);

    void addWhirlingTurns(float delay, int count);
    void addWhirlingCircles(int outerCount, int innerCount);
    void addWhirlersFromAbove(float delay);
    void addWhirlersFromBelow(float delay);
    /// Three waves differ only in the enemy between these halves, and in their last launcher.
    void addCrowTrainOpening(float delay);
    void addCrowTrainClosing(EnemyKind lastLauncher);

    void addPigBehindSwarm(float delay);
    void addCockBehindSwarm(float delay, Vec2 swarmPosition);

    void addMines(Marks waitsAndTenthsOfHeight);
    void addFastMines(Marks waitsAndTenthsOfHeight);
    void addMineWalls(float delay);

    void addCrossingSnakes(float delay, int laneNumber, int parts, float tilt);

    /// `side` is 1 for a shower from above and -1 for its mirror image.
    void addRain(EnemyKind kind, int side);
    void addCloudFront(float delay);
    void addCloudRear(float lastWait);
    void addCloudStrand(float delay, Vec2 position, float angle);
    void addFlyTriangles(Marks waitsAndOffsets);
    void addFlyPincer(float delay);

    void addFishStrips(EnemyKind kind, float delay, Vec2 position, int count, float interval);

    std::vector<Filler> fillers;
};

} // namespace torvane
