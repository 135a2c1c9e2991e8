/*
 * Draws one offer card and, if it is a video card, carries it from the press to the payment. The
 * card is built once from its bundle, with power-ups above, coins below them and the button at the
 * bottom. A press merely asks for a video; the payment waits for the event that a shop video has
 * finished. Payment changes the saved data first and then tells the inventory and other displays
 * by events.
 */
#include "shop/ShopItemNode.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/scene/Sprite.h"
#include "menus/Panels.h"
#include "objects/Frames.h"
#include "player/pickups/PowerUpList.h"
#include "shop/ShopEvents.h"
#include "shop/VideoBundle.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/VideoOffer.h"

#include <fmt/format.h>

namespace torvane {
namespace {

constexpr float cardScale = 1 / 1.3f;
// Three places in the upper row and two centred under them, enough for a bundle that holds all
// five power-ups.
constexpr Vec2 powerUpSlots[] = {{-144, 190}, {-24, 190}, {96, 190}, {-60, 100}, {60, 100}};
constexpr Vec2 amountPosition{0, -180};
constexpr Vec2 buttonPosition{0, -290};
constexpr float pressedLabelScale = 1.2f;

constexpr int winsPerReportedStage = 10;
constexpr int secondsPerDay = 24 * 60 * 60;

} // namespace

void ShopItemNode::init(int offerIndex, ItemValue bundle, float offerPrice) {
    // The fields are set first, because the building steps and `isVideoCard` read them.
    index = offerIndex;
    value = bundle;
    price = offerPrice;
    setCascadeOpacityEnabled(true);
    addChild(Sprite::create("shop_panel.png"));
    addPowerUps();
    addCoins();
    addPriceButton();
    if (isVideoCard())
        addRewardedVideoSeenListener();
    setScale(cardScale);
}

void ShopItemNode::addPowerUps() {
    // This sprite is not added to the card; it just lends its width.
    const float slotWidth = Sprite::create("shop_pu_slot.png")->getContentSize().width;
    const Vec2* slot = powerUpSlots;
    for (const ListedPowerUp& powerUp : listedPowerUps) {
        const int count = value.*powerUp.count;
        // A power-up that the bundle lacks uses up no slot, so the icons close up without gaps.
        if (count == 0)
            continue;
        addChild(localizedLabel(std::to_string(count), {50, 80}, colors::panelText, *slot + Vec2{-10, 0}));
        Sprite* icon = addChild(powerUp.makeIcon(0.6f, 10));
        icon->setAnchorPoint(0, 0.5f);
        icon->setPosition(*slot + Vec2{slotWidth / 2 - 20, 10});
        ++slot;
    }
}

void ShopItemNode::addCoins() {
    const float plateHeight = Sprite::create("shop_coin_value_panel.png")->getContentSize().height;
    Sprite* heap =
        addChild(Sprite::create(formatName("shop_coin_%d.png", index), amountPosition + Vec2{0, plateHeight / 2 - 20}));
    // Anchored at its foot, the heap keeps standing on the plate when it is scaled.
    heap->setAnchorPoint(0.5f, 0);
    heap->setScale(1.2f);

    Label* amount =
        addChild(localizedLabel(std::to_string(value.coins), {60, 80, 100}, colors::panelText, amountPosition));
    amount->setScale(0.9f);
    addChild(Sprite::create("win_coin_symbol.png", amountPosition + Vec2{amount->getContentSize().width / 2 + 30, 0}))
        ->setScale(0.8f);
}

void ShopItemNode::addPriceButton() {
    Button* button = addChild(Button::create("button_long_green.png"), "priceButton");
    button->setPosition(buttonPosition);
    button->setScale(0.8f);
    Label* label = addChild(
        localizedLabel(game().getText("shop_video_button"), {45, 64}, colors::white, buttonPosition + Vec2{0, 10}),
        "priceLabel");

    button->setTouchHandler([this, label](Press press) {
        // Whatever follows the start of a press brings the label back to its size.
        label->setScale(press == Press::began ? pressedLabelScale : 1);
        if (press == Press::began) {
            playSound(ordinaryClick.press);
        } else if (press == Press::ended) {
            playSound(ordinaryClick.release);
            // A card with a price of zero or more just clicks.
            if (isVideoCard())
                showRewardedVideoIfPossible();
        }
    });
}

void ShopItemNode::showRewardedVideoIfPossible() {
    requestRewardedVideo(
        {.placement = placements::shop, .messageParent = panels::screenLayer(), .coverParent = panels::screenLayer()});
}

void ShopItemNode::addRewardedVideoSeenListener() {
    makeWayForVideos(*this, panels::screenLayer);
    listen(events::onRewardedVideoFinished, [this](const RewardedVideoResult& result) {
        // The event serves other placements too, and a video watched for one of those must not pay
        // this card.
        if (result.isFor(placements::shop))
            updateGameDataAndSendFBEvents();
    });
}

void ShopItemNode::updateGameDataAndSendFBEvents() const {
    // Cards count from 1 here, so index 0 is sent as Item1.
    sendAnalytics("Buy", {{"ITEM_NUMBER", fmt::format("Item{}Pn{}Le{}Pd{}", index + 1, saved().numberOfPurchases.value,
                                                      saved().totalNumberOfUniqueWins / winsPerReportedStage,
                                                      game().getElapsedTime() / secondsPerDay)}});
    // Paid before the events go out, since the shop's inventory answers by reading the saved coins
    // and stocks.
    payVideoBundle(value);
    dispatch(events::updateShopInventory);
    dispatch(events::updateResourceNode);
    dispatch(events::updateStats);
}

} // namespace torvane
