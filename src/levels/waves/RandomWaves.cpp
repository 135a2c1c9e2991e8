/*
 * Fills a stretch of a sea level with randomly drawn enemies. The weights are turned into running
 * totals, a roll against them picks a row of seaSpawns, and drawCourse turns that row into a start
 * position and heading. The draws become ordinary steps while the wave is being built, and a
 * Filler records which steps they are and the weights behind them.
 */
#include "levels/WaveBuilder.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace torvane {
namespace {

using enum EnemyKind;

enum class Edge { right, bottom, left };

struct SeaSpawn {
    EnemyKind kind;
    std::string_view aiName;
    Edge edge;
    int nearest; // The range along the edge: x at the bottom, else an offset from the middle.
    int farthest;
    float waitFactor; // Tougher enemies leave more room before them.
    int wobble = 0;   // The heading strays by up to so many steps either way.
    bool convergesOnMiddle = false;
};

// In the order of sea::Kind.
constexpr SeaSpawn seaSpawns[] = {
    {e_fishWeak, "AI", Edge::right, -400, 400, 1},
    {e_jellyfish, "AIBurst", Edge::bottom, 800, 1800, 2.5f},
    {e_diver, "AIVerticalFollow", Edge::right, -400, 400, 4},
    {e_fish, "AIStraight", Edge::right, -300, 300, 1},
    {e_seaSnake, "AISinEase", Edge::right, -300, 300, 6},
    {e_seaAligator, "AI", Edge::right, -300, 300, 6},
    {e_jellyfish, "AIBurst", Edge::bottom, 100, 1100, 2.5f},
    {e_squid, "AIStraight", Edge::left, -300, 300, 3},
    {e_seaMine, "AI", Edge::right, -500, 500, 1, 10},
    {e_puffer, "AIStraight", Edge::right, -250, 250, 2, 10},
    {e_fishFast, "AIStraight", Edge::right, -500, 500, 1, 3, true},
};
// sea::Kind values index the table directly, so a new kind needs its row at the same place. This
// checks the length but not the order.
static_assert(std::size(seaSpawns) == sea::nothing);

constexpr float shortestGapShare = 0.8f;
constexpr float wobbleStep = pi / 100;
constexpr float convergenceDistance = 2000;
constexpr float leftEntryX = -500;
constexpr int seaSnakeParts = 15;

struct Course {
    Vec2 position;
    float angle;
};

// Wobble and convergence shape courses from the right edge only, as the other two edges return
// first. A wobble of 10 strays by up to 18 degrees. Convergence turns by the offset over 2000: at
// a heightScale of 1, an offset of 500 gives 0.25 radians and -500 gives -0.25.
Course drawCourse(const SeaSpawn& spawn, const SpawnGrid& grid) {
    const auto along = static_cast<float>(randomInt(spawn.nearest, spawn.farthest));
    if (spawn.edge == Edge::bottom)
        return {{along, SpawnGrid::seaFloorY}, heading::up};
    if (spawn.edge == Edge::left)
        return {{leftEntryX, grid.offMiddle(along).y}, heading::right};

    double angle = std::numbers::pi;
    if (spawn.wobble > 0)
        angle += randomInt(-spawn.wobble, spawn.wobble) * wobbleStep;
    if (spawn.convergesOnMiddle)
        angle += grid.heightScale * along / convergenceDistance;
    return {grid.offMiddle(along), static_cast<float>(angle)};
}

} // namespace

// Takes the part count from the same constant as the spawning below, so the two agree. The kind
// must be below sea::nothing, which has no row.
WaveBuilder::SeaDraw WaveBuilder::seaDrawOf(sea::Kind kind) {
    const EnemyKind drawn = seaSpawns[kind].kind;
    return {drawn, drawn == e_seaSnake ? seaSnakeParts : 1};
}

void WaveBuilder::addWaveEnemyRandom(float delay, float duration, float rate, sea::Weights weights) {
    // Copied first because partial_sum overwrites the weights in place, and the filler needs the
    // single shares.
    const sea::Weights shares = weights;
    std::partial_sum(weights.begin(), weights.end(), weights.begin());
    if (weights.empty() || weights.back() <= 0)
        return;

    const int draws = static_cast<int>(duration * rate);
    // The reference is used again after the loop, so nothing in the loop may append to fillers.
    Filler& filler = fillers.emplace_back(Filler{getSteps().size(), 0, draws, shares});
    for (int draw = 0; draw < draws; ++draw) {
        // Finds the first running total that reaches the roll. Weights 2, 0, 3 become 2, 2, 5:
        // rolls 1 and 2 pick entry 0, rolls 3 to 5 pick entry 2, and the zero weight is never
        // picked.
        const auto drawn = std::ranges::lower_bound(weights, randomInt(1, weights.back())) - weights.begin();
        // A rate of 0.4 gives gaps of 2 to 2.5 before the row's waitFactor is applied.
        const float gap = draw == 0 ? delay : 1 / rate * randomFloat(shortestGapShare, 1);
        if (drawn >= sea::nothing)
            continue;

        const SeaSpawn& spawn = seaSpawns[drawn];
        const auto [position, angle] = drawCourse(spawn, *this);
        if (spawn.kind == e_seaSnake)
            addEnemeyInQueue(spawn.kind, spawn.aiName, position, gap * spawn.waitFactor, seaSnakeParts, angle);
        else
            addEnemey(spawn.kind, spawn.aiName, position, gap * spawn.waitFactor, angle);
    }
    // One past the last step added, so a run that drew no enemies leaves an empty range.
    filler.endStep = getSteps().size();
}

} // namespace torvane
