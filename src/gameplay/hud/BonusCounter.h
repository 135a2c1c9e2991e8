#pragma once

#include "engine/scene/Node.h"

namespace torvane {

class Label;
class ResourceNode;
class Sprite;

/// Counts up the star bonus on a win screen, with coins that fly to the resource bar. The bonus has been paid by then,
/// so this only brings the bar up to the saved balance. It shares the menu's origin.
class BonusCounter : public Node {
public:
    static constexpr int doubleBonusFactor = 2;

    static BonusCounter* create(ResourceNode& bar) { return make<BonusCounter>(bar); }
    void init(ResourceNode& bar);

    void addBonus(int bonus);
    /// Credits the bonus once more, in memory, and counts on.
    void addDoubleBonus(int bonus);

    /// A spinning coin.
    static Sprite* createCoinEffect();

private:
    /// Counts on by `amount`, and sends a coin for every `step` of it.
    IntervalPtr countUp(int amount, int step);
    void sendCoin(int worth);

    ResourceNode* resourceNode = nullptr;
    Sprite* heading = nullptr;
    Label* amountLabel = nullptr;
    Sprite* coinSymbol = nullptr;
    Node* flyingCoins = nullptr;
    int counted = 0;
};

} // namespace torvane
