/*
 * Runs a round of card picking: the deck is shuffled and laid out, three cards are paid and
 * turned, then the rest are shown. Two counters drive it. `pickCount` rises at the touch and shuts
 * off further picks, while `settledCount` rises when a card has finished turning and opens the way
 * to `close`.
 */
#include "menus/RewardMessage.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "menus/MenuEvents.h"
#include "menus/Panels.h"
#include "menus/RewardButton.h"
#include "menus/Rewards.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"

namespace torvane {
namespace {

constexpr int picksPerDay = 3;
constexpr int upperRowSize = 5;
constexpr ByLanguage<Vec2> subtitlePosition{{0, 100}, {-30, 100}};

struct Card {
    RewardType type;
    /// Coins grow with the player's progress.
    int amount;
};

constexpr Card deck[] = {
    {e_rewardCoins, 4000},    {e_rewardCoins, 4000},   {e_rewardCoins, 8000},
    {e_rewardCoins, 12000},   {e_rewardMagnet, 3},     {e_rewardDoubleCoin, 2},
    {e_rewardSuperTookan, 1}, {e_rewardSlowMotion, 1}, {e_rewardInvulnerable, 1},
};

/// A row of five above a row of four.
Vec2 placeOfCard(int index, Size card) {
    const bool isUpper = index < upperRowSize;
    // The upper row takes columns -2 to 2. The lower holds indices 5 to 8, and subtracting 6.5
    // gives -1.5 to 1.5, which centres four cards under five.
    const float column = static_cast<float>(index) - (isUpper ? 2 : upperRowSize + 1.5f);
    return {column * (card.width + 40) - 20, isUpper ? -50 : -(card.height + 80)};
}

} // namespace

void RewardMessage::init(int rewardDay) {
    day = rewardDay;
    setCascadeOpacityEnabled(true);
    const Size board = panels::addPanel(*this);
    panels::addLabel(*this, board, "daily_reward_title");
    addChild(localizedLabel(game().getText("daily_reward"), {60, 90}, colors::panelText, subtitlePosition.current()));
    // Scale 0 keeps it out of sight, and it stays disabled until `settle` brings it up.
    closeButton = panels::addCloseButton(*this, 0, [this] { close(); });
    closeButton->setEnabled(false);
    dealCards();

    setScale(0);
    runAction(easeSineOut(scaleTo(1, panels::fittingScale(panels::largeScale, visibleSize().center()))));
}

void RewardMessage::dealCards() {
    for (const auto [type, amount] : deck) {
        auto* card = addChild(RewardButton::create(type, type == e_rewardCoins ? scaledByProgress(amount) : amount));
        onClick(card, [this, card] { pick(*card); });
        cards.push_back(card);
    }
    // Shuffled before the places are given out, so that the order in `cards` is also the order on
    // the board.
    randomShuffle(cards);
    for (int index = 0; RewardButton * card : cards)
        card->setPosition(placeOfCard(index++, card->getContentSize()));
}

void RewardMessage::pick(RewardButton& card) {
    card.pick([this] { settle(); });
    // The day is used up in the same write as its first prize.
    if (pickCount == 0)
        saved().lastDayOfDailyReward.store(day);
    // At once, so that no fourth finger can lift in the same frame.
    const bool isPickingClosed = ++pickCount == picksPerDay;
    if (isPickingClosed)
        for (RewardButton* each : cards)
            each->setTouchEnabled(false);
}

void RewardMessage::settle() {
    // A card can be picked while others still spin, so the third touch would be too early to
    // reveal the rest.
    const bool isRevealed = ++settledCount == picksPerDay;
    if (!isRevealed)
        return;
    for (RewardButton* card : cards)
        if (!card->isPicked())
            card->flip();
    closeButton->setEnabled(true);
    closeButton->runAction(easeBounceOut(scaleTo(1, panels::largeCloseScale)));
}

void RewardMessage::close() {
    panels::releaseMap(*this, swallowerIndex);
    runAction(sequence(fadeOut(0.15f), call([] { dispatch(events::showRateUsMessage); }), removeSelf()));
}

} // namespace torvane
