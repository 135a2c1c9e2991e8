// The panels that open over the upgrade screen.

#include "shop/UpgradeScene.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "menus/Panels.h"
#include "menus/VideoMessage.h"
#include "shop/ShopEvents.h"
#include "shop/ShopNode.h"
#include "shop/SkinNode.h"
#include "shop/VideoBundle.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"
#include "ui_kit/VideoOffer.h"

namespace torvane {
namespace {

// Opens messages, the bird's info, the skin panel and the shop over the upgrade screen, and pays
// for rewarded videos. Messages are simply put in the middle. The skin panel and the shop go
// through flyIn(), which raises the veil and then moves the panel from its button to the centre.
// Both share that one veil, so closing the shop has to check whether the skins still need it.
constexpr int swallowerOpacity = 100;
// Given to the panel in addSkinNode() and looked up in onShopClosed(), which would otherwise take
// the veil from under open skins.
constexpr std::string_view skinPanelName = "skinNode";

/// Both from the bird's name.
constexpr Vec2 infoButtonOffset{-410, -20};
constexpr Vec2 skinButtonOffset{410, 0};

} // namespace

// Hands the message back so that callers can restyle it once it is on the screen.
MessageNode* UpgradeScene::showMessage(MessageNode* message) {
    message->setPosition(visibleSize().center());
    return addChild(message, "message");
}

void UpgradeScene::showNotEnoughMoneyMessage() {
    playSound("error");
    MessageNode* message = showMessage(MessageNode::createWithMessage(game().getText("upgrade_not_enough_money")));
    message->setTitle(game().getText("not_enough_money"));
    auto* title = message->getChildByName<Label>("title");
    title->setFontSize(0.8f * title->getFontSize());
    // Moves the text up from where the message put it, by 50, 75 or 0 depending on the language.
    message->messageLabel->setPositionY(message->messageLabel->getPositionY() + ByLanguage<float>{50, 75, 0}.current());

    // The button that keeps this handler is a child of the message, so the captured pointer is
    // used only while the message exists. The shop opens at once, without waiting for the fade.
    const auto goShopping = [this, message] {
        message->fadeAndRemove();
        addShopNode();
    };
    message->addChild(makeButton(localizedPicture("shop_button"), {-20, -200}, goShopping), "shopButton")
        ->runAction(pulseTo(1.4f));
    // The English text leaves a gap for it.
    if (game().getLanguage() == e_english)
        message->addChild(Sprite::create("coin_resource_node_5.png", {130, 40}));
}

void UpgradeScene::addTookanInfoButton() {
    tookanInfoButton = addChild(makeButton("stat_info_normal.png", playerName->getPosition() + infoButtonOffset,
                                           [this] { runTookanInfoButtonAction(); }),
                                "tookanInfoButton");
}

void UpgradeScene::runTookanInfoButtonAction() {
    MessageNode* info =
        showMessage(MessageNode::createWithMessage(game().getText("tookan_info_" + getShownTookanName())));
    info->setScaleWithinScreen(1.3f);
    info->setTitle(game().getText("tookan_info_title"));
    info->messageLabel->setFontSize(55);
    info->messageLabel->setPositionY(info->messageLabel->getPositionY() - 30);
}

void UpgradeScene::flyIn(Node* panel, const Node& from) {
    addSwallower(swallowerOpacity);
    // The panel goes in after the veil is raised, and under the name its caller has already set,
    // since none is passed here. The world position serves as a position within this layer.
    addChild(panel)->setPosition(from.getWorldPosition());
    panel->runAction(easeSineOut(moveTo(panels::flightSeconds, panels::largePanelCenter())));
}

void UpgradeScene::addSkinButton() {
    skinButton =
        addChild(makeButton("button_skin.png", playerName->getPosition() + skinButtonOffset, [this] { addSkinNode(); }),
                 "skinButton");
    skinButton->runAction(pulseTo(1.1f));
}

void UpgradeScene::addSkinNode() {
    // Pages count from 0 and positions from 1, so page 2 asks for the bird at position 3.
    SkinNode* skins = SkinNode::create(returnTookanNameByRankAndPos(1, getShownPage() + 1));
    skins->setName(skinPanelName);
    // The same point that flyIn() starts from, so the panel shrinks back into the button it came
    // out of.
    skins->originPosition = skinButton->getWorldPosition();
    flyIn(skins, *skinButton);
}

void UpgradeScene::addShopNode() {
    // A message's way to the shop can be tapped again while it fades, and two shops would both pay for one video.
    if (!shopButton->isEnabled())
        return;
    shopButton->setEnabled(false);
    setButtonsEnabled(false);
    Node* shop = ShopNode::create();
    shop->setName("shopNode");
    flyIn(shop, *shopButton);
}

void UpgradeScene::onShopClosed() {
    // The shop may have been opened over the skins, which still need the veil.
    if (!getChildByName(skinPanelName))
        removeSwallower();
    setButtonsEnabled(true);
}

void UpgradeScene::showVideoMessage() {
    // Drawn once and handed to both the message and the listener, so the bundle that is shown is
    // the one that is paid.
    const ItemValue bundle = drawVideoBundle();
    addChild(VideoMessage::create(bundle), "videoMessage")->setPosition(visibleSize().center());
    addRewardedVideoSeenListener(bundle);
}

void UpgradeScene::addRewardedVideoSeenListener(ItemValue reward) {
    makeWayForVideos(*this);
    // `reward` is captured by value because the listener outlives this call. Only a result for the
    // package placement pays it, but the coin display and the stats are refreshed after every
    // finished video.
    listen(events::onRewardedVideoFinished, [this, reward](const RewardedVideoResult& result) {
        if (result.isFor(placements::package))
            payVideoBundle(reward);
        dispatch(events::updateResourceNode);
        updateStats();
    });
}

void UpgradeScene::addWatchAdMessage() {
    showMessage(
        MessageNode::createWithMessage("Watch Ad for 50% upgrade discount?", events::playAdForUpgradeDiscount, {}, {}));
    // The sparkles are added only for an unlocked bird, while the stats are refreshed in either
    // case. Each sparkle is a child of its price label, so its centre is given in the label's own
    // coordinates.
    listen(events::playAdForUpgradeDiscount, [this] {
        if (!isTookanLocked(getShownTookanName()))
            for (const StatRow& row : statRows)
                row.price->addChild(panels::makeSparkle(20, 20, row.price->getContentSize().center()));
        updateStats();
    });
}

} // namespace torvane
