/*
 * Starts the lesson that belongs to the current level, or the short reminder, and holds the
 * building blocks that the lessons share. A lesson goes forward by replacing the current request,
 * which tells outsiders what the player should do now. The usual path is a panel whose OK button
 * sends an event, then a hand that glides to a button, unlocks it and keeps tapping. The hand must
 * have been added before it is sent anywhere, and it moves in real time so that slow motion does
 * not hold it back.
 */
#include "gameplay/tutorial/Tutorial.h"

#include "core/Events.h"
#include "core/Game.h"
#include "core/SpecialLevels.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "gameplay/hud/BirdMagazine.h"
#include "gameplay/hud/HUD.h"
#include "gameplay/hud/PowerUpFrame.h"
#include "objects/SlowMotionAction.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr int controlsLesson = 0;
constexpr int hintOpacity = 210;
constexpr float acceptButtonX = -20;
/// The hand is larger while it hovers than when it presses.
constexpr float hoveringScale = 1.5f;

IntervalPtr appear() {
    return sequence(delay(1.5f), fadeTo(1, hintOpacity));
}

// Takes 8.5 seconds in all: 1.5 of waiting, 1 to appear, 5 in view and 1 to fade.
IntervalPtr appearForAWhile() {
    return sequence(appear(), delay(5), fadeOut(1), removeSelf());
}

/// A transparent picture in the lower left corner.
Sprite* makeHint(std::string_view picture) {
    // The margin depends on the height alone, so it is the same on both axes.
    const float margin = visibleSize().height / 10;
    Sprite* hint = Sprite::create(picture);
    hint->setPosition(hint->getContentSize().center() + Vec2{margin, margin});
    hint->setOpacity(0);
    return hint;
}

} // namespace

void Tutorial::init(HUD& owner) {
    hud = &owner;
    switch (game().currentLevel) {
    case controlsLesson:
        return showControlTutorial();
    case birdSwitchLesson:
        // Stays set for the whole lesson; finishBirdSwitch clears it when slow motion ends.
        game().isTookanSelectionTutorialShown = true;
        return showTookanSelectionTutorial();
    case powerUpLesson:
        return showPowerupTutorial();
    case sniperLesson:
        return showSniperTutorial();
    default:
        return showJoystickAndFireButton();
    }
}

void Tutorial::showControlTutorial() {
    Sprite* tablet = addChild(Sprite::create("tablet_hold.png", visibleSize().center()));
    tablet->setOpacity(0);
    tablet->runAction(appearForAWhile());

    const auto pulse = sequence(easeSineOut(scaleTo(0.4f, 1.3f)), easeSineIn(scaleTo(0.4f, 1)));
    // The hints start after 6 seconds and are fully visible at 8.5, just when the tablet has gone.
    // The ten pulses of 0.8 seconds run on beyond that.
    for (Sprite* hint : {addJoystickHint(), addFireHint()})
        hint->runAction(sequence(delay(6), parallel(repeat(pulse, 10), appear())));
}

void Tutorial::showJoystickAndFireButton() {
    addJoystickHint()->runAction(appearForAWhile());
    Sprite* fireHint = addFireHint();
    fireHint->runAction(appearForAWhile());

    // It stands where the magazine swings in.
    if (hud->magazineNode) {
        // Visibility is separate from opacity, so the fade keeps its course while the hint is
        // hidden.
        fireHint->listen(events::sloMoActivated, [fireHint] { fireHint->setVisible(false); });
        fireHint->listen(events::sloMoDeactivated, [fireHint] { fireHint->setVisible(true); });
    }
}

Sprite* Tutorial::addJoystickHint() {
    return addChild(makeHint("tutorial_joystick.png"));
}

Sprite* Tutorial::addFireHint() {
    Sprite* hint = addChild(makeHint(localizedPicture("tutorial_fire_button")), "fireButton");
    // Mirrors the hint into the right corner. On a 1920 by 1080 screen the margin is 108, so a
    // picture 100 wide moves from x = 158 to 1762.
    hint->setPositionX(visibleSize().width - hint->getPositionX());
    return hint;
}

/// A message panel whose only button says "OK".
MessageNode* Tutorial::addExplanation(std::string_view textKey, Event<> onAccepted, float buttonDrop) {
    auto* panel = addChild(MessageNode::createWithMessage(game().getText(textKey), onAccepted, {}, {}));
    panel->setPosition(visibleSize().center());
    panel->setTitle(game().getText("tutorial_title"));
    panel->removeChildByName("noButton");
    panel->removeChildByName("closeButton");

    auto* accept = panel->getChildByName<Button>("yesButton");
    accept->setNormalPicture(localizedPicture("button_basheh"));
    // The panel sits in the middle of the screen, so its y = 0 is at half height. For a button 100
    // high on a screen 1080 high the limit is -490, which leaves the button's lower edge on the
    // screen's.
    const float lowestOnScreen = (accept->getContentSize().height - visibleSize().height) / 2;
    accept->setPosition(acceptButtonX, std::max(accept->getPositionY() - buttonDrop, lowestOnScreen));
    // Read after the button has its final place, because the player is asked to tap exactly there.
    request = {Request::tap, accept->getWorldPosition()};
    return panel;
}

void Tutorial::addHand(Vec2 position) {
    hand = addChild(Sprite::create("hand.png", position), "tutorialHand");
}

void Tutorial::tapHandOnButton(Vec2 target, float wait) {
    // The hand covers half a screen height per second: 750 on a screen 1000 high takes 1.5
    // seconds. The distance is measured now, so the hand should not be moved during the wait.
    const float travel = 2 * hand->getPosition().distanceTo(target) / visibleSize().height;
    const auto glide = parallel(easeSineInOut(moveTo(travel, target)), scaleTo(travel, hoveringScale));
    // The button is unlocked and the tap requested only on arrival, so the player is not asked
    // before the hand has shown where.
    const auto startTapping = call([this, target] {
        unlockTaughtButtons();
        request = {Request::tap, target};
        const auto tap =
            sequence(easeSineIn(scaleTo(0.25f, 1)), easeSineOut(scaleTo(0.5f, hoveringScale)), delay(0.5f));
        // If the hand is sent on to another target, the old loop must end, or two loops would both
        // set the scale.
        hand->stopActionByTag(tappingTag);
        hand->runAction(realTime(forever(tap)), tappingTag);
    });
    hand->runAction(realTime(sequence(delay(wait), glide, startTapping)));
}

// Relies on the HUD already having the frame or the magazine. On other levels it does nothing.
void Tutorial::unlockTaughtButtons() {
    if (game().currentLevel == powerUpLesson)
        hud->powerUpFrame->setButtonsTouchable(true);
    else if (game().currentLevel == birdSwitchLesson)
        hud->magazineNode->setButtonsTouchable(true);
}

/// How a sign that points at something blinks.
IntervalPtr Tutorial::beckon() {
    return forever(sequence(easeSineIn(fadeIn(0.7f)), easeSineOut(fadeOut(0.7f))));
}

} // namespace torvane
