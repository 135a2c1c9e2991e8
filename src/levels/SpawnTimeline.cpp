/*
 * Turns calls for single enemies, trains, columns, snakes, swarms and coins into a flat list of
 * steps; nothing is spawned here. Each step carries its own wait, and the enemy steps also carry
 * position, angle and a group number that ties a formation together. openGroup hands out that
 * number and records the kills for the gold bar, and addStep appends, so the order of calls is the
 * order of play.
 */
#include "levels/SpawnTimeline.h"

#include <utility>

namespace torvane {
namespace {

constexpr int noGoldBar = 0;
constexpr int smallestRewardedGroup = 5;

// Five members ask for five kills, while four give 0, which means no bar.
int killsForGoldBar(int members) {
    return members >= smallestRewardedGroup ? members : noGoldBar;
}

} // namespace

float SpawnTimeline::getDuration() const {
    // Summed in double, so that rounding does not build up over a long list of small waits.
    double seconds = 0;
    for (const TimelineStep& step : timeline)
        seconds += step.delay;
    return static_cast<float>(seconds);
}

void SpawnTimeline::updateCurrentSubwave(float delay) {
    ++subwaveCount;
    addStep(delay, steps::Subwave{});
}

void SpawnTimeline::win(float delay) {
    addStep(delay, steps::Win{});
}

void SpawnTimeline::addEnemey(EnemyKind kind, std::string_view aiName, Vec2 position, float delay, float angle) {
    addStep(delay, steps::Single{{kind, std::string(aiName), position, angle, openGroup(noGoldBar)}});
}

void SpawnTimeline::addEnemey(EnemyKind kind, std::string_view aiName, Vec2 position, float delay, int count,
                              float interval, float angle) {
    const SpawnOrder order{kind, std::string(aiName), position, angle, openGroup(killsForGoldBar(count))};
    // The exchange spends the opening delay on the first member and leaves interval for the rest.
    // Delay 2, interval 0.5 and count 3 give waits of 2, 0.5, 0.5 and a closing pause of 0.5. With
    // count 0 the pause alone waits out the delay.
    for (int member = 0; member < count; ++member)
        addStep(std::exchange(delay, interval), steps::Single{order});
    addStep(delay, steps::Pause{});
}

void SpawnTimeline::addEnemeySync(EnemyKind kind, std::string_view aiName, Vec2 position, float delay, int count,
                                  float interval, float angle) {
    const SpawnOrder order{kind, std::string(aiName), position, angle, openGroup(killsForGoldBar(count))};
    // One step stands for the whole train, so getDuration grows by delay alone.
    addStep(delay, steps::Train{order, count, interval});
}

void SpawnTimeline::addEnemeyInColumn(EnemyKind kind, std::string_view aiName, Vec2 position, float delay, int count,
                                      float spacing, float angle) {
    SpawnOrder order{kind, std::string(aiName), position, angle, openGroup(killsForGoldBar(count))};
    // Takes the whole delay, so that the members can follow with waits of 0 and enter together.
    addStep(delay, steps::Pause{});
    for (int member = 0; member < count; ++member) {
        // Centres the column: at spacing 100, three members stand at -100, 0 and 100, four at
        // -150, -50, 50 and 150.
        order.position.y = position.y + (member - (count - 1) / 2.0f) * spacing;
        addStep(0, steps::Single{order});
    }
}

void SpawnTimeline::addEnemeyInQueue(EnemyKind kind, std::string_view aiName, Vec2 position, float delay, int count,
                                     float angle) {
    // The invisible leader makes a snake long enough for a reward, but cannot be killed.
    const int group = openGroup(count >= smallestRewardedGroup ? count - 1 : noGoldBar);
    addStep(delay, steps::Queue{{kind, std::string(aiName), position, angle, group}, count});
}

void SpawnTimeline::addEnemeyGroupForCow(EnemyKind kind, std::string_view aiName, Vec2 position, Vec2 offset,
                                         float delay, float angle) {
    SpawnOrder order{kind, std::string(aiName), position, angle, openGroup(noGoldBar)};
    addStep(delay, steps::Single{order});
    // Only the position changes; the second cow keeps the group number.
    order.position += offset;
    addStep(0, steps::Single{order});
}

void SpawnTimeline::addEnemeyInSwarm(EnemyKind kind, std::string_view aiName, Vec2 position, float delay,
                                     const SwarmShape& shape, float angle) {
    const int group = openGroup(killsForGoldBar(shape.columns * shape.rows));
    addStep(delay, steps::Swarm{.order = {kind, std::string(aiName), position, angle, group},
                                .shape = shape,
                                .places = swarmPlaces(position, shape, shape.spacing / 2),
                                .hasLeader = false,
                                .followOffset = {}});
}

void SpawnTimeline::addEnemeyInSwarmWithTarget(EnemyKind kind, std::string_view aiName, Vec2 position, float gap,
                                               const SwarmShape& shape, Vec2 followOffset, const Leader& leader,
                                               float angle) {
    // A dummy cannot die, so counting it would put the gold bar out of reach.
    const int mortalLeaders = leader.kind == EnemyKind::e_dummy ? 0 : 1;
    const int group = openGroup(killsForGoldBar(shape.columns * shape.rows + mortalLeaders));
    // The leader's step must come first, as it sets the target that the swarm's step then leaves
    // alone. The shared group number leads both to one manager.
    addStep(leader.delay,
            steps::SwarmLeader{{leader.kind, std::string(leader.aiName), leader.position, leader.angle, group}});
    addStep(gap, steps::Swarm{.order = {kind, std::string(aiName), position, angle, group},
                              .shape = shape,
                              .places = swarmPlaces(position + followOffset, shape, shape.spacing),
                              .hasLeader = true,
                              .followOffset = followOffset});
}

void SpawnTimeline::addCoinRandom(float delay, Vec2 position, float scrollFactor, int count, float spread,
                                  float value) {
    // The step does not carry this number; the call only uses one up.
    openGroup(noGoldBar);
    addStep(delay, steps::CoinScatter{position, scrollFactor, count, spread, value});
}

void SpawnTimeline::addStep(float delay, TimelineStep::Deed deed) {
    timeline.push_back({delay, std::move(deed)});
}

int SpawnTimeline::openGroup(int killsForGoldBar) {
    // Both lines move together, which keeps group n at index n - 1, even after clearSteps.
    groupCounts.push_back(killsForGoldBar);
    return ++spawnGroupCounter;
}

std::vector<Vec2> SpawnTimeline::swarmPlaces(Vec2 centre, const SwarmShape& shape, float gridStep) const {
    std::vector<Vec2> places;
    for (int column = 0; column < shape.columns; ++column) {
        // Offsets start at minus half the count, so four columns stand at -2, -1, 0 and 1 steps,
        // half a step to the low side of centre.
        const float x = centre.x + (column - shape.columns / 2.0f) * gridStep;
        for (int row = 0; row < shape.rows; ++row)
            places.push_back(raised({x, centre.y}, (row - shape.rows / 2.0f) * gridStep));
    }
    return places;
}

} // namespace torvane
