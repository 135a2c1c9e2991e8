/*
 * Plays a level's script as engine actions. init builds one layer per enemy definition, fills the
 * script, prepares its steps, and either starts the timeline at once or leaves that to a tutorial
 * event. Later stages go through replaceTimeline, which swaps the steps and prepares the new ones
 * before they are run. StepPerformer carries out each step, both in preparation and in play, with
 * the factory given at creation.
 */
#include "levels/Enemies.h"

#include "core/Events.h"
#include "core/Game.h"
#include "core/SpecialLevels.h"
#include "engine/actions/Actions.h"
#include "engine/base/AssetError.h"
#include "engine/scene/Director.h"
#include "levels/EnemyFactory.h"
#include "levels/LevelEvents.h"
#include "levels/LevelScript.h"
#include "levels/StepPerformer.h"

namespace torvane {
namespace {

constexpr int secondSniperLesson = 2;

// Layers stack in the order of their names, except that these lie behind: they would hide whatever comes with them.
constexpr EnemyKind bulkyKinds[] = {EnemyKind::e_whale, EnemyKind::e_seaBoss, EnemyKind::e_seaBossFinal};

struct RushCall {
    Event<> event;
    LevelStage stage;
};

constexpr RushCall rushCalls[] = {
    {events::sendBoss1, LevelStage::bossFat},
    {events::sendBoss2, LevelStage::boss1},
    {events::sendBoss3, LevelStage::seaBoss},
    {events::sendFinalBoss, LevelStage::finalBoss},
};

} // namespace

Enemies* Enemies::create() {
    // Static because the node keeps only a pointer to it.
    static const EnemyFactory realEnemies;
    return create(realEnemies);
}

Enemies* Enemies::create(const EnemyFactory& factory) {
    return make<Enemies>(factory);
}

Enemies::Enemies() = default;
Enemies::~Enemies() = default;

void Enemies::init(const EnemyFactory& enemyFactory) {
    factory = &enemyFactory;
    initBatchNode();

    const int levelIndex = game().currentLevel;
    script = std::make_unique<LevelScript>(visibleSize());
    script->addLevel(levelIndex);
    prepareNewSteps();

    if (levelIndex == sniperLesson)
        listenForSniperTutorial();
    if (levelIndex == bossRushLevel)
        listenForBossRush();

    // These levels stand still until the tutorial sends dispatchEnemies; the sniper lesson starts
    // at once and can be started again by the same event.
    const bool waitsForTutorial = levelIndex == birdSwitchLesson || levelIndex == powerUpLesson;
    if (waitsForTutorial || levelIndex == sniperLesson)
        listen(events::dispatchEnemies, [this] { dispatchEnemies(); });
    if (!waitsForTutorial)
        dispatchEnemies();
}

void Enemies::dispatchEnemies() {
    // As an action, so that it comes with the timeline's first step and not while the scene is being built.
    runAction(call([] { dispatch(events::timelineStarted); }));
    runTimeline();
}

Node* Enemies::getBatchNodeWithName(std::string_view objectName) const {
    Node* layer = getChildByName(objectName);
    if (!layer)
        throw AssetError("The enemy definitions have no entry \"" + std::string(objectName) + '"');
    return layer;
}

void Enemies::initBatchNode() {
    for (const auto& [key, definition] : game().enemyDefinitions)
        addChild(Node::create(), key);
    for (EnemyKind kind : bulkyKinds) {
        // A kind without a definition has no layer.
        if (Node* layer = getChildByName(objectName(kind)))
            layer->setLocalZOrder(-1);
    }
}

void Enemies::listenForSniperTutorial() {
    listen(events::startSniperTutorial, [this](int lesson) {
        if (lesson != secondSniperLesson)
            return;
        replaceTimeline(LevelStage::secondTargets);
        dispatchEnemies();
    });
    listen(events::dispatchEnemiesAfterSniperTutorial, [this] {
        replaceTimeline(LevelStage::afterSniperTutorial);
        dispatchEnemies();
    });
}

void Enemies::listenForBossRush() {
    game().isBossLevel = true;
    for (const RushCall& rushCall : rushCalls) {
        listen(rushCall.event, [this, stage = rushCall.stage] {
            replaceTimeline(stage);
            // Straight to the timeline, so timelineStarted is not sent again for each boss.
            runTimeline();
        });
    }
}

void Enemies::replaceTimeline(LevelStage stage) {
    script->clearSteps();
    script->addStage(stage);
    prepareNewSteps();
}

void Enemies::prepareNewSteps() {
    const std::vector<int>& groupCounts = script->getGroupCounts();
    // Group counts already handed to the game are skipped: with 2 registered and 3 in the script,
    // only the third is pushed. This relies on the list growing across stages, not starting
    // afresh.
    while (registeredGroups < groupCounts.size())
        game().waveEnemiesRemaining.push_back(groupCounts[registeredGroups++]);
    for (const TimelineStep& step : script->getSteps())
        StepPerformer(*this, *factory).prepare(step.deed);
}

void Enemies::runTimeline() {
    std::vector<IntervalPtr> timeline;
    // Delays count from the step before: 2 and then 3 puts the second step at 5 seconds.
    for (const TimelineStep& step : script->getSteps()) {
        timeline.push_back(delay(step.delay));
        // The deed is copied, because replaceTimeline can clear the steps while an earlier run is
        // still under way.
        timeline.push_back(call([this, deed = step.deed] { std::visit(StepPerformer(*this, *factory), deed); }));
    }
    runAction(sequence(timeline));
}

} // namespace torvane
