/*
 * Fills the tray with a number tab, a button and a hidden timer for each power-up slot, and shows
 * the stock from the save record. A tap takes one from the stock and dispatches powerUpAcquired.
 * The listener answers that event by starting the timer, so the same countdown runs whoever
 * dispatches it. The timer hides the button, drains a coloured bar over a raised grey icon, then
 * lowers the icon and brings the button back. Separately, update() fades the tray while an enemy
 * is near it.
 */
#include "gameplay/hud/PowerUpFrame.h"

#include "core/Events.h"
#include "core/Game.h"
#include "core/SpecialLevels.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/LoadingBar.h"
#include "gameplay/hud/CoinDisplay.h"
#include "gameplay/hud/PowerUpSlots.h"
#include "objects/SlowMotionAction.h"
#include "objects/Stage.h"
#include "player/PowerUpFactors.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr float frameScale = 1.25f;
/// On the screen.
constexpr Vec2 firstTab{742.5f, 35};
// Measured on the screen like firstTab: at a frame scale of 1.25 it comes to 105 units inside the
// frame.
constexpr float tabSpacing = 131.25f;
constexpr Vec2 numberNudge{-1, 3};
/// The icons are turned, so that their bars drain downwards.
constexpr float iconTurn = -90;

constexpr float moveSeconds = 0.5f;
constexpr Vec2 runningRise{0, 20};
constexpr float runningScale = 1.25f;

/// While an enemy stands behind the tray, the tray lets it show through. The reach takes in the body about its anchor.
constexpr int seeThroughOpacity = 110;
constexpr float seeThroughReach = 90;
// In steps of opacity: the way from 255 down to 110 takes about 0.16 seconds.
constexpr float fadePerSecond = 900;

// From back to front. A timer lies behind its button, so the button covers it again as soon as it
// is shown.
enum Depth { timerDepth, buttonDepth, tabDepth, numberDepth };
enum ActionTag { countdownTag = 1, riseTag, sinkTag };

} // namespace

void PowerUpFrame::init(CoinDisplay& coins) {
    coinDisplay = &coins;
    Sprite::init("powerup_frame.png");
    setAnchorPoint(0.5f, 0);
    setPosition(visibleSize().width / 2, -1);
    setScale(frameScale);

    // The order within a slot matters: addTimer() places its icon by the bounding box of the
    // button that addButton() has just stored. The tabs also need the position and scale set
    // above, through which their screen coordinates are converted.
    for (int slot = 0; slot < std::ssize(powerUpSlots); ++slot) {
        addNumberLabel(slot);
        addButton(slot);
        addTimer(slot);
    }
    if (game().currentLevel == powerUpLesson)
        setButtonsTouchable(false);
    addPowerUpListener();
    setCascadeOpacityEnabled(true);
    scheduleUpdate();
}

void PowerUpFrame::update(float dt) {
    Sprite::update(dt);
    // The power-up lesson points at the tray, which must stay solid for it.
    const bool seeThrough = game().currentLevel != powerUpLesson && isHidingAnEnemy();
    const int wanted = seeThrough ? seeThroughOpacity : 255;
    // At least 1, because a very short frame would otherwise truncate to no step at all and stall
    // the fade. The min and max below stop it exactly at the wanted value.
    const int step = std::max(1, static_cast<int>(fadePerSecond * dt));
    const int opacity = getOpacity();
    setOpacity(opacity < wanted ? std::min(opacity + step, wanted) : std::max(opacity - step, wanted));
}

bool PowerUpFrame::isHidingAnEnemy() const {
    const Node* enemies = stage::layer(stage::Layer::enemies);
    if (!enemies)
        return false;
    const Vec2 low = convertToWorldSpace({0, 0});
    const Vec2 high = convertToWorldSpace({getContentSize().width, getContentSize().height});
    // The tray's box on the screen, grown by the reach on all four sides. The low corner moves out
    // by 90, so the width and height grow by 180 to move the far edges out as well.
    const Rect tray{low.x - seeThroughReach, low.y - seeThroughReach, high.x - low.x + 2 * seeThroughReach,
                    high.y - low.y + 2 * seeThroughReach};
    // Enemies stand in batches of their kind.
    return std::ranges::any_of(enemies->getChildren(), [&](const auto& batch) {
        return std::ranges::any_of(batch->getChildren(),
                                   [&](const auto& enemy) { return tray.contains(enemy->getWorldPosition()); });
    });
}

void PowerUpFrame::addNumberLabel(int slot) {
    // Slot 2, for example, lies at x = 742.5 + 2 * 131.25 = 1005 on the screen before the
    // conversion. The nudge is added after it, and so counts in frame units.
    const Vec2 place = convertToNodeSpace(firstTab + Vec2{tabSpacing * static_cast<float>(slot), 0});
    addChild(Sprite::create("powerup_number_tab.png", place), tabDepth);
    numberLabels[slot] = addChild(localizedLabel("", {30, 50}, colors::white, place + numberNudge), numberDepth,
                                  std::string(powerUpSlots[slot].name) + "Label");
    updateNumberLabel(powerUpSlots[slot].code);
}

void PowerUpFrame::addButton(int slot) {
    const PowerUpSlot& kind = powerUpSlots[slot];
    Button* button = makeButton(std::string(kind.picture) + ".png", kind.corner, [this, &kind] { spend(kind); });
    button->setRotation(iconTurn);
    // After a quarter turn counter-clockwise, the picture's own lower left corner is the lower
    // right one on view, which is the corner that the slot table gives.
    button->setAnchorPoint(0, 0);
    powerUpButtons[slot] = addChild(button, buttonDepth);
}

void PowerUpFrame::addTimer(int slot) {
    const std::string picture(powerUpSlots[slot].picture);
    Sprite* greyIcon = Sprite::create(picture + "_bw.png", getRestPosition(slot));
    greyIcon->setRotation(iconTurn);
    greyIcon->setVisible(false);
    powerUpGreyIcons[slot] = addChild(greyIcon, timerDepth);
    // As a child of the grey icon, the bar rises, grows and hides along with it.
    powerUpTimerBars[slot] = greyIcon->addChild(LoadingBar::create(picture + ".png"));
    powerUpTimerBars[slot]->setAnchorPoint(0, 0);
}

Vec2 PowerUpFrame::getRestPosition(int slot) const {
    return powerUpButtons[slot]->getBoundingBox().center();
}

void PowerUpFrame::addPowerUpListener() {
    listen(events::powerUpGrabbed, [this](PowerUpCode code) {
        playSound("fuel_ching");
        saved().stockOf(code).addInMemory(1);
        updateNumberLabel(code);
    });
    // Codes without a slot are dropped here, since startTimer() uses the index unchecked.
    listen(events::powerUpAcquired, [this](PowerUpCode code) {
        if (slotOf(code) >= 0)
            startTimer(code);
    });
}

Widget* PowerUpFrame::getButton(int slot) const {
    return slot >= 0 && slot < std::ssize(powerUpButtons) ? powerUpButtons[slot] : nullptr;
}

void PowerUpFrame::setButtonsTouchable(bool touchable) {
    for (Button* button : powerUpButtons)
        button->setTouchEnabled(touchable);
}

// The code must have a slot: for any other, slotOf() gives -1 and at() throws.
void PowerUpFrame::updateNumberLabel(PowerUpCode code) {
    numberLabels.at(slotOf(code))->setString(std::to_string(saved().stockOf(code)));
}

// Leaves the label alone, since it is static and has no tray at hand; the caller follows it with
// updateNumberLabel().
void PowerUpFrame::updatePowerupSQL(PowerUpCode code) {
    saved().stockOf(code).add(1);
}

void PowerUpFrame::spend(const PowerUpSlot& slot) {
    SaveSlot<int>& stock = saved().stockOf(slot.code);
    if (stock == 0) {
        playSound("error");
        return;
    }
    stock.add(-1);
    updateNumberLabel(slot.code);
    dispatch(events::powerUpAcquired, slot.code);
    playSound(slot.sound);
}

void PowerUpFrame::startTimer(PowerUpCode code) {
    const int slot = slotOf(code);
    Button* button = powerUpButtons[slot];
    Sprite* greyIcon = powerUpGreyIcons[slot];
    LoadingBar* timerBar = powerUpTimerBars[slot];
    button->setVisible(false);

    // An icon that is still rising is left to finish. One that is sinking is stopped first, or
    // both moves would pull at it, and gets back the opacity that the sinking took.
    if (!greyIcon->getActionByTag(riseTag)) {
        greyIcon->stopActionByTag(sinkTag);
        greyIcon->setVisible(true);
        greyIcon->setOpacity(255);
        greyIcon->runAction(realTime(parallel(easeBounceOut(moveTo(moveSeconds, getRestPosition(slot) + runningRise)),
                                              scaleTo(moveSeconds, runningScale))),
                            riseTag);
    }

    timerBar->setPercent(100);
    // Dropping the old countdown keeps it from ending the new one early. A power-up acquired again
    // while it runs therefore starts over at its full duration; the time left is not added.
    timerBar->stopActionByTag(countdownTag);
    timerBar->runAction(sequence(progressFromTo(durationOf(code), 100, 0), call([this, code] { endTimer(code); }),
                                 fadeIn(moveSeconds), targeted(button, show())),
                        countdownTag);
    if (code == PowerUpCode::e_doubleCoin)
        coinDisplay->setCoinMultiplierLabel(2, true);
}

void PowerUpFrame::endTimer(PowerUpCode code) {
    const int slot = slotOf(code);
    // Runs as a step of the countdown, whose next step fades the full bar in again while the grey
    // icon sinks and fades out. Both take moveSeconds, so the button returns when the icon is back
    // at rest.
    powerUpTimerBars[slot]->setOpacity(0);
    powerUpTimerBars[slot]->setPercent(100);
    powerUpGreyIcons[slot]->runAction(
        parallel(easeBackIn(moveTo(moveSeconds, getRestPosition(slot))), scaleTo(moveSeconds, 1), fadeOut(moveSeconds)),
        sinkTag);
    if (code == PowerUpCode::e_doubleCoin)
        coinDisplay->setCoinMultiplierLabel(1, false);
}

} // namespace torvane
