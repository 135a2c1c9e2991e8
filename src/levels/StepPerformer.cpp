/*
 * Carries out timeline steps on stage: it creates enemies through the factory, places them under
 * Enemies and dispatches events to the rest of the game. Single enemies, train members, swarm
 * leaders and swarm members pass through spawn and bringIn, while snake parts go to bringIn
 * directly. A swarm or snake also has a manager, found by its group number. Trains, music fades
 * and boss entrances are started as actions on Enemies and go on after the call has returned.
 */
#include "levels/StepPerformer.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "levels/Enemies.h"
#include "levels/EnemyFactory.h"
#include "levels/LevelEvents.h"
#include "objects/AIComponent.h"
#include "objects/GameObject.h"
#include "objects/QueueManager.h"
#include "objects/Stage.h"
#include "objects/SwarmManager.h"

#include <cmath>

namespace torvane {
namespace {

constexpr float silenceBeforeBoss = 2;
constexpr float boss1Margin = 1000;
constexpr float flockLeadSeconds = 2;
constexpr int firstSniperLesson = 1;

IntervalPtr fadeMusicOut() {
    // Only builds the fade; a caller has to run it, alone or within a sequence.
    return tween(steps::MusicFade::seconds, 1, 0, [](float factor) { setMusicFade(factor); });
}

void announce(const GameObject& enemy) {
    dispatch(events::enemySpawned, enemy.getName());
}

} // namespace

// Spawning

void StepPerformer::operator()(const steps::Single& single) const {
    spawn(single.order, single.order.position);
}

void StepPerformer::operator()(const steps::Train& train) const {
    // The action outlives this call, so it holds copies of the performer and the order rather than
    // references into a step that clearSteps may destroy.
    const auto spawnMember = [*this, order = train.order] { spawn(order, order.position); };
    // Each round spawns first and waits afterwards: at interval 0.5, three members enter at 0, 0.5
    // and 1 second.
    enemies.runAction(repeat(sequence(call(spawnMember), delay(train.interval)), train.count));
}

void StepPerformer::operator()(const steps::Queue& queue) const {
    const SpawnOrder& order = queue.order;
    // Must come before the loop, because the movement of each part looks for this manager.
    QueueManager& manager = prepareManager(queue);
    for (int index = 0; index < queue.parts; ++index) {
        GameObject* part = factory.create(order.kind, order.aiName);
        const float partLength = part->entry("properties")["snakePartLength"].asFloat();
        // Parts line up towards larger x: at a length of 40 they stand 0, 40 and 80 from the
        // order's position.
        bringIn(*part, order, order.position + Vec2{index * partLength, 0}, index);
        manager.partDistance = partLength;
        manager.registerPart(part);
        if (index > 0)
            announce(*part);
    }
}

void StepPerformer::operator()(const steps::SwarmLeader& leader) const {
    // The manager is found or made before the argument is evaluated, so it is there when the
    // leader's body needs it. The swarm's step later finds the same one, target included.
    managerOf<SwarmManager>(leader.order.group).setTarget(spawn(leader.order, leader.order.position));
}

void StepPerformer::operator()(const steps::Swarm& swarm) const {
    SwarmManager& manager = prepareManager(swarm);
    if (!swarm.hasLeader)
        manager.setTarget(stage::flock());
    // Target and lifetime are set when the swarm enters; prepare leaves both alone.
    manager.setLifeTime(swarm.shape.lifetime);
    int queueIndex = 0;
    for (Vec2 position : swarm.places)
        manager.members.push_back(spawn(swarm.order, position, queueIndex++));
}

void StepPerformer::operator()(const steps::CoinScatter& scatter) const {
    for (int i = 0; i < scatter.count; ++i) {
        // Each axis is drawn on its own, so the coins fill a square: a spread of 50 reaches up to
        // 50 either way on x and y.
        const float x = randomFloat(-scatter.spread, scatter.spread);
        const float y = randomFloat(-scatter.spread, scatter.spread);
        Node* coin = factory.createCoin(scatter.value, scatter.scrollFactor);
        coin->setPosition(scatter.position + Vec2{x, y});
        stage::layer(stage::Layer::stuffOver)->addChild(coin);
    }
}

GameObject* StepPerformer::spawn(const SpawnOrder& order, Vec2 position, int queueIndex) const {
    GameObject* enemy = factory.create(order.kind, order.aiName);
    bringIn(*enemy, order, position, queueIndex);
    if (order.kind != EnemyKind::e_dummy)
        announce(*enemy);
    return enemy;
}

void StepPerformer::bringIn(GameObject& enemy, const SpawnOrder& order, Vec2 position, int queueIndex) const {
    enemy.setPosition(position);
    enemies.getBatchNodeWithName(enemy.getName())->addChild(&enemy);
    // These come before the body, whose movement looks its group's manager up by them.
    enemy.spawnId = order.group;
    enemy.queueIndex = queueIndex;
    // The body gets world coordinates, unlike the node, which keeps the position as ordered.
    factory.createBody(order.kind, enemy, enemies.convertToWorldSpace(position), order.angle);
}

// The managers of swarms and snakes

void StepPerformer::prepare(const TimelineStep::Deed& deed) const {
    if (const auto* swarm = std::get_if<steps::Swarm>(&deed))
        prepareManager(*swarm);
    else if (const auto* queue = std::get_if<steps::Queue>(&deed))
        prepareManager(*queue);
}

// A manager leaves with its last member, so a timeline that is played again needs a new one.
template <class Manager>
Manager& StepPerformer::managerOf(int group) const {
    // The name depends on the group number alone, so prepare and the later steps of a group reach
    // the same manager, whichever asks first.
    const std::string name = groupManagerName(group);
    auto* manager = enemies.getChildByName<Manager>(name);
    if (!manager) {
        manager = enemies.addChild(Manager::create(), name);
        manager->number = group;
    }
    return *manager;
}

SwarmManager& StepPerformer::prepareManager(const steps::Swarm& swarm) const {
    auto& manager = managerOf<SwarmManager>(swarm.order.group);
    manager.neighbourRadiusSquared = swarm.shape.spacing * swarm.shape.spacing;
    // Drops the fraction: 120.7 becomes 120.
    manager.targetDistance = std::trunc(swarm.shape.targetRadius);
    manager.targetOffset = swarm.followOffset;
    return manager;
}

QueueManager& StepPerformer::prepareManager(const steps::Queue& queue) const {
    auto& manager = managerOf<QueueManager>(queue.order.group);
    manager.partCount = queue.parts;
    return manager;
}

// Bosses

void StepPerformer::operator()(steps::BossIntro intro) const {
    game().isBossLevel = true;
    const auto openFight = [*this, intro] {
        stopMusic();
        playMusic("boss_music");
        if (intro.bringsBoss1)
            bringBoss1(false);
    };
    // With an introDelay of 3, the fade runs from second 3 to 5 and the fight opens at 7, after 2
    // seconds of silence. The boss level flag is set at once, before any of this.
    enemies.runAction(sequence(delay(intro.introDelay), fadeMusicOut(), after(silenceBeforeBoss, openFight)));
}

void StepPerformer::operator()(steps::RushBoss1 rush) const {
    enemies.runAction(after(rush.delay, [*this] { bringBoss1(true); }));
}

void StepPerformer::operator()(steps::MusicFade) const {
    enemies.runAction(fadeMusicOut());
}

void StepPerformer::operator()(steps::HoldFlock hold) const {
    // The controls go off before the move starts, so that the player does not steer against it.
    dispatch(events::disableMove);
    dispatch(events::disableShoot);
    dispatch(events::fadeHpBarOut);
    stage::flock()->runAction(easeSineInOut(moveTo(flockLeadSeconds, hold.position)));
}

void StepPerformer::bringBoss1(bool isBossRush) const {
    const Size view = visibleSize();
    GameObject* boss = factory.createBoss1(enemies, isBossRush);
    enemies.addChild(Node::create(), "bossNode")->addChild(boss);
    // Starts beyond the right edge at half height: a view of 1920 by 1080 gives 2920 and 540. As
    // in bringIn, the position is set before the body is made.
    boss->setPosition(view.width + boss1Margin, view.height / 2);
    factory.createBoss1Body(*boss);
    announce(*boss);
}

// Signals to the rest of the game

void StepPerformer::operator()(steps::Subwave) const {
    // Counts subwaves as they are played, whereas the timeline's subwaveCount grows while the
    // level is being put together.
    ++game().subwaveCounter;
}

void StepPerformer::operator()(steps::DisableShoot) const {
    dispatch(events::disableShoot);
}

void StepPerformer::operator()(steps::StartSniperTutorial) const {
    dispatch(events::startSniperTutorial, firstSniperLesson);
}

void StepPerformer::operator()(steps::Win) const {
    dispatch(events::levelComplete, 0);
}

} // namespace torvane
