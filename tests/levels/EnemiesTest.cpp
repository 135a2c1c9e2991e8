#include "levels/Enemies.h"

#include "core/Events.h"
#include "engine/base/AssetError.h"
#include "engine/base/Random.h"
#include "engine/files/Value.h"
#include "levels/Arrivals.h"
#include "levels/EnemyFactory.h"
#include "levels/LevelEvents.h"
#include "levels/LevelScript.h"
#include "objects/AIComponent.h"
#include "objects/GameObject.h"
#include "objects/QueueManager.h"
#include "objects/Stage.h"
#include "objects/SwarmManager.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <map>

namespace torvane {
namespace {

constexpr float snakePartLength = 120;
// Three frames at 60 a second last 0.05 seconds; the rest leaves room for rounding.
constexpr float threeFrames = 0.051f;

/// An enemy as it stood when its body was asked for.
struct Entry {
    WeakRef<GameObject> enemy;
    // The place handed to the factory, which differs from the enemy's own position when a parent
    // node is shifted.
    Vec2 worldPosition;
    int spawnId;
    int queueIndex;
};

/// Makes motionless objects, so that what is seen is the timeline's doing alone.
class StillEnemies : public EnemyFactory {
public:
    GameObject* create(EnemyKind kind, const std::string&) const override { return named(objectName(kind)); }
    // The numbers are copied at the moment of the call, so a test that finds them set knows that
    // they were set before the body was made.
    void createBody(EnemyKind, GameObject& enemy, Vec2 worldPosition, float) const override {
        entries.push_back({&enemy, worldPosition, enemy.spawnId, enemy.queueIndex});
    }
    GameObject* createBoss1(Node&, bool isBossRush) const override { return named(isBossRush ? "rushBoss1" : "boss1"); }
    // No place is passed for this boss, so its own position is recorded, with zeros for the group
    // and the queue index.
    void createBoss1Body(GameObject& boss) const override { entries.push_back({&boss, boss.getPosition(), 0, 0}); }

    // Mutable because the factory's methods are const and still have to record.
    mutable std::vector<Entry> entries;

private:
    // Each object points at the factory's one definition, so the factory must outlive the objects
    // it makes.
    GameObject* named(std::string_view name) const {
        GameObject* object = GameObject::create();
        object->setName(name);
        object->definition = &definition;
        return object;
    }

    Value definition = ValueMap{{"properties", ValueMap{{"snakePartLength", double{snakePartLength}}}}};
};

class EnemiesTest : public GameFixture {
protected:
    EnemiesTest() {
        // Gives each kind an empty definition, from which its layer is made. A definition that is
        // already there stays.
        for (int kind = 0; kind <= static_cast<int>(EnemyKind::e_finalBoss); ++kind)
            game().enemyDefinitions.try_emplace(std::string(objectName(static_cast<EnemyKind>(kind))));
        scene()->listen(events::timelineStarted, [this] { startFrame = director().getFrameCount(); });
        scene()->listen(events::levelComplete, [this] { completedAt = clock(); });
        scene()->listen(events::enemySpawned, [this](std::string_view name) { ++spawned[std::string(name)]; });
    }

    // Runs before the members are destroyed, so the enemies go while the definition they point at,
    // inside the factory, still exists.
    ~EnemiesTest() override { scene()->removeAllChildren(); }

    // The old stage goes first, and the records are emptied before the new timeline is made, so a
    // test may start several levels in turn. The subwave counter is not reset here.
    void startLevel(int level) {
        scene()->removeAllChildren();
        factory.entries.clear();
        spawned.clear();
        completedAt.reset();
        game().waveEnemiesRemaining.clear();
        // Tests count levels from 1, the game from 0.
        game().currentLevel = level - 1;

        Node* gameLayer = scene()->addChild(Node::create(), stage::gameLayerName);
        gameLayer->addChild(Node::create(), stage::flockName);
        Node* entities = gameLayer->addChild(Node::create(), stage::entitiesName);
        enemies = entities->addChild(Enemies::create(factory), stage::layerName(stage::Layer::enemies));
    }

    // Seconds since the last timelineStarted event.
    float clock() const { return (director().getFrameCount() - startFrame) / 60.0f; }

    // Measures from this call, not from the start of the level, so a wait placed right after a
    // dispatch gives the delay of that dispatch. Reaching the limit fails the test.
    float secondsUntil(const std::function<bool()>& condition) {
        const auto from = director().getFrameCount();
        EXPECT_TRUE(runUntil(condition, 300));
        return (director().getFrameCount() - from) / 60.0f;
    }

    // A name already seen since startLevel ends the wait at once, so this finds the first spawn of
    // a name and not a later one.
    float secondsUntilSpawnOf(const std::string& name) {
        return secondsUntil([&] { return spawned.contains(name); });
    }

    template <class Manager>
    Manager* managerOf(int group) const {
        return enemies->getChildByName<Manager>(groupManagerName(group));
    }

    StillEnemies factory;
    Enemies* enemies = nullptr;
    std::uint64_t startFrame = 0;
    std::optional<float> completedAt;
    std::map<std::string, int> spawned;
};

TEST_F(EnemiesTest, PlayingALevelSpawnsWhatItsRecordsListAndEndsOnTime) {
    // Between them these use every spawn template.
    for (int level : {1, 17, 30, 48, 58, 74}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // The same seed is set again before the level is played, so that the listing and the play
        // draw the same random enemies.
        seedRandom(1);
        const LevelScript script = LevelScript::wholeLevel(level - 1, visibleSize());
        std::map<std::string, int> listed;
        for (const Arrival& arrival : listArrivals(script)) {
            if (arrival.isVisible)
                ++listed[std::string(objectName(arrival.order.kind))];
        }

        seedRandom(1);
        // The counter runs on from level to level, so it must start at zero to be compared with
        // one script.
        game().subwaveCounter = 0;
        startLevel(level);
        EXPECT_EQ(game().waveEnemiesRemaining, script.getGroupCounts());
        ASSERT_TRUE(runUntil([&] { return completedAt.has_value(); }, 300));
        // The tolerance is a little more than one frame of 0.0167 seconds.
        EXPECT_NEAR(*completedAt, script.getDuration(), 0.02f);
        EXPECT_EQ(spawned, listed);
        EXPECT_EQ(game().subwaveCounter, script.getSubwaveCount());
    }
}

TEST_F(EnemiesTest, AnEnemyStandsInItsLayerAndGroupBeforeItGetsItsBody) {
    startLevel(1);
    // Shifts the parent so that local and world positions differ: 776 in the layer is 826 in the
    // world. Unshifted, a mix-up of the two would pass.
    stage::entities()->setPositionY(50);
    EXPECT_NEAR(secondsUntilSpawnOf("crowWeak"), 10, threeFrames);

    ASSERT_EQ(factory.entries.size(), 3u);
    const Entry& tip = factory.entries[0];
    EXPECT_EQ(tip.enemy->getParent(), enemies->getChildByName("crowWeak"));
    EXPECT_TRUE(isNear(tip.enemy->getPosition(), {2448, 776}));
    EXPECT_TRUE(isNear(tip.worldPosition, {2448, 826}));
    EXPECT_EQ(tip.spawnId, 1);
    EXPECT_EQ(factory.entries[2].spawnId, 2);
}

TEST_F(EnemiesTest, TheLayersOfTheKindsStackInTheOrderOfTheirNamesWithTheBulkiestBehind) {
    // This level has no steps, so the layers seen here were made without waiting for an enemy.
    startLevel(82);
    std::map<int, std::vector<std::string>> namesByDepth;
    for (const Node* layer : enemies->getChildren())
        namesByDepth[layer->getLocalZOrder()].push_back(layer->getName());

    EXPECT_EQ(namesByDepth[-1], (std::vector<std::string>{"seaBoss", "seaBossFinal", "whale"}));
    // Three layers lie behind; with them the count must equal the definitions, one layer for each.
    EXPECT_EQ(namesByDepth[0].size() + 3, game().enemyDefinitions.size());
    EXPECT_TRUE(std::ranges::is_sorted(namesByDepth[0]));
    EXPECT_EQ(namesByDepth.size(), 2u);
}

TEST_F(EnemiesTest, AKindWithoutADefinitionIsReported) {
    // Erased before the start, because the layers are made from the definitions then.
    game().enemyDefinitions.erase("crow");
    startLevel(7);
    EXPECT_THROW(enemies->getBatchNodeWithName("crow"), AssetError);
}

TEST_F(EnemiesTest, AWaitingLevelPlaysOnceForEachDispatch) {
    for (int level : {4, 6}) {
        startLevel(level);
        run(20);
        EXPECT_TRUE(spawned.empty()) << "level " << level;
    }
    // The loop has left level 6 running, and the rest of the test plays that one.
    dispatch(events::dispatchEnemies);
    run(2);
    EXPECT_EQ(spawned["swarmWeak"], 25);

    // Both dispatches use group 1, so the old manager has to go for the lookup below to find the
    // new one, with 25 members of its own.
    managerOf<SwarmManager>(1)->removeFromParent(); // As when its last member dies.
    dispatch(events::dispatchEnemies);
    run(2);
    EXPECT_EQ(spawned["swarmWeak"], 50);
    EXPECT_EQ(managerOf<SwarmManager>(1)->members.size(), 25u);
}

TEST_F(EnemiesTest, AHomingSwarmChasesTheFlockForItsLifetime) {
    startLevel(6);
    dispatch(events::dispatchEnemies);
    secondsUntilSpawnOf("swarm");
    EXPECT_NE(managerOf<SwarmManager>(1)->getTarget(), stage::flock());

    const auto* homing = managerOf<SwarmManager>(2);
    // The radius is kept squared: 80 times 80.
    EXPECT_EQ(homing->neighbourRadiusSquared, 6400);
    ASSERT_EQ(homing->members.size(), 36u);
    EXPECT_EQ(factory.entries.back().queueIndex, 35);
    EXPECT_NEAR(secondsUntil([&] { return homing->getTarget() != stage::flock(); }), 20, threeFrames);
}

TEST_F(EnemiesTest, ALedSwarmFollowsAPointAheadOfItsLeader) {
    startLevel(51);
    secondsUntilSpawnOf("swarm");
    // The leader's body comes first, and its group number is also that of the swarm's manager.
    const Entry& pig = factory.entries.front();
    const auto* manager = managerOf<SwarmManager>(pig.spawnId);
    EXPECT_EQ(manager->getTarget(), pig.enemy.get());
    EXPECT_TRUE(isNear(manager->targetOffset, {-600, 100}));
    EXPECT_EQ(manager->members.size(), 36u);
}

TEST_F(EnemiesTest, ASnakeEntersAsOneRowOfRegisteredParts) {
    startLevel(48);
    secondsUntilSpawnOf("snakeWeak");
    // Twelve parts get a body but eleven are announced, as an invisible part sends no
    // enemySpawned.
    EXPECT_EQ(spawned["snakeWeak"], 11);

    const auto* manager = managerOf<QueueManager>(1);
    EXPECT_EQ(manager->partCount, 12);
    EXPECT_EQ(manager->partDistance, snakePartLength);
    ASSERT_EQ(factory.entries.size(), 12u);
    for (int index = 0; index < 12; ++index) {
        const Entry& part = factory.entries[index];
        EXPECT_EQ(manager->getPart(index), part.enemy.get());
        EXPECT_EQ(part.queueIndex, index);
        // Each part stands one part length further right, from 2448 for the first to 3768 for the
        // twelfth.
        EXPECT_TRUE(isNear(part.worldPosition, {2448 + index * snakePartLength, 576}));
    }
}

TEST_F(EnemiesTest, TheSniperTutorialMovesLevel10OnStageByStage) {
    std::vector<std::string> heard;
    scene()->listen(events::disableShoot, [&] { heard.push_back("disableShoot"); });
    scene()->listen(events::startSniperTutorial, [&](int lesson) { heard.push_back(std::to_string(lesson)); });
    startLevel(10);
    EXPECT_NEAR(secondsUntilSpawnOf("target"), 2, threeFrames);
    run(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"disableShoot", "1"}));
    EXPECT_EQ(spawned["target"], 4);
    EXPECT_TRUE(isNear(factory.entries.back().worldPosition, {1792, 1008}));

    dispatch(events::startSniperTutorial, 2);
    run(10);
    // Four more than before. The count had stayed at four through the wait above, as each stage
    // needs its own event.
    EXPECT_EQ(spawned["target"], 8);
    EXPECT_TRUE(isNear(factory.entries.back().worldPosition, {1792, 144}));

    dispatch(events::dispatchEnemiesAfterSniperTutorial);
    EXPECT_NEAR(secondsUntil([&] { return completedAt.has_value(); }), 44.5f, threeFrames);
    EXPECT_EQ(spawned["target"], 8);
    // Groups are numbered from 1 on through the stages, so the last enemy's group number equals
    // the number of groups.
    EXPECT_EQ(std::ssize(game().waveEnemiesRemaining), factory.entries.back().spawnId);
}

TEST_F(EnemiesTest, ABossLevelChangesTheMusicAndBringsItsBoss) {
    struct Fight {
        int level;
        std::string boss;
        float bossAt;
        float musicAt;
    };
    // The first element spells out its type so that the list can take it from there.
    for (const Fight& fight :
         {Fight{20, "aimingCockBoss", 4.5f, 6}, {40, "bossFat", 4, 4}, {60, "boss1", 10, 10}, {80, "seaBoss", 4, 6}}) {
        SCOPED_TRACE(fight.boss);
        // The old music and the cleared flag are set up again for each fight, so that no fight
        // passes on what the one before it left.
        stopMusic();
        playMusic("menu_music");
        game().isBossLevel = false;
        startLevel(fight.level);

        // The boss is awaited before the music, which works because in this table the music does
        // not change before the boss comes.
        secondsUntilSpawnOf(fight.boss);
        EXPECT_NEAR(clock(), fight.bossAt, threeFrames);
        secondsUntil([] { return isSounding("boss_music"); });
        EXPECT_NEAR(clock(), fight.musicAt, threeFrames);
        EXPECT_FALSE(isSounding("menu_music"));
        EXPECT_TRUE(game().isBossLevel);
    }
}

TEST_F(EnemiesTest, InTheRushEachBossCallsTheNext) {
    startLevel(81);
    EXPECT_NEAR(secondsUntilSpawnOf("aimingCockBossFinal"), 0, threeFrames);
    dispatch(events::sendBoss1);
    EXPECT_NEAR(secondsUntilSpawnOf("bossFatFinal"), 7, threeFrames);
    dispatch(events::sendBoss2);
    // The name with "rush" shows that the factory was told of the boss rush.
    EXPECT_NEAR(secondsUntilSpawnOf("rushBoss1"), 3, threeFrames);
    EXPECT_EQ(factory.entries.back().enemy->getParent(), enemies->getChildByName("bossNode"));
    EXPECT_TRUE(isNear(factory.entries.back().worldPosition, {3048, 576}));
    dispatch(events::sendBoss3);
    EXPECT_NEAR(secondsUntilSpawnOf("seaBossFinal"), 1, threeFrames);

    int controlsTaken = 0;
    for (Event<> event : {events::disableMove, events::disableShoot, events::fadeHpBarOut})
        scene()->listen(event, [&] { ++controlsTaken; });
    dispatch(events::sendFinalBoss);
    // Waits until three of these events are heard, 4 seconds after the dispatch. The boss follows
    // 3 seconds later, 7 in all.
    EXPECT_NEAR(secondsUntil([&] { return controlsTaken == 3; }), 4, threeFrames);
    EXPECT_NEAR(secondsUntilSpawnOf("finalBoss"), 3, threeFrames);
    EXPECT_TRUE(isNear(stage::flockPosition(), {512, 576}));

    // Five bosses got a body, yet there are four groups, so the final boss adds none.
    EXPECT_EQ(factory.entries.size(), 5u);
    EXPECT_EQ(game().waveEnemiesRemaining, (std::vector{0, 0, 0, 0}));
    EXPECT_FALSE(completedAt);
}

} // namespace
} // namespace torvane
