#include "menus/VideoMessage.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "menus/Panels.h"
#include "objects/SlowMotionAction.h"
#include "shop/ShopItemNode.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/VideoOffer.h"

#include <algorithm>
#include <utility>

namespace torvane {
namespace {

constexpr int veilOpacity = 100;
constexpr float fadeSeconds = 0.3f;
constexpr float buttonScale = 0.78f;
constexpr float paidByVideo = -1;

constexpr Vec2 titlePosition{-20, 300};
constexpr Vec2 closePosition{340, 300};
constexpr Vec2 messagePosition{-20, 140};
constexpr Vec2 cardPosition{0, -120};
constexpr Vec2 watchPosition{0, -420};
/// By how much the message's box is smaller than the board's picture.
constexpr Size messageMargins{100, 200};
/// What the panel keeps clear of the lower edge, when it has to be made smaller to do so.
constexpr float screenMargin = 20;

} // namespace

void VideoMessage::init(ItemValue bundle) {
    reward = bundle;
    Node* veil = addChild(makeVeil(veilOpacity, {}, "cornerTest.png"));
    const Size board = addChild(Sprite::create("video_panel.png"), "panel")->getContentSize();
    addChild(localizedLabel(game().getText("reward_title"), {60, 120}, colors::panelTitle, titlePosition));
    addRewardCard();
    addWatchButton();
    addCloseButton();
    addMessage(board);
    fitOnScreen(*veil);

    setCascadeOpacityEnabled(true);
    setOpacity(0);
    runAction(realTime(fadeIn(fadeSeconds)));
}

void VideoMessage::addRewardCard() {
    Node* card = addChild(ShopItemNode::create(0, reward, paidByVideo), "rewardCard");
    card->setPosition(cardPosition);
    card->removeChildByName("priceButton");
    card->removeChildByName("priceLabel");
}

void VideoMessage::addWatchButton() {
    addChild(makeButton("video_button.png", watchPosition, [this] { answer(true); }), "watchButton")
        ->setScale(buttonScale);
}

void VideoMessage::addCloseButton() {
    addChild(makeButton("close_normal.png", closePosition, [this] { answer(false); }), "closeButton")
        ->setScale(buttonScale);
}

void VideoMessage::addMessage(Size board) {
    Label* message =
        addChild(localizedLabel(game().getText("reward_message"), {50, 70, 80}, colors::panelText, messagePosition));
    message->setDimensions({board.width - messageMargins.width, board.height - messageMargins.height});
    message->setAlignment(HAlign::center, VAlign::center);
}

void VideoMessage::fitOnScreen(Node& veil) {
    // On a very wide screen the watch button would hang over the lower edge. The veil still covers the screen.
    const Node* watch = getChildByName("watchButton");
    const float reach = -watchPosition.y + buttonScale * watch->getContentSize().height / 2;
    const float scale = std::min(1.0f, (visibleSize().height / 2 - screenMargin) / reach);
    setScale(scale);
    veil.setScale(veil.getScaleX() / scale, veil.getScaleY() / scale);
}

void VideoMessage::answer(bool wantsVideo) {
    // The buttons can still be hit while the panel fades.
    if (std::exchange(isAnswered, true))
        return;
    runAction(realTime(sequence(fadeOut(fadeSeconds), removeSelf())));
    if (wantsVideo)
        requestRewardedVideo(
            {.placement = placements::package, .messageParent = panels::screenLayer(), .coverParent = *getParent()});
}

} // namespace torvane
