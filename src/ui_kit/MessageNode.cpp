/*
 * Assembles the panel from a touch-catching veil, a picture, a title, a message and buttons, then
 * fades it in. Both kinds of panel go through initBasics first, since the buttons are laid over
 * its children and a question moves its label. Each button leads to answer, which dispatches,
 * locks the buttons and starts the fade that ends in removal.
 */
#include "ui_kit/MessageNode.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "objects/SlowMotionAction.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr float fadeSeconds = 0.3f;

constexpr Vec2 titlePosition{-20, 260};
constexpr Vec2 closePosition{460, 260};
constexpr float closeScale = 0.78f;
constexpr float messageY = -50;
/// By how much the message's box is smaller than the panel's picture.
constexpr Size messageMargins{600, 200};

/// From the panel's centre down to the lower edge of its frame, the farther edge. The picture is bare beyond it.
constexpr float frameReach = 450;

// A question's message moves up from -50 to 50 to make room for the buttons at -160.
constexpr float questionLift = 100;
constexpr float answerY = -160;
constexpr float answerSpread = 220;

} // namespace

MessageNode* MessageNode::createWithMessage(std::string_view message, HAlign hAlignment, VAlign vAlignment) {
    return make<MessageNode>(message, hAlignment, vAlignment);
}

MessageNode* MessageNode::createWithMessage(std::string_view message, Event<> yesEvent, Event<> noEvent,
                                            Event<> closeEvent) {
    return make<MessageNode>(message, yesEvent, noEvent, closeEvent);
}

void MessageNode::init(std::string_view message, HAlign hAlignment, VAlign vAlignment) {
    initBasics(message, hAlignment, vAlignment);
    addCloseButton();
}

void MessageNode::init(std::string_view message, Event<> yesEvent, Event<> noEvent, Event<> closeEvent) {
    initBasics(message, HAlign::center, VAlign::center);
    addCloseButton(closeEvent);
    addYesNoButton(yesEvent, noEvent);
}

void MessageNode::initBasics(std::string_view message, HAlign hAlignment, VAlign vAlignment) {
    // Added first, so that it lies beneath the panel's own buttons and does not take their
    // touches.
    addChild(makeVeil(0, {}, "cornerTest.png"))->setPressedPicture("blank.png");
    const Size panel = addChild(Sprite::create("panel.png"), "panel")->getContentSize();
    addChild(localizedLabel(game().getText("message_label"), {60, 100}, colors::panelTitle, titlePosition), "title");

    messageLabel = addChild(localizedLabel(message, {60, 110}, colors::panelText, {contentCenterX, messageY}));
    // A fixed box makes long text wrap, and gives the alignment below something to align within.
    messageLabel->setDimensions({panel.width - messageMargins.width, panel.height - messageMargins.height});
    messageLabel->setAlignment(hAlignment, vAlignment);

    // Without the cascade the children would stay visible while the panel itself fades.
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    runAction(realTime(fadeIn(fadeSeconds)));
}

void MessageNode::addCloseButton(Event<> closeEvent) {
    addAnswerButton("closeButton", "close_normal.png", closePosition, closeEvent)->setScale(closeScale);
}

void MessageNode::addYesNoButton(Event<> yesEvent, Event<> noEvent) {
    // Around the axis at -25, yes lands at x -245 and no at 195.
    addAnswerButton("yesButton", localizedPicture("yes_normal"), {contentCenterX - answerSpread, answerY}, yesEvent);
    addAnswerButton("noButton", localizedPicture("no_normal"), {contentCenterX + answerSpread, answerY}, noEvent);
    messageLabel->setPositionY(messageLabel->getPositionY() + questionLift);
}

Node* MessageNode::addAnswerButton(std::string_view buttonName, std::string_view picture, Vec2 place, Event<> event) {
    return addChild(makeButton(picture, place, [this, event] { answer(event); }), buttonName);
}

// The event goes out first, and the panel is still used afterwards, so a listener must not destroy
// it on the spot. An event without a name just closes the panel.
void MessageNode::answer(Event<> event) {
    if (!event.name.empty())
        dispatch(event);
    // Locking prevents a second answer during the 0.3 second fade. A notice has no yes or no
    // button, hence the check for null.
    for (const auto buttonName : {"yesButton", "noButton", "closeButton"})
        if (auto* button = getChildByName<Button>(buttonName))
            button->setTouchEnabled(false);
    fadeAndRemove();
}

void MessageNode::setScaleWithinScreen(float scale) {
    // Half the screen must hold the frame's reach: a height of 720 allows at most 360 / 450 = 0.8.
    setScale(std::min(scale, visibleSize().height / 2 / frameReach));
}

void MessageNode::setTitle(std::string_view title) {
    // The child "title" must still exist. In Persian and Arabic the overridden setString converts
    // the text.
    getChildByName<Label>("title")->setString(title);
}

void MessageNode::fadeAndRemove() {
    runAction(realTime(sequence(fadeOut(fadeSeconds), removeSelf())));
}

} // namespace torvane
