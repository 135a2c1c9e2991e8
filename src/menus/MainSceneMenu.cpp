// The buttons around the map, and the panels that they open.

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "menus/MainScene.h"
#include "menus/MenuEvents.h"
#include "menus/Panels.h"
#include "menus/SettingNode.h"
#include "shop/ShopNode.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"
#include "ui_kit/ResourceNode.h"

namespace torvane {
namespace {

constexpr float resourceBarHeight = 190;
constexpr Vec2 privacyPosition{50, 40};
constexpr float loneAnswerX = -20;
constexpr float loneAnswerDrop = 80;

} // namespace

// Sets the button fields and resourceNode, which setAllElementsEnabled and leaveFor rely on.
void MainScene::addMenu() {
    const Size screen = visibleSize();
    const float margin = screen.height / 60;

    closeAppButton = addChild(makeButton("close_app.png", {}, [this] { askWhetherToQuit(); }), "closeAppButton");
    const Size close = closeAppButton->getContentSize();
    // Positions are those of button centres, hence the half sizes. On a screen 1152 high the
    // margin is 19.2, so a button of 100 by 100 lands at x 69.2 and y 1082.8.
    closeAppButton->setPosition(margin + close.width / 2, screen.height - close.height / 2 - margin);
    listen(events::closeTheGame, [] { director().end(); });

    settingButton =
        addChild(makeButton("setting_normal.png", {}, [this] { onSettingButtonClicked(); }), "settingButton");
    settingButton->setPosition(closeAppButton->getPosition() + Vec2{settingButton->getContentSize().width, 0});

    resourceNode = addChild(ResourceNode::create(true, false, true, false, false), "resourceNode");
    resourceNode->setAnchorPoint(1, 1);
    resourceNode->setPosition(screen.width, screen.height);

    // Made before shopButton is assigned, which works because the member is read through this only
    // when the button is pressed.
    const auto openShop = [this] { addShopNode(shopButton->getPosition()); };
    shopButton = addChild(makeButton(localizedPicture("shop_button"), {}, openShop), "shopButton");
    const Size shop = shopButton->getContentSize();
    // The pulse scales the button to 1.2, and half of that is 0.6: a button 200 wide reaches 120
    // from its centre at its largest, just up to the screen's right edge.
    shopButton->setPosition(screen.width - 0.6f * shop.width, screen.height - 0.6f * shop.height - resourceBarHeight);
    shopButton->runAction(pulseTo(1.2f));

    if (game().getLanguage() == e_english)
        addPrivacyPolicyButton();
}

void MainScene::addPrivacyPolicyButton() {
    privacyButton = makeButton("privacy_policy.png", privacyPosition, [] { services().openPrivacyPolicy(); });
    addChild(privacyButton, "privacyButton");
    privacyButton->setScaleX(0.9f);
    // With the anchor in the corner, privacyPosition marks the button's lower left and not its
    // centre.
    privacyButton->setAnchorPoint(0, 0);
}

// No and close share one event, which only takes the veil away. Yes is answered by the listener
// that addMenu has set up.
void MainScene::askWhetherToQuit() {
    const int swallower = makeWayForPanel();
    const Event<> stay = events::removeExitMessageSwallower;
    addQuestion("quit_game_message", events::closeTheGame, stay, stay)->setTitle(game().getText("quit_game_title"));
    listen(stay, [this, swallower] { removeSwallowerAndEnableButtons(swallower); });
}

void MainScene::onSettingButtonClicked() {
    const int swallower = makeWayForPanel();
    SettingNode* settings = addChild(SettingNode::create(), "SettingNode");
    // The panel is given the index because the map does not take this veil away itself.
    settings->swallowerIndex = swallower;
    settings->setPosition(settingButton->getPosition());
    settings->runAction(easeSineOut(moveTo(panels::flightSeconds, visibleSize().center())));
}

void MainScene::addShopNode(Vec2 from) {
    const int swallower = makeWayForPanel();
    // makeWayForPanel leaves this button alone, and so does the removal of the veil, so it needs
    // switching apart from the others.
    shopButton->setEnabled(false);
    ShopNode* shop = addChild(ShopNode::create());
    shop->openerSwallowerIndex = swallower;
    shop->setPosition(from);
    shop->runAction(easeSineOut(moveTo(panels::flightSeconds, panels::largePanelCenter())));
}

// Adds no veil, so a caller that wants the map covered has to add one first. An event may be left
// empty if its button is then hidden, as showMiniGameLevelTutorial does.
MessageNode* MainScene::addQuestion(std::string_view textKey, Event<> yesEvent, Event<> noEvent, Event<> closeEvent) {
    auto* question = addChild(MessageNode::createWithMessage(game().getText(textKey), yesEvent, noEvent, closeEvent));
    question->setPosition(visibleSize().center());
    return question;
}

// The no button is hidden but stays a child of the question. The yes button moves down from where
// it stood: from a y of 150 it goes to 70.
Button* MainScene::keepOnlyYesButton(MessageNode& question) {
    question.getChildByName("noButton")->setVisible(false);
    auto* yes = question.getChildByName<Button>("yesButton");
    yes->setPosition(loneAnswerX, yes->getPositionY() - loneAnswerDrop);
    return yes;
}

} // namespace torvane
