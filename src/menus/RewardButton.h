#pragma once

#include "core/GameTypes.h"
#include "engine/widgets/Button.h"

#include <functional>

namespace torvane {

/// One card of the daily reward. It lies face down until it is picked, and then spins round and pays.
class RewardButton : public Button {
public:
    static RewardButton* create(RewardType rewardType, int amount) { return make<RewardButton>(rewardType, amount); }
    void init(RewardType type, int count);

    /// Spins the card face up, and calls back as it pays.
    void pick(std::function<void()> onSettled);
    /// Shows, in grey, what the card would have paid.
    void flip();
    /// Pays the reward into the save.
    void updateGameValues() const;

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

    RewardType rewardType = e_rewardCoins;
    int amount = 0;
    bool showingBack = true;
    bool picked = false;
};

} // namespace torvane
