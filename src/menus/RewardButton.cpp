/*
 * Keeps a prize hidden on a card, pays it into the save and turns the card to show it. `init`
 * creates both sides at once; from then on `showSide` switches pictures and visibility while
 * `turnOver` rotates the card. Paying and showing are apart: `pick` writes to the save first, and
 * coins stay held back on the map's bar until the animation ends in `showPrize`.
 */
#include "menus/RewardButton.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "menus/MainScene.h"
#include "menus/Panels.h"
#include "ui_kit/Localized.h"
#include "ui_kit/ResourceNode.h"

#include <algorithm>
#include <utility>

namespace torvane {
namespace {

constexpr std::string_view backPicture = "button_reward_back.png";
constexpr std::string_view facePicture = "sublevel_button_normal.png";
constexpr Color missedTint{170, 170, 170};

constexpr int coinsPerHeap = 12000;
constexpr int largestHeap = 3;

struct Prize {
    std::string_view picture;
    SaveSlot<int> SaveData::*record;
};

/// By `RewardType`. The picture of coins depends on their number.
constexpr Prize prizes[] = {
    {{}, &SaveData::coins},
    {"super_tookan.png", &SaveData::superTookanNumber},
    {"slowmotionPU.png", &SaveData::slowMotionNumber},
    {"shieldPU.png", &SaveData::invulnerableNumber},
    {"magnet.png", &SaveData::magnetNumber},
    {"double.png", &SaveData::doubleCoinNumber},
};

} // namespace

// The face is seen from behind, so all that is on it is laid out mirrored.
void RewardButton::init(RewardType type, int count) {
    rewardType = type;
    amount = count;
    Button::init(backPicture);
    addQuestionMark();
    addAmount();
    addRewardPicture();
    // Has to come last, for it looks up the children made above by name.
    showSide(true);
}

void RewardButton::addQuestionMark() {
    Sprite* mark = addChild(Sprite::create("question_mark.png", getContentSize().center()), "questionMark");
    mark->setScale(0.5f);
    mark->runAction(
        forever(sequence(easeSineInOut(scaleTo(1, 0.525f, 0.475f)), easeSineInOut(scaleTo(1, 0.475f, 0.525f)))));
}

void RewardButton::addAmount() {
    const Vec2 start{120, getContentSize().height - 40};
    Label* number = addChild(localizedLabel(std::to_string(amount), {30, 50}, colors::white, start), "amountLabel");
    number->setAnchorPoint(0, 0.5f);
    // Anchored at its left end and flipped, the number runs leftwards from `start`, so the sign
    // has to stand a whole number's width and 5 more to the left.
    number->setScaleX(-1);

    Label* times = addChild(Label::create("x", fonts::english, 30), "multiplySymbol");
    times->setAnchorPoint(1, 0.5f);
    times->setPosition(start - Vec2{number->getContentSize().width + 5, 0});
}

void RewardButton::addRewardPicture() {
    Sprite* picture = nullptr;
    if (rewardType == e_rewardCoins) {
        // 4000 coins give heap 0 and 16000 give heap 1; from 36000 on it stays at heap 3.
        const int heap = std::min(amount / coinsPerHeap, largestHeap);
        picture = Sprite::create("shop_coin_" + std::to_string(heap) + ".png", {getContentSize().width / 2, 20});
        picture->setAnchorPoint(0.5f, 0);
        picture->setScale(-0.5f, 0.5f);
    } else {
        picture = Sprite::create(prizes[rewardType].picture, getContentSize().center() - Vec2{20, 20});
        picture->setScale(-0.8f, 0.8f);
    }
    addChild(picture, "rewardSprite");
}

void RewardButton::showSide(bool back) {
    showingBack = back;
    setNormalPicture(back ? backPicture : facePicture);
    getChildByName("questionMark")->setVisible(back);
    for (const auto part : {"rewardSprite", "amountLabel", "multiplySymbol"})
        getChildByName(part)->setVisible(!back);
}

IntervalPtr RewardButton::turnOver(float seconds, float degrees) {
    return tween(seconds, 0, degrees, [this](float angle) {
        setRotation3D({0, angle, 0});
        // The back shows while the cosine is not negative, so the sides change where the card is
        // edge-on, around 90 degrees, 270 and so on. Comparing with `showingBack` limits the
        // switching to those moments.
        if (const bool back = std::cos(toRadians(angle)) >= 0; back != showingBack)
            showSide(back);
    });
}

void RewardButton::pick(std::function<void()> onSettled) {
    picked = true;
    setTouchEnabled(false);
    // Paid at once, for the game may end before the card has turned.
    updateGameValues();
    // 15 half turns are 2700 degrees, or 7 full turns and 180 degrees, so the face ends up in
    // front; an even number would end on the back. `onSettled` runs before `showPrize`.
    runAction(sequence(easeQuinticOut(turnOver(5, 15 * 180)),
                       call([this] { addChild(panels::makeSparkle(30, 40, getContentSize().center())); }),
                       easeBounceOut(scaleBy(0.5f, 1.2f)), call(std::move(onSettled)), call([this] { showPrize(); })));
}

void RewardButton::flip() {
    runAction(parallel(easeSineInOut(turnOver(1, 180)), tintTo(1, missedTint)));
}

void RewardButton::updateGameValues() {
    (saved().*prizes[rewardType].record).add(amount);
    if (rewardType != e_rewardCoins)
        return;
    saved().dailyRewardCoins.add(amount);
    if (MainScene* map = MainScene::running()) {
        coinBar = map->getResourceNode();
        // The save already holds the coins, so the bar has to leave out exactly what `showPrize`
        // lets in later.
        coinBar->holdBackCoins(amount);
    }
}

void RewardButton::showPrize() {
    // Power-ups, and coins paid with no map running, leave `coinBar` null, and then there is
    // nothing to let in. Emptying it here lets the amount in just once.
    if (ResourceNode* bar = std::exchange(coinBar, nullptr)) {
        bar->letInCoins(amount);
        bar->updateValues(true, false);
    }
}

} // namespace torvane
