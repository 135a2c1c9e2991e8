#pragma once

#include "levels/EnemyKind.h"

#include <functional>
#include <map>
#include <vector>

namespace torvane {

class WaveBuilder;

/// What a level can pay towards its stars, counted from its steps: kills by kind, gold bars and loose coins.
/// Stars count plain values, so neither the later zones' coin factor nor the double coin is in it.
struct CoinLedger {
    /// What one draw of a random filler may send in: one of these enemies, or a snake of them.
    struct Choice {
        EnemyKind kind;
        int kills;
        bool hasGoldBar;
        int weight; ///< Its chance, against the weights of the other choices.
    };

    struct Filler {
        int draws;
        std::vector<Choice> options;
    };

    using CoinValues = std::function<float(EnemyKind)>;

    /// The coins of the kind's definition, 0 for an unseen leader. Needs the definitions preloaded.
    static float definedCoin(EnemyKind kind);
    /// What one kill pays at least: a fraction of a coin only sometimes makes a whole one.
    static int killPay(float coin);
    /// A gold bar is worth three times the coin of the kill that completes its group, and one more.
    static int goldBarPay(float coin);

    /// How far below its mean the random fillers' pay falls in an unlucky play, one in a hundred.
    static constexpr double unluckyDeviations = 2.326;

    /// What the level pays when every enemy is shot and every coin collected, but every fraction falls short and
    /// the random fillers draw as in an unlucky play. (That every draw falls on the poorest choice never happens
    /// in a long filler.)
    int unluckyPay(const CoinValues& coinOf) const;

    std::map<EnemyKind, int> kills;
    /// For each group that drops a gold bar, the kinds of its members.
    std::vector<std::vector<EnemyKind>> goldBars;
    float looseCoins = 0;
    std::vector<Filler> fillers;
};

CoinLedger countCoins(const WaveBuilder& script);

} // namespace torvane
