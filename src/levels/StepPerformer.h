#pragma once

#include "levels/TimelineStep.h"

namespace torvane {

class Enemies;
class EnemyFactory;
class GameObject;
class QueueManager;
class SwarmManager;

/// Does on stage what the steps of a timeline describe, as a visitor of `TimelineStep::Deed`.
/// It is only a pair of references, so the actions that it starts carry a copy of it.
class StepPerformer {
public:
    StepPerformer(Enemies& enemies, const EnemyFactory& factory) : enemies(enemies), factory(factory) {}

    /// Sets up ahead of time what a step needs: the manager of a swarm or a snake.
    void prepare(const TimelineStep::Deed& deed) const;

    void operator()(steps::Pause) const {}
    void operator()(steps::Subwave) const;
    void operator()(const steps::Single& single) const;
    void operator()(const steps::Train& train) const;
    void operator()(const steps::Queue& queue) const;
    void operator()(const steps::SwarmLeader& leader) const;
    void operator()(const steps::Swarm& swarm) const;
    void operator()(const steps::CoinScatter& scatter) const;
    void operator()(steps::BossIntro intro) const;
    void operator()(steps::RushBoss1 rush) const;
    void operator()(steps::MusicFade) const;
    void operator()(steps::HoldFlock hold) const;
    void operator()(steps::DisableShoot) const;
    void operator()(steps::StartSniperTutorial) const;
    void operator()(steps::Win) const;

private:
    GameObject* spawn(const SpawnOrder& order, Vec2 position, int queueIndex = 0) const;
    void bringIn(GameObject& enemy, const SpawnOrder& order, Vec2 position, int queueIndex) const;
    void bringBoss1(bool isBossRush) const;

    template <class Manager>
    Manager& managerOf(int group) const;
    SwarmManager& prepareManager(const steps::Swarm& swarm) const;
    QueueManager& prepareManager(const steps::Queue& queue) const;

    Enemies& enemies;
    const EnemyFactory& factory;
};

} // namespace torvane
