/*
 * Sets a message panel in the middle of the screen and refits the buttons that it finds there by
 * name. leaveOnlyOk works through the pointers that showMessage stores, so showMessage must run
 * first.
 */
#include "story/StartMessage.h"

#include "core/Game.h"
#include "engine/scene/Director.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"

namespace torvane {
namespace {

constexpr float messageFontSize = 75;
constexpr float messageDrop = 50;
constexpr float loneButtonX = -20;
constexpr float loneButtonDrop = 80;

// The button stays a child of the panel, so a stored pointer to it such as noButton keeps its
// target.
void withdraw(Button* button) {
    button->setVisible(false);
    button->setTouchEnabled(false);
}

} // namespace

void StartMessage::showMessage(std::string_view textKey, Event<> noEvent, std::function<void()> onOk) {
    panel = addChild(MessageNode::createWithMessage(game().getText(textKey), {}, noEvent, {}), "message");
    panel->setPosition(visibleSize().center());
    panel->messageLabel->setFontSize(messageFontSize);
    panel->messageLabel->setPositionY(panel->messageLabel->getPositionY() - messageDrop);

    okButton = panel->getChildByName<Button>("yesButton");
    okButton->setNormalPicture(localizedPicture("button_basheh"));
    onClick(okButton, std::move(onOk), heavyClick);
    noButton = panel->getChildByName<Button>("noButton");
    withdraw(panel->getChildByName<Button>("closeButton"));
}

void StartMessage::leaveOnlyOk() {
    // The height is worked out from the present one, so a second call would lower the button by
    // another 80.
    okButton->setPosition(loneButtonX, okButton->getPositionY() - loneButtonDrop);
    withdraw(noButton);
}

} // namespace torvane
