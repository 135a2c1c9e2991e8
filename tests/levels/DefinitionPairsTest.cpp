/*
 * Gathers each pair of enemy kind and movement name that the scripts ask for, then looks the pairs
 * up in the loaded enemy definitions. The pairs come from the whole levels and from one more
 * script, made of the formations that no level calls. Scripts are only built and listed here, not
 * played, so a missing entry shows up without waiting for its enemy to arrive.
 */
#include "engine/base/Random.h"
#include "engine/files/Value.h"
#include "levels/Arrivals.h"
#include "levels/LevelScript.h"
#include "support/GameFixture.h"

#include <map>

namespace torvane {
namespace {

using DefinitionPairs = GameFixture;

// These bosses steer themselves and never read their movement entry.
bool readsMovementEntry(EnemyKind kind) {
    using enum EnemyKind;
    return kind != e_bossFat && kind != e_bossFatFinal && kind != e_seaBoss && kind != e_seaBossFinal &&
           kind != e_finalBoss;
}

/// The waves and formations that no level calls, which a script may still use, and every kind of the filler.
WaveBuilder unplayedFormations(Size visibleSize) {
    WaveBuilder script(visibleSize);
    // These waves take nothing but a delay. The formations further down also take a place, and
    // those with more parameters need a call each, as they cannot share one member pointer type.
    for (auto wave : {&WaveBuilder::addSingleCrows, &WaveBuilder::addWaveShooterCrow, &WaveBuilder::addFastSnake,
                      &WaveBuilder::addWaveHedgehogAndAligator, &WaveBuilder::addWaveGorillaAndSnakeLong})
        (script.*wave)(0);

    const Vec2 at = script.spawnMiddle;
    for (auto formation :
         {&WaveBuilder::addSwarmWeak, &WaveBuilder::addSwarmVeryWeak, &WaveBuilder::addSwarmVeryWeakMany,
          &WaveBuilder::addRocketLauncher, &WaveBuilder::addRocketLauncherFastColumn,
          &WaveBuilder::addRocketLauncherFastColumnLong, &WaveBuilder::addBangingPig, &WaveBuilder::addAirMine,
          &WaveBuilder::addMushroom, &WaveBuilder::addMonkey, &WaveBuilder::addGorilla, &WaveBuilder::addFlyMechanical,
          &WaveBuilder::addShieldTrowingFlyer, &WaveBuilder::addRicochetingSwarmSmall,
          &WaveBuilder::addRicochetingSwarmMedium, &WaveBuilder::addRicochetingSwarmLarge})
        (script.*formation)(0, at);
    script.addSwarmHoming(0, at);
    script.addSwarmHomingAggresive(0, at);
    script.addSwarmHomingTargetLauncherHomming(0, at, 400);
    script.addCrowInLineFast(0, at, 5);
    script.addAimingCock(0, 1);
    script.addAimingCockBoss(0, 1);
    script.addRocketLauncherColumn(0, 2, 500);
    script.addCowColumn(0, 2, 500);
    script.addCowRow(0, 2, 1, at);
    script.addAirMineLine(0, at, 2);
    script.addAirMineColumn(0, 2, 200);
    script.addDartManSync(0, at, 2, 1);
    script.addDartManWildSync(0, at, 2, 1);
    // Enough draws to bring every kind of the filler.
    seedRandom(1);
    // The fixed seed makes the 200 draws the same in each run, so the set of kinds checked does
    // not vary.
    script.addWaveEnemyRandom(0, 200, 1, sea::Weights(sea::nothing, 1));
    return script;
}

TEST_F(DefinitionPairs, EveryMovementThatAScriptAsksOfAnEnemyIsDefined) {
    std::map<std::pair<EnemyKind, std::string>, std::string> firstUseOfPair;
    // Invisible leaders are noted too, since they also need a definition. A pair seen again keeps
    // its first place, so the failure message names a level wherever one uses the pair.
    const auto note = [&](const SpawnTimeline& script, const std::string& where) {
        for (const Arrival& arrival : listArrivals(script))
            firstUseOfPair.try_emplace({arrival.order.kind, arrival.order.aiName}, where);
    };
    for (int index = 0; index < LevelScript::levelCount; ++index)
        note(LevelScript::wholeLevel(index, visibleSize()), "level " + std::to_string(index + 1));
    note(unplayedFormations(visibleSize()), "a wave that no level plays");

    // The definitions must be loaded before the lookups below.
    game().preloadGame();
    for (const auto& [pair, where] : firstUseOfPair) {
        const auto& [kind, aiName] = pair;
        SCOPED_TRACE(testing::Message() << objectName(kind) << " with " << aiName << ", first in " << where);
        const auto definition = game().enemyDefinitions.find(objectName(kind));
        if (definition == game().enemyDefinitions.end()) {
            ADD_FAILURE() << "no definition";
        } else if (readsMovementEntry(kind)) {
            // The lookup gives a pointer, which is tested before its content is read. An entry
            // without a "type" fails like a missing one.
            const Value* movement = definition->second.find(aiName);
            EXPECT_TRUE(movement && movement->contains("type")) << "no movement entry";
        }
    }
}

} // namespace
} // namespace torvane
