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

TEST_F(DefinitionPairs, EveryMovementThatALevelAsksOfAnEnemyIsDefined) {
    std::map<std::pair<EnemyKind, std::string>, int> firstLevelOfPair;
    for (int index = 0; index < LevelScript::levelCount; ++index) {
        for (const Arrival& arrival : listArrivals(LevelScript::wholeLevel(index, visibleSize())))
            firstLevelOfPair.try_emplace({arrival.order.kind, arrival.order.aiName}, index + 1);
    }

    game().preloadGame();
    for (const auto& [pair, level] : firstLevelOfPair) {
        const auto& [kind, aiName] = pair;
        SCOPED_TRACE(testing::Message() << objectName(kind) << " with " << aiName << ", first in level " << level);
        const auto definition = game().enemyDefinitions.find(objectName(kind));
        if (definition == game().enemyDefinitions.end()) {
            ADD_FAILURE() << "no definition";
        } else if (readsMovementEntry(kind)) {
            const Value* movement = definition->second.find(aiName);
            EXPECT_TRUE(movement && movement->contains("type")) << "no movement entry";
        }
    }
}

} // namespace
} // namespace torvane
