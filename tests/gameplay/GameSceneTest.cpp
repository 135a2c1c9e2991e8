/*
 * Starts levels on a bare stage and checks what a level sets up for itself: music, weather,
 * counters and the flock's trail. Several levels are started one after another in the same run, so
 * that leftovers of the previous one would show.
 */
#include "support/LevelFixture.h"

#include "engine/particles/ParticleSystem.h"

namespace torvane {
namespace {

using GameSceneTest = LevelFixture;

TEST_F(GameSceneTest, EachZoneHasItsMusicAndWeatherAndEachPlayIsRecorded) {
    struct Row {
        int level;
        int zone;
        const char* music;
        std::size_t weather;
        std::size_t trails;
    };
    // 19 and 20, like 59 and 60, lie on different sides of a change of zone. The five rows are
    // five plays, which the saved total has to match after the restart.
    for (const Row& row :
         {Row{19, 0, "level_1_music", 0, 0}, Row{20, 1, "level_2_music", 2, 0}, Row{59, 2, "level_1_music", 0, 0},
          Row{60, 3, "level_2_music", 0, 1}, Row{80, 5, "level_1_music", 0, 0}}) {
        SCOPED_TRACE(row.level);
        startEmptyLevel(row.level);
        EXPECT_EQ(game().currentZone, row.zone);
        EXPECT_TRUE(isSounding(row.music));
        EXPECT_NE(isSounding("level_1_music"), isSounding("level_2_music"));
        EXPECT_EQ(allIn<ParticleSystem>(stage::Layer::stuffParticle).size(), row.weather);
        EXPECT_EQ(allIn<ParticleSystem>(stage::Layer::stuffUnder).size(), row.trails);
    }
    restartGame();
    EXPECT_EQ(saved().totalNumberOfGames.value, 5);
    EXPECT_EQ(saved().lastPlayedZone.value, 5);
}

TEST_F(GameSceneTest, NothingOfAnAbandonedLevelCarriesOver) {
    startEmptyLevel(4);
    const std::vector<int> groups = game().waveEnemiesRemaining;
    game().levelCoins = game().enemiesKilled = 9;
    game().scrollSpeedFactor = 0;
    game().hasFinishedLevel = game().isBossLevel = game().isMagnetActive = true;
    game().isTookanSelectionTutorialShown = true;

    startEmptyLevel(4);
    EXPECT_EQ(game().waveEnemiesRemaining, groups);
    // Still three after the second start, so the list is filled anew and not added to.
    EXPECT_EQ(game().tookanNormalizedHps.size(), 3u);
    EXPECT_EQ(game().levelCoins + game().enemiesKilled, 0);
    EXPECT_EQ(game().scrollSpeedFactor, 1);
    EXPECT_FALSE(game().hasFinishedLevel || game().isBossLevel || game().isMagnetActive);
    EXPECT_FALSE(game().isTookanSelectionTutorialShown);
}

TEST_F(GameSceneTest, UnderSeaTheFlockTrailsBubblesOnlyWhileItMoves) {
    startEmptyLevel(60);
    const ParticleSystem* trail = allIn<ParticleSystem>(stage::Layer::stuffUnder).at(0);
    run(0.5f);
    EXPECT_EQ(trail->getParticleCount(), 0);

    holdSteering();
    touchMove(steeringSpot + Vec2{100, 0}, steeringFinger);
    run(1);
    EXPECT_GT(trail->getParticleCount(), 50);
    // The flock has stopped by now and so has the emission, while the bubbles already let go are
    // still alive.
    EXPECT_FALSE(trail->isEmitting());
}

} // namespace
} // namespace torvane
