// The lesson of the first squad of three: lift the finger to slow time, pick another bird, and touch again.

#include "gameplay/tutorial/Tutorial.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "gameplay/hud/HUD.h"
#include "gameplay/tutorial/TabletDemonstration.h"
#include "objects/SlowMotionAction.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"

namespace torvane {
namespace events {
// Sent by the OK button of the explanation, and leads on to pointAtSecondBird.
constexpr Event<> startChangeTookanTutorial{"startChangeTookanTutorial"};
} // namespace events

namespace {

using Gesture = TabletDemonstration::Gesture;

// Compared with the index that tookanChanged carries, and also used to find the button the hand
// points at.
constexpr int taughtBird = 1;
constexpr float fadeSeconds = 0.5f;

/// Shows the gesture once, and then either again or, if the player has made it, no more.
void demonstrate(Node* holder, Gesture gesture, const bool& isLearnt, const std::function<void()>& onLearnt = {}) {
    // The flag is looked at only when a cycle ends, so a gesture made 1 second in still lets the
    // show run to 3.5. It is held by reference and must outlive the holder; the callers pass
    // members of the tutorial that owns the holder.
    Node* cycle = holder->addChild(TabletDemonstration::create(gesture));
    cycle->runAction(realTime(after(TabletDemonstration::seconds, [=, &isLearnt] {
        if (!isLearnt) {
            // The new cycle is in place before the old one goes, so there is no gap. Removing the
            // old one comes last because this closure belongs to its action.
            demonstrate(holder, gesture, isLearnt, onLearnt);
            cycle->removeFromParent();
            return;
        }
        holder->runAction(realTime(sequence(fadeOut(fadeSeconds), removeSelf())));
        if (onLearnt)
            onLearnt();
    })));
}

} // namespace

void Tutorial::showTookanSelectionTutorial() {
    request = {Request::watch};
    addSingleTakeHandTutorial();
    // Steering is handed out once the demonstration has faded in; until then the request stays at
    // watch.
    runAction(realTime(after(fadeSeconds, [this] {
        dispatch(events::enableMove, std::nullopt);
        request = {Request::liftFinger};
    })));

    listen(events::sloMoActivated, [this] {
        // Slow motion can start many times, but the explanation must open once.
        if (!std::exchange(isSlowMotionActivated, true))
            explainBirdSwitch();
    });
}

void Tutorial::addSingleTakeHandTutorial() {
    demonstrate(addDemonstrationHolder(), Gesture::takeHandOff, isSlowMotionActivated);
}

void Tutorial::addSinglePutHandBackTutorial() {
    // The enemies come when the demonstration ends, not at the touch itself, which can be a whole
    // cycle earlier.
    demonstrate(addDemonstrationHolder(), Gesture::putHandBack, isSlowMotionDeactivated,
                [] { dispatch(events::dispatchEnemies); });
}

Node* Tutorial::addDemonstrationHolder() {
    Node* holder = addChild(Node::create(), "parentNode");
    // Without this the fades of the holder would leave the tablet and the hands opaque.
    holder->setCascadeOpacityEnabled(true);
    holder->setOpacity(0);
    holder->runAction(realTime(fadeIn(fadeSeconds)));
    return holder;
}

void Tutorial::explainBirdSwitch() {
    // Both controls stay off through the panel and the choice of bird, until finishBirdSwitch
    // gives them back.
    dispatch(events::disableMove);
    dispatch(events::disableShoot);

    Label& message = *addExplanation("tutorial_change_tookan", events::startChangeTookanTutorial, 80)->messageLabel;
    message.setFontSize(ByLanguage<float>{60, 0.8f * message.getFontSize()}.current());
    message.setPositionY(message.getPositionY() - 50);
    listen(events::startChangeTookanTutorial, [this] { pointAtSecondBird(); });
}

void Tutorial::pointAtSecondBird() {
    request = {Request::watch};
    // Starts below the lower right corner, out of sight, and glides in from there.
    addHand({visibleSize().width, -visibleSize().height / 4});
    // The button's position is read after the second has passed, so the hand goes to where it
    // stands by then.
    runAction(realTime(after(1, [this] { tapHandOnButton(hud->getBirdButton(taughtBird)->getWorldPosition(), 0); })));

    listen(events::tookanChanged, [this](int index) {
        // Choosing another bird leaves the lesson waiting, and choosing the taught one again later
        // does not finish it twice.
        if (index == taughtBird && !std::exchange(isTookanChanged, true))
            finishBirdSwitch();
    });
}

void Tutorial::finishBirdSwitch() {
    // Ends the endless tapping before the fade.
    hand->stopAllActions();
    hand->runAction(realTime(sequence(fadeOut(1), removeSelf())));
    addSinglePutHandBackTutorial();
    dispatch(events::enableMove, std::nullopt);
    dispatch(events::enableShoot);

    request = {Request::putFingerBack};
    // Registered only at this step, so an earlier end of slow motion does not count. Later ones
    // repeat the same assignments and change nothing more.
    listen(events::sloMoDeactivated, [this] {
        game().isTookanSelectionTutorialShown = false;
        isSlowMotionDeactivated = true;
        request = {};
    });
}

} // namespace torvane
