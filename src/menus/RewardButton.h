#pragma once

#include "core/GameTypes.h"
#include "engine/widgets/Button.h"

#include <functional>

namespace torvane {

class ResourceNode;

/// One card of the daily reward. It lies face down until it is picked; then it pays at once and spins round, and the
/// map's coins show its prize when it has turned.
class RewardButton : public Button {
public:
    static RewardButton* create(RewardType rewardType, int amount) { return make<RewardButton>(rewardType, amount); }
    void init(RewardType type, int count);

    /// Pays the reward into the save and spins the card face up, calling back when it has turned.
    void pick(std::function<void()> onSettled);
    /// Shows, in grey, what the card would have paid.
    void flip();

    RewardType getRewardType() const { return rewardType; }
    int getAmount() const { return amount; }
    bool isPicked() const { return picked; }
    bool isShowingBack() const { return showingBack; }

private:
    void addQuestionMark();
    void addAmount();
    void addRewardPicture();
    IntervalPtr turnOver(float seconds, float degrees);
    void showSide(bool back);
    /// Pays the reward into the save, and keeps the coins among it off the map's bar until `showPrize`.
    void updateGameValues();
    void showPrize();

    RewardType rewardType = e_rewardCoins;
    int amount = 0;
    bool showingBack = true;
    bool picked = false;
    /// The bar that leaves this card's coins out until the card has turned.
    WeakRef<ResourceNode> coinBar;
};

} // namespace torvane
