// The guided first upgrade, and the later hint at the skins.

#include "shop/UpgradeScene.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "player/TookanAvatar.h"
#include "shop/ShopEvents.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"

namespace torvane {
namespace {

// Guides the player's first upgrades with a moving hand, and separately points out the skin
// button. Accepting the invitation brings in the hand, which mimes a swipe until the roster is at
// its first page and then goes from one upgrade button to the next, ending at the go button.
// saved().lastUpgradedStatTutorial holds the last stat done, so the guide resumes at the one after
// it. guideAfterSwipe and guideAfterUpgrade use the hand unchecked, so showSwipingHand must have
// run before them.
constexpr int swipeTag = 1;
constexpr int tapTag = 2;
constexpr int approachTag = 3;

/// Of the hand while it is off the screen's glass.
constexpr float liftedScale = 1.5f;
/// From the middle of the roster.
constexpr Vec2 swipeStart{-200, 0};
constexpr Vec2 swipeStroke{500, 0};
constexpr Vec2 goButtonNudge{-50, 50};
constexpr float goButtonAngle = 120;

IntervalPtr swipeGesture(Vec2 from) {
    // The two halves of the hop last 0.25 s together, the same as the way back, so the hand is
    // lifted while it returns and down again for the next stroke.
    const IntervalPtr hop = sequence(scaleTo(0.125f, liftedScale), scaleTo(0.125f, 1));
    return forever(
        sequence(easeSineOut(moveTo(0.5f, from + swipeStroke)), parallel(easeSineOut(moveTo(0.25f, from)), hop)));
}

IntervalPtr tapGesture() {
    return forever(sequence(easeSineIn(scaleTo(0.25f, 1)), easeSineOut(scaleTo(0.5f, liftedScale)), delay(0.5f)));
}

void withdraw(Button* button) {
    // Hiding is paired with disabling so that the unseen button does not react to touches.
    button->setEnabled(false);
    button->setVisible(false);
}

} // namespace

bool UpgradeScene::isTutorialFinished() {
    return saved().lastUpgradedStatTutorial == tutorialEnd;
}

MessageNode* UpgradeScene::showHint(std::string_view textKey, Event<> okEvent, Event<> closeEvent) {
    MessageNode* hint = showMessage(MessageNode::createWithMessage(game().getText(textKey), okEvent, {}, closeEvent));
    Label* text = hint->messageLabel;
    text->setFontSize(0.8f * text->getFontSize());
    text->setPositionY(text->getPositionY() - 50);

    auto* ok = hint->getChildByName<Button>("yesButton");
    ok->setNormalPicture(localizedPicture("button_basheh"));
    ok->setPosition(-20, ok->getPositionY() - 80);
    withdraw(hint->getChildByName<Button>("noButton"));
    return hint;
}

void UpgradeScene::addTookanUpgradeTutorial() {
    // Starting at the last page makes the player swipe back to the first. updateStats has to
    // follow the jump, since it reads the page in view.
    tookanPageView->jumpToPage(tookanPageView->getPageCount() - 1);
    tookanPageView->setTouchEnabled(false);
    updateStats();
    setButtonsEnabled(false);

    MessageNode* invitation = showHint("upgrade_message", events::startUpgradeTutorial, {});
    invitation->setTitle(game().getText("tutorial_title"));
    if (game().getLanguage() == e_english)
        invitation->messageLabel->setFontSize(60);
    // showHint has already withdrawn the no button, so OK is the one button left to answer with.
    withdraw(invitation->getChildByName<Button>("closeButton"));
    listen(events::startUpgradeTutorial, [this] { showSwipingHand(); });
}

void UpgradeScene::showSwipingHand() {
    hand = addChild(Sprite::create("hand.png", {visibleSize().width + 100, -100}), "hand");
    hand->setScale(liftedScale);

    const Vec2 from = getPageAvatar(tookanPageView->getPageCount() - 1)->getWorldPosition() + swipeStart;
    // The roster accepts touches only once the hand has arrived, 2.5 s after it was sent.
    const auto startSwiping = [this, from] {
        tookanPageView->setTouchEnabled(true);
        hand->runAction(swipeGesture(from), swipeTag);
    };
    hand->runAction(sequence(delay(0.5f), parallel(easeSineOut(moveTo(2, from)), scaleTo(2, 1)), call(startSwiping)));
}

void UpgradeScene::guideAfterSwipe() {
    // Closing the shop frees the slots even now. If one has led away from the first bird, a swipe must lead back.
    const bool hasArrived = getShownPage() == 0;
    tookanPageView->setTouchEnabled(!hasArrived);
    if (hasArrived) {
        hand->stopActionByTag(swipeTag);
        // With nothing upgraded yet the saved value is 0 and the hand goes to stat 1; after a
        // break at stat 1 it goes to stat 2.
        tapHandOnButton(saved().lastUpgradedStatTutorial + 1);
    }
}

void UpgradeScene::guideAfterUpgrade(int stat) {
    hand->stopActionByTag(tapTag);
    // Each button is shut after its turn, so the player cannot spend more on the same stat during
    // the guide.
    getUpgradeButton(stat)->setTouchEnabled(false);
    saved().lastUpgradedStatTutorial.store(stat);
    // After the last stat the 0 sends the hand to the go button.
    tapHandOnButton(stat == tutorialEnd ? 0 : stat + 1);
}

void UpgradeScene::tapHandOnButton(int stat) {
    Button* button = stat == 0 ? goButton : getUpgradeButton(stat);
    Vec2 target = button->getWorldPosition();
    if (stat == 0) {
        target += goButtonNudge;
        hand->runAction(easeSineInOut(rotateTo(1, goButtonAngle)));
    }
    const auto startTapping = [this, button, stat] {
        // The button opens only when the hand reaches it, which keeps the steps in order.
        button->setTouchEnabled(true);
        hand->stopActionByTag(tapTag);
        hand->runAction(tapGesture(), tapTag);
        // Nobody could press the button of a stat that is full already.
        if (!button->isEnabled())
            guideAfterUpgrade(stat);
    };
    // An approach still under way must not finish, or its closing call would open the earlier
    // button and start tapping there.
    hand->stopActionByTag(approachTag);
    hand->runAction(sequence(parallel(easeSineInOut(moveTo(1, target)), scaleTo(1, liftedScale)), call(startTapping)),
                    approachTag);
}

void UpgradeScene::showSkinHint() {
    // OK and close send the same event, so either way of leaving the message leads on to the next
    // one.
    showHint("upgrade_reminder", events::showSkinTutorial, events::showSkinTutorial);
    saved().hasShownUpgradeHint.store(true);

    listen(events::showSkinTutorial, [this] {
        Node* hint = showHint("skin_tutorial", events::showSkinTutorialHand, events::showSkinTutorialHand);
        // The Persian text leaves a gap for it.
        if (game().getLanguage() == e_persian)
            hint->addChild(Sprite::create("button_skin.png", {175, 50}));
    });
    listen(events::showSkinTutorialHand, [this] { pointAtSkinButton(); });
}

void UpgradeScene::pointAtSkinButton() {
    Node* pointer = addChild(Sprite::create("hand.png", skinButton->getPosition()), "tutorialHand");
    pointer->setOpacity(0);
    pointer->runAction(sequence(fadeIn(0.5f), delay(3), fadeOut(0.5f), removeSelf()));
    // The pulse has no end of its own; it stops when the other action removes the pointer after
    // 0.5 + 3 + 0.5 = 4 seconds.
    pointer->runAction(forever(sequence(easeSineOut(scaleTo(0.5f, liftedScale)), easeSineIn(scaleTo(0.25f, 1)))));
}

} // namespace torvane
