/*
 * Books coins and feathers as they are caught and shows the level's progress towards its stars.
 * Events bring in each pickup, which is added to the saved values in memory before the resource
 * bar is refreshed from them. A coin also plays a ching of changing pitch and, unless the stars
 * are free, moves the star bars. The multiplier and the bars are placed by the resource bar's
 * labels and icon, so that bar has to be positioned first.
 */
#include "gameplay/hud/CoinDisplay.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/LoadingBar.h"
#include "ui_kit/CoinParticle.h"
#include "ui_kit/Localized.h"
#include "ui_kit/ResourceNode.h"

namespace torvane {
namespace {

constexpr float firstStarDrop = 80;
constexpr float starSpacing = 60;
constexpr int unearnedOpacity = 150;
constexpr ColorF gold{1, 0.85f, 0, 1};

constexpr int framesBetweenChings = 3;
/// The chings climb so many steps of their scale, and come down again.
constexpr int chingSteps = 6;

/// Later levels pay more for the same coin.
int coinFactorOf(int level) {
    // The first match wins, so the levels have to be tested from the highest down: level 65 fails
    // the first test and gets 5.
    return level >= 80 ? 10 : level >= 60 ? 5 : level >= 40 ? 2 : 1;
}

const std::pair<int, int>& thresholds() {
    return game().levelCoinThresholds.at(game().currentLevel);
}

bool areStarsFree() {
    // A second threshold of 0 marks a level whose stars are all shown as earned from the start.
    return thresholds().second == 0;
}

} // namespace

void CoinDisplay::init() {
    resourceNode = ResourceNode::create();
    resourceNode->setAnchorPoint(1, 1);
    resourceNode->setPosition(visibleSize().width, visibleSize().height);
    addMultiplier();
    addStarBars();

    listen(events::addCoin, [this](float value) { addCoin(value); });
    listen(events::addFeather, [this] {
        saved().feather.addInMemory(1);
        resourceNode->updateValues(false, true);
        playSound("fuel_ching");
    });
    scheduleUpdate();
}

void CoinDisplay::update(float) {
    ++framesSinceChing;
    // The number of coins may grow wider at any time, so a visible multiplier is placed anew each
    // frame.
    if (timesLabel->isVisible())
        placeMultiplier();
}

Vec2 CoinDisplay::coinIconOf(const ResourceNode& bar) {
    return bar.getChildByName("coinNode")->getChildByName("sprite")->getWorldPosition();
}

void CoinDisplay::addMultiplier() {
    timesLabel = addChild(Label::create("x", fonts::englishOutlined, 60));
    multiplierLabel = addChild(localizedLabel("", {60, 100}, typefaces::outlinedNumbers), "coinMultiplyerLabel");
    for (Label* label : {timesLabel, multiplierLabel}) {
        label->setAnchorPoint(1, 0.5f);
        label->setColor(colors::panelTitle);
    }
    setCoinMultiplierLabel(1, true);
}

/// Just left of the number of coins, however long that has grown.
void CoinDisplay::placeMultiplier() {
    const Node* coins = resourceNode->getChildByName("coinLabel");
    timesLabel->setPosition(coins->getWorldPosition() - Vec2{coins->getContentSize().width + 20, 0});
    multiplierLabel->setPosition(timesLabel->getPosition() - Vec2{timesLabel->getContentSize().width + 10, 0});
}

void CoinDisplay::setCoinMultiplierLabel(int value, bool pop) {
    multiplierLabel->setString(std::to_string(value));
    // A factor of 1 shows neither the number nor the x.
    multiplierLabel->setVisible(value > 1);
    timesLabel->setVisible(value > 1);
    placeMultiplier();
    if (pop)
        multiplierLabel->runAction(sequence(scaleTo(0.02f, 1.5f), easeSineOut(scaleTo(0.2f, 1))));
}

void CoinDisplay::addStarBars() {
    Vec2 place = coinIconOf(*resourceNode) - Vec2{0, firstStarDrop};
    for (LoadingBar*& bar : starBars) {
        // The first star is earned in every level, so only the later ones depend on the
        // thresholds.
        const bool isEarned = &bar == &starBars.front() || areStarsFree();
        addChild(Sprite::create("star_frame.png", place));
        bar = addChild(LoadingBar::create("star_bar.png", isEarned ? 100 : 0), 1);
        bar->setPosition(place);
        bar->setRotation(90);
        bar->setOpacity(isEarned ? 255 : unearnedOpacity);
        place.y -= starSpacing;
    }
}

void CoinDisplay::addCoin(float value) {
    // A coin of value 3 in level 65 is worth 3 * 5 = 15, or 30 while double coins are active.
    const double worth =
        value * static_cast<float>(coinFactorOf(game().currentLevel) * (game().isDoubleCoinActive ? 2 : 1));
    // The balance and the count of enemy coins grow alike. The sum is formed as a double, so it
    // cannot overflow an int before it is saturated.
    for (SaveSlot<int>* slot : {&saved().coins, &saved().enemyCoins})
        slot->value = saturatingInt(slot->value + worth);
    resourceNode->updateValues(false, true);
    playChing();
    if (!areStarsFree())
        updateStarBars();
}

void CoinDisplay::playChing() {
    // Coins caught in quick succession share one ching, and a skipped one does not advance the
    // pitch.
    if (framesSinceChing < framesBetweenChings)
        return;
    framesSinceChing = 0;
    // Counted from 0, the first seven chings rise, as -1 / 6 is also 0 in integer division. Then
    // six fall and six rise in turn, so the pitch keeps between the first one played and six steps
    // above it.
    const bool isRising = (chingCount++ - 1) / chingSteps % 2 == 0;
    chingPitch += isRising ? 1 : -1;
    playSound("ching" + std::to_string(chingPitch));
}

void CoinDisplay::updateStarBars() {
    const int coins = game().levelCoins;
    // Each bar covers the stretch from one mark to the next. With thresholds of 100 and 250, 175
    // coins fill the second star's bar and put the third's at 100 * 75 / 150 = 50 percent.
    const int marks[] = {0, thresholds().first, thresholds().second};
    for (int star = 1; star < starsPerLevel; ++star) {
        const int from = marks[star - 1];
        const bool isReached = coins >= marks[star];
        LoadingBar& bar = *starBars[star];
        bar.setPercent(isReached ? 100
                                 : 100 * static_cast<float>(coins - from) / static_cast<float>(marks[star] - from));
        // The flag is set only once the mark is reached, and its old value keeps later coins from
        // celebrating the same star again.
        if (isReached && !std::exchange(starReached[star - 1], true))
            celebrateStar(bar);
    }
}

void CoinDisplay::celebrateStar(LoadingBar& bar) {
    bar.setOpacity(255);
    // The two factors cancel out, so the bar ends at the scale it had.
    bar.runAction(sequence(easeSineOut(scaleBy(0.5f, 3)), easeBounceOut(scaleBy(0.5f, 1.0f / 3))));
    addChild(CoinParticle::create(20, 20, true, gold, "circle.png"), 2)->setPosition(bar.getPosition());
    playSound("coin_drop_2");
}

} // namespace torvane
