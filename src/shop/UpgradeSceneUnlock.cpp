// Locked birds, and the question that unlocks one.

#include "shop/UpgradeScene.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "objects/Frames.h"
#include "player/TookanAvatar.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"
#include "ui_kit/ResourceNode.h"

#include <algorithm>

namespace torvane {
namespace {

// Tells locked birds from open ones and runs the purchase that opens one. The unlock button first
// compares the coins with the price, then brings a prepared question panel from its parking place
// to the middle of the screen; yes unlocks the bird and no parks the panel again. Whether a bird
// is locked is read from its levels in tookanStatData, so unlocking means setting them to 0 and
// saving them. initConfirmationNode must have run before an unlock button is pressed.
constexpr int unlockPrice = 0;
constexpr Vec2 leftMiddle{0, 0.5f};
constexpr Vec2 questionPosition{0, 50};

Node* makePriceTag() {
    Node* row = Node::create();
    Label* label = row->addChild(Label::create(formatName("%d x ", unlockPrice), fonts::english, 26));
    Sprite* coin = row->addChild(Sprite::create("coin_symbol.png"));
    coin->setScale(0.5f);

    const Size text = label->getContentSize();
    // The content size leaves out the node's own scale, so it is applied by hand: a coin picture
    // 64 wide takes up 32 in the row.
    const Size symbol = coin->getContentSize() * coin->getScale();
    const float height = std::max(text.height, symbol.height);
    label->setAnchorPoint(leftMiddle);
    label->setPosition(0, height);
    coin->setAnchorPoint(leftMiddle);
    coin->setPosition(text.width, height);
    row->setContentSize({text.width + symbol.width, height});
    row->setAnchorPoint(0.5f, 0.5f);
    row->setScale(2);
    return row;
}

Label* makeQuestionLabel(std::string_view text, Vec2 position = {}) {
    return localizedLabel(text, {60, 80}, colors::panelText, position);
}

/// "0 x (coin) ?", centred over its position.
Node* makePriceQuestion() {
    Node* row = Node::create();
    Node* label = row->addChild(makeQuestionLabel(formatName("%d x", unlockPrice)), "priceLabel");
    Node* coin = row->addChild(Sprite::create("coin_symbol.png"), "coinSymbol");
    Node* mark = row->addChild(makeQuestionLabel(ByLanguage<std::string_view>{"?", ""}.current()), "questionMark");
    for (Node* part : {label, coin, mark})
        part->setAnchorPoint(leftMiddle);

    const float labelWidth = label->getContentSize().width;
    const Size symbol = coin->getContentSize();
    // The parts are laid out from left to right with gaps of 10 and 20. A label 100 wide and a
    // coin 60 wide put the coin at 110 and the mark at 190.
    coin->setPositionX(labelWidth + 10);
    mark->setPositionX(coin->getPositionX() + symbol.width + 20);
    row->setContentSize({labelWidth + symbol.width + mark->getContentSize().width, symbol.height});
    row->setAnchorPoint(0.5f, 0);
    return row;
}

MessageNode* makeShortfallMessage() {
    MessageNode* message = MessageNode::createWithMessage(formatName("YOU NEED %d x     !", unlockPrice));
    Node* coin = message->addChild(Sprite::create("coin_symbol.png"));
    // The blanks in the text leave room for the coin, placed back from the text's right end. With
    // a text 600 wide and a coin 40 wide, x is 300 - 150 = 150. A change to the wording or the
    // blanks needs a new factor.
    coin->setPosition(message->messageLabel->getContentSize().width / 2 - 3.75f * coin->getContentSize().width,
                      message->messageLabel->getPositionY());
    return message;
}

} // namespace

bool UpgradeScene::isTookanLocked(const std::string& birdName) const {
    // Throws for a name without an entry, the empty one included, so callers rule out an empty
    // roster first.
    return isLockedBird(tookanStatData.at(birdName));
}

Button* UpgradeScene::makeUnlockButton() {
    Button* button = makeButton("unlock_normal.png", {0, -50}, [this] { runUnlockButtonAction(); });
    // Starts shut; setUnlockButtonsEnabled opens it when its page is the one in view.
    button->setTouchEnabled(false);
    button->setScale(0.5f);
    button->setRotation(-15);
    // From -15 degrees it turns to 15 and back, so it rocks evenly about the upright.
    button->runAction(forever(sequence(easeSineInOut(rotateBy(0.5f, 30)), easeSineInOut(rotateBy(0.5f, -30)))));
    button->addChild(makePriceTag())->setPosition(button->getContentSize().center() - Vec2{0, 15});
    return button;
}

void UpgradeScene::setUnlockButtonsEnabled(bool enabled) {
    for (int page = 0; page < std::ssize(tookanAvatars); ++page)
        if (auto* button = tookanAvatars[page]->getChildByName<Button>("unlockButton"))
            button->setTouchEnabled(enabled && page == getShownPage());
}

void UpgradeScene::runUnlockButtonAction() {
    if (saved().coins < unlockPrice) {
        playSound("error");
        showMessage(makeShortfallMessage());
        return;
    }
    addConfirmationNode();
    // The yes button gets its action here because the bird is not known when the panel is built.
    // The page is fixed at this press, so the answer concerns the bird that was asked about.
    onClick(confirmationNode->getChildByName<Button>("confirmationButton"),
            [this, page = getShownPage()] { unlockTookan(page); });
}

void UpgradeScene::unlockTookan(int page) {
    const std::string birdName = getPageAvatar(page)->properties.name;
    // Has to come before updateStats, which would otherwise still find the bird locked and offer
    // no upgrades.
    tookanStatData.at(birdName).fill(0);
    addUpgradeParticleByStatNumber(0);
    saved().coins.add(-unlockPrice);
    resourceNode->updateValues(false, false);
    updateStats();
    // All the levels were changed above, so each of them is saved.
    for (int stat = 1; stat <= statsPerTookan; ++stat)
        updateGameData(birdName, stat);
    removeConfirmationNode();
    tookanAvatars[page]->removeChildByName("unlockButton");
}

void UpgradeScene::initConfirmationNode() {
    confirmationNode = addChild(Node::create(), "confirmationNode");
    // The panel is built once and kept out of the way; asking and answering merely move it.
    confirmationNode->setPosition(parkingPlace());
    confirmationNode->addChild(makeVeil(0));
    confirmationNode->addChild(Sprite::create("panel.png"));

    Label* message = makeQuestionLabel("UNLOCK TOOKAN FOR", questionPosition);
    // The price hangs below the message by the message's own height: a text 80 high puts it at 50
    // - 80 = -30.
    confirmationNode->addChild(makePriceQuestion(), "priceNode")
        ->setPosition(questionPosition - Vec2{0, message->getContentSize().height});
    confirmationNode->addChild(message, "confirmationMessage");
    confirmationNode->addChild(makeButton(localizedPicture("yes_normal"), {-160, -160}, {}), "confirmationButton");
    confirmationNode->addChild(
        makeButton(localizedPicture("no_normal"), {160, -160}, [this] { removeConfirmationNode(); }), "cancelButton");
}

void UpgradeScene::addConfirmationNode() {
    confirmationNode->setPosition(visibleSize().center());
    // The scene's buttons stay off while the question is up; removeConfirmationNode turns them on
    // again, so the two calls belong together.
    setButtonsEnabled(false);
}

void UpgradeScene::removeConfirmationNode() {
    confirmationNode->setPosition(parkingPlace());
    setButtonsEnabled(true);
}

} // namespace torvane
