#pragma once

#include "levels/SpawnGrid.h"
#include "levels/TimelineStep.h"

#include <string_view>
#include <vector>

namespace torvane {

/// A level's steps in firing order, and the spawn templates that append them. It is plain data: `Enemies` plays it.
/// Every `delay` counts from the step before, and every template call makes one spawn group.
class SpawnTimeline : public SpawnGrid {
public:
    struct Leader {
        EnemyKind kind;
        std::string_view aiName;
        Vec2 position;
        float delay;
        float angle = heading::left;
    };

    using SpawnGrid::SpawnGrid;

    const std::vector<TimelineStep>& getSteps() const { return timeline; }
    /// For spawn number n, at index n - 1: the kills that earn the group's gold bar, or 0 when it has none.
    const std::vector<int>& getGroupCounts() const { return groupCounts; }
    int getSubwaveCount() const { return subwaveCount; }
    /// Game seconds from the start to the last step.
    float getDuration() const;
    /// Makes room for the next stage of a level. Spawn numbers go on counting.
    void clearSteps() { timeline.clear(); }

    /// The pause that opens a wave.
    void updateCurrentSubwave(float delay);
    void win(float delay);

    void addEnemey(EnemyKind kind, std::string_view aiName, Vec2 position, float delay, float angle = heading::left);
    /// A train that holds the timeline for one interval after each of its members.
    void addEnemey(EnemyKind kind, std::string_view aiName, Vec2 position, float delay, int count, float interval,
                   float angle = heading::left);
    /// A train beside the timeline: the next step counts from its first member.
    void addEnemeySync(EnemyKind kind, std::string_view aiName, Vec2 position, float delay, int count, float interval,
                       float angle = heading::left);
    void addEnemeyInColumn(EnemyKind kind, std::string_view aiName, Vec2 position, float delay, int count,
                           float spacing, float angle = heading::left);
    void addEnemeyInQueue(EnemyKind kind, std::string_view aiName, Vec2 position, float delay, int count,
                          float angle = heading::left);
    /// Two cows of one group, so that each rages when the other dies.
    void addEnemeyGroupForCow(EnemyKind kind, std::string_view aiName, Vec2 position, Vec2 offset, float delay,
                              float angle = heading::left);
    void addEnemeyInSwarm(EnemyKind kind, std::string_view aiName, Vec2 position, float delay, const SwarmShape& shape,
                          float angle = heading::left);
    /// A leader and, `gap` seconds later, a swarm that homes on `followOffset` in the leader's space.
    void addEnemeyInSwarmWithTarget(EnemyKind kind, std::string_view aiName, Vec2 position, float gap,
                                    const SwarmShape& shape, Vec2 followOffset, const Leader& leader,
                                    float angle = heading::left);
    void addCoinRandom(float delay, Vec2 position, float scrollFactor, int count, float spread, float value);

protected:
    void addStep(float delay, TimelineStep::Deed deed);

private:
    /// Hands out the next spawn number.
    int openGroup(int killsForGoldBar);
    std::vector<Vec2> swarmPlaces(Vec2 centre, const SwarmShape& shape, float gridStep) const;

    std::vector<TimelineStep> timeline;
    std::vector<int> groupCounts;
    int subwaveCount = 0;
    int spawnGroupCounter = 0;
};

} // namespace torvane
