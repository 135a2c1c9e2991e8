/*
 * Works out what a level script pays without playing it. countCoins first marks the steps that
 * belong to random fillers and turns each filler into weighted choices, then sends the other steps
 * through a visitor that tallies kills, loose coins and group members. The ledger holds only
 * counts; unluckyPay prices them later through a function that the caller passes, adding the
 * certain pay to a low estimate for the fillers.
 */
#include "levels/CoinLedger.h"

#include "core/Game.h"
#include "levels/WaveBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace torvane {
namespace {

constexpr float goldBarFactor = 3;
// In parts, the unseen head included.
constexpr int smallestRewardedSnake = 5;

/// The mortal enemies of the steps outside the fillers, by spawn group.
struct KillCounter {
    void operator()(const steps::Single& single) { add(single.order, 1); }
    void operator()(const steps::SwarmLeader& leader) { add(leader.order, 1); }
    void operator()(const steps::Train& train) { add(train.order, train.count); }
    void operator()(const steps::Queue& queue) { add(queue.order, queue.parts - 1); } // Its leader is unseen.
    void operator()(const steps::Swarm& swarm) { add(swarm.order, static_cast<int>(swarm.places.size())); }
    void operator()(const steps::CoinScatter& scatter) { ledger.looseCoins += scatter.value * scatter.count; }
    void operator()(const auto& /*paysNothing*/) {}

    void add(const SpawnOrder& order, int count) {
        // An unseen leader in `groups` would price its gold bar as if its coin were 0, at 1.
        if (order.kind == EnemyKind::e_dummy || count <= 0)
            return;
        ledger.kills[order.kind] += count;
        groups[order.group].insert(order.kind);
    }

    CoinLedger& ledger;
    std::map<int, std::set<EnemyKind>> groups;
};

} // namespace

float CoinLedger::definedCoin(EnemyKind kind) {
    if (kind == EnemyKind::e_dummy)
        return 0;
    return game().enemyDefinitions.at(std::string(objectName(kind)))["properties"]["coin"].asFloat();
}

int CoinLedger::killPay(float coin) {
    return static_cast<int>(std::floor(coin));
}

int CoinLedger::goldBarPay(float coin) {
    // A coin of 0.5 gives 2: the floor of 1.5, and one more.
    return static_cast<int>(std::floor(goldBarFactor * coin)) + 1;
}

int CoinLedger::unluckyPay(const CoinValues& coinOf) const {
    int pay = static_cast<int>(std::floor(looseCoins));
    for (auto [kind, count] : kills)
        pay += count * killPay(coinOf(kind));
    for (const std::vector<EnemyKind>& kinds : goldBars) {
        // Any member may be the last to die, so the cheapest one sets the price.
        int poorest = std::numeric_limits<int>::max();
        for (EnemyKind kind : kinds)
            poorest = std::min(poorest, goldBarPay(coinOf(kind)));
        pay += poorest;
    }
    double mean = 0;
    double variance = 0;
    for (const Filler& filler : fillers) {
        double weights = 0;
        double sum = 0;
        double squares = 0;
        for (const Choice& choice : filler.options) {
            const float coin = coinOf(choice.kind);
            // A snake of 7 parts with a coin of 1 is worth 6 kills and a bar of 4, so 10.
            const double value = choice.kills * killPay(coin) + (choice.hasGoldBar ? goldBarPay(coin) : 0);
            weights += choice.weight;
            sum += choice.weight * value;
            squares += choice.weight * value * value;
        }
        // Without weights there is nothing to divide by.
        if (weights <= 0)
            continue;
        const double drawMean = sum / weights;
        mean += filler.draws * drawMean;
        // Variances of independent draws add up; the clamp keeps rounding from putting a negative
        // number under the root.
        variance += filler.draws * std::max(0.0, squares / weights - drawMean * drawMean);
    }
    // For 20 draws of 0 or 1 at even weights the mean is 10 and the variance 5, so 10 - 5.2 gives
    // 4. The tiny addend keeps a whole number that rounding left just short from losing a coin.
    return pay + static_cast<int>(std::floor(std::max(0.0, mean - unluckyDeviations * std::sqrt(variance)) + 1e-9));
}

CoinLedger countCoins(const WaveBuilder& script) {
    CoinLedger ledger;
    const std::vector<TimelineStep>& steps = script.getSteps();
    std::vector<bool> isDrawn(steps.size());
    for (const WaveBuilder::Filler& filler : script.getFillers()) {
        // The range is half open: endStep itself is not part of the filler.
        std::fill(isDrawn.begin() + static_cast<std::ptrdiff_t>(filler.firstStep),
                  isDrawn.begin() + static_cast<std::ptrdiff_t>(filler.endStep), true);
        CoinLedger::Filler& counted = ledger.fillers.emplace_back(CoinLedger::Filler{filler.draws, {}});
        for (std::size_t kind = 0; kind < filler.weights.size() && kind < sea::nothing; ++kind) {
            if (filler.weights[kind] <= 0)
                continue;
            const auto [enemy, parts] = WaveBuilder::seaDrawOf(static_cast<sea::Kind>(kind));
            const bool isSnake = parts > 1;
            counted.options.push_back(
                {enemy, isSnake ? parts - 1 : 1, isSnake && parts >= smallestRewardedSnake, filler.weights[kind]});
        }
        // A draw of nothing pays nothing.
        if (filler.weights.size() > sea::nothing && filler.weights[sea::nothing] > 0)
            counted.options.push_back({EnemyKind::e_dummy, 0, false, filler.weights[sea::nothing]});
    }

    KillCounter counter{ledger, {}};
    for (std::size_t index = 0; index < steps.size(); ++index) {
        if (!isDrawn[index])
            std::visit(counter, steps[index].deed);
    }
    for (const auto& [group, kinds] : counter.groups) {
        // Groups count from 1, the list from 0.
        if (script.getGroupCounts().at(group - 1) > 0)
            ledger.goldBars.emplace_back(kinds.begin(), kinds.end());
    }
    return ledger;
}

} // namespace torvane
