#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace torvane {

class Button;
class RewardButton;

/// The daily reward: nine cards face down, of which the player turns three. Only then can it be closed.
class RewardMessage : public Node {
public:
    static RewardMessage* create(int day) { return make<RewardMessage>(day); }
    void init(int rewardDay);

    /// Whole days since the first start of the game. It is used up with the first card picked.
    int getDay() const { return day; }
    /// As they lie, row by row.
    const std::vector<RewardButton*>& getCards() const { return cards; }
    /// Until the first card is picked, the day is marked in memory only.
    bool isDaySaved() const { return pickCount > 0; }

    /// Of the map's veil under the panel.
    int swallowerIndex = -1;

private:
    void dealCards();
    void pick(RewardButton& card);
    void settle();
    void close();

    int day = 0;
    std::vector<RewardButton*> cards;
    int pickCount = 0;
    int settledCount = 0;
    Button* closeButton = nullptr;
};

} // namespace torvane
