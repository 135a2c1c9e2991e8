/*
 * Shows a bonus as a rising number while coins fly from its symbol to the resource bar. A tween
 * drives the count, each full step sends one coin, and each coin raises the bar's shown value when
 * it lands. A last refresh after the final flight brings the bar to the saved balance. The running
 * total outlives a single count, so a doubled bonus counts on from the first.
 */
#include "gameplay/hud/BonusCounter.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "gameplay/hud/CoinDisplay.h"
#include "objects/Frames.h"
#include "player/pickups/Coin.h"
#include "ui_kit/Localized.h"
#include "ui_kit/ResourceNode.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr Vec2 headingPosition{260, -10};
constexpr Vec2 amountPosition{323, -150};
/// Any wider, and it would run into the star board.
constexpr float widestAmount = 295;
constexpr Vec2 symbolPosition{337, -150};

constexpr float countSeconds = 2;
constexpr float flightSeconds = 1;
/// A larger bonus is shared out among about so many coins.
constexpr int mostCoins = 500;

} // namespace

void BonusCounter::init(ResourceNode& bar) {
    resourceNode = &bar;
    heading = addChild(Sprite::create(localizedPicture("bonus"), headingPosition), "bonus");
    amountLabel = addChild(localizedLabel("+0", {100, 120}, colors::panelText, amountPosition), "featherBonusLabel");
    amountLabel->setAnchorPoint(1, 0.5f);
    flyingCoins = addChild(Node::create(), "featherEffectNode");
    coinSymbol = addChild(Sprite::create("win_coin_symbol.png", symbolPosition), "featherSymbol");
    coinSymbol->setAnchorPoint(0, 0.5f);
    // Coins get no position of their own, so they start at this node's origin, the middle of the
    // symbol. The symbol's anchor has to be set before its box is read.
    flyingCoins->setPosition(coinSymbol->getBoundingBox().center());
}

void BonusCounter::addBonus(int bonus) {
    heading->setScale(0);
    coinSymbol->setOpacity(0);
    amountLabel->setOpacity(0);
    // A bonus of 300 gives 300 / 500 = 0, raised to a step of 1 and so 300 coins. A bonus of 1200
    // gives a step of 2 and 600 coins.
    runAction(sequence(delay(1), targeted(heading, easeElasticOut(scaleTo(1, 1))), targeted(coinSymbol, fadeIn(0.1f)),
                       targeted(amountLabel, fadeIn(0.1f)), countUp(bonus, std::max(1, bonus / mostCoins))));
}

void BonusCounter::addDoubleBonus(int bonus) {
    const int extra = (doubleBonusFactor - 1) * bonus;
    // Credited before the count starts, because landing coins never raise the bar above the saved
    // balance.
    saved().coins.addInMemory(extra);
    runAction(sequence(delay(0.5f), countUp(extra, 1)));
}

IntervalPtr BonusCounter::countUp(int amount, int step) {
    const auto showCount = [this, step, done = 0](float value) mutable {
        // One frame can cover several units, and the loop takes them one by one so that no coin is
        // missed. A rest smaller than a step sends no coin, but is still counted in the label.
        while (done < static_cast<int>(value)) {
            ++counted;
            if (++done % step == 0)
                sendCoin(step);
        }
        amountLabel->setString("+" + std::to_string(counted));
        // A label 590 wide is shrunk to half, and a narrow one is never enlarged.
        amountLabel->setScale(std::min(1.0f, widestAmount / amountLabel->getContentSize().width));
    };
    // Waits for one flight more, so that the last coins have landed before the bar is refreshed.
    return sequence(tween(countSeconds, 0, static_cast<float>(amount), showCount),
                    after(flightSeconds, [this] { resourceNode->updateValues(false, true); }));
}

void BonusCounter::sendCoin(int worth) {
    playSound("bonusChing");
    Sprite* coin = flyingCoins->addChild(createCoinEffect());
    coin->setRotation(static_cast<float>(3 * randomInt(-10, 10)));

    const float sway = randomFloat(-100, 100);
    // The three moves cancel out, as with a sway of 80: up 40, down 80, up 40. They last as long
    // as the flight and only bend its path, so the coin still ends at the target.
    coin->runAction(sequence(easeSineOut(moveBy(flightSeconds / 4, {0, sway / 2})),
                             easeSineInOut(moveBy(flightSeconds / 2, {0, -sway})),
                             easeSineIn(moveBy(flightSeconds / 4, {0, sway / 2}))));

    // A pickup caught during the fly-off has brought the bar up to the balance already.
    const auto land = call([this, worth] {
        const int shown = std::min(saturatingSum(resourceNode->getApparentCoinValue(), worth), saved().coins.value);
        resourceNode->setCoinValueManually(shown, false, true);
    });
    // The icon's place is in world units, while the coin moves in the space of its parent.
    const Vec2 target = flyingCoins->convertToNodeSpace(CoinDisplay::coinIconOf(*resourceNode));
    coin->runAction(sequence(easeCircleIn(moveTo(flightSeconds, target)), land, removeSelf()));
}

Sprite* BonusCounter::createCoinEffect() {
    auto frames = collectFrames(Coin::frames);
    // Starts each coin at a random frame, so that they do not spin in step.
    std::rotate(frames.begin(), frames.begin() + randomInt(0, static_cast<int>(frames.size()) - 1), frames.end());
    Sprite* coin = Sprite::create(*frames.front());
    coin->runAction(forever(animate(frames, 0.05f)));
    return coin;
}

} // namespace torvane
