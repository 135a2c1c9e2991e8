/*
 * Runs the shop panel: it shows the saved coins and stocks, offers a drawn bundle on a card, and
 * pages through the row of cards. Later building steps use the nodes, offers and arrows made by
 * earlier ones. After a card has paid, the inventory is read again from the saved data and
 * compared with the values shown last, so that just the changes sparkle. Paging rests on one
 * number, the first card in view, which decides the row's position and the arrows' visibility.
 */
#include "shop/ShopNode.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "menus/Panels.h"
#include "player/pickups/PowerUpList.h"
#include "shop/ShopEvents.h"
#include "shop/ShopItemNode.h"
#include "shop/ShopPanels.h"
#include "shop/VideoBundle.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/CoinParticle.h"
#include "ui_kit/MessageNode.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr float fullScale = 1.43f;

constexpr ByLanguage<Vec2> inventoryPosition{{-270, 120}, {-470, 120}};
constexpr Color inventoryShade{220, 220, 220};
/// A longer number is shrunk to stay on its plate.
constexpr float widestBalance = 190;
constexpr float stockSpacing = 170;
constexpr float iconTilt = 20;
constexpr float refreshDelay = 0.4f;
constexpr ColorF sparkleGold{1, 0.85f, 0, 1};

constexpr Rect cardWindow{-475, -425, 900, 500};
constexpr Vec2 firstCardPosition{150, 300};
constexpr int cardsInView = 3;
constexpr int rowMoveTag = 10;
constexpr float pageTurnSeconds = 0.5f;

constexpr float firstHelpRowY = 100;
constexpr float helpRowSpacing = 95;

CoinParticle* chimeAndSparkle(Node& shop, const Node& label, int min, int max) {
    playSound("ching");
    CoinParticle* burst = shop.addChild(CoinParticle::create(min, max, false, sparkleGold, "circle.png"));
    // The label sits in the scaled inventory, so its place is carried over by way of world
    // coordinates.
    burst->setPosition(shop.convertToNodeSpace(label.getWorldPosition()));
    return burst;
}

} // namespace

void ShopNode::init() {
    ads().initRewardedVideoSdk(AdsManager::zoneIdOf(placements::shop));
    // The opener's own veil may lie under another panel, as it does under the skins.
    addChild(makeVeil(0));
    panels::addPanelWithTitle(*this, "shop_title", {60, 80});
    addInventory();
    // This first fill also records the old values; otherwise the first animated refresh would
    // compare with zero and celebrate the whole stock.
    updateInventory(false);

    offers = {drawVideoBundle()};
    addCards();
    addTouchBlockers();
    rightButton = addArrow("rightButton", panels::rightArrowPosition, 1);
    leftButton = addArrow("leftButton", panels::leftArrowPosition, -1);
    updateButtonVisibility();
    listen(events::updateShopInventory, [this] { runAction(after(refreshDelay, [this] { updateInventory(true); })); });
    addCloseButton();
    addHelpButton();

    setScale(0);
    runAction(easeSineOut(scaleTo(panels::growSeconds, panels::fittingScale(fullScale, panels::largePanelCenter()))));
    showAllCards();
    scheduleUpdate();
}

void ShopNode::update(float /*dt*/) {
    // The exchange clears the flag as it reads it, so one request brings up one message and not
    // one in each frame.
    if (std::exchange(game().showInstallStoreMessage, false))
        addChild(MessageNode::createWithMessage(game().getText("bazaar_install_message")))
            ->messageLabel->setFontSize(75);
}

void ShopNode::addInventory() {
    inventory = addChild(Node::create(), "inventory");
    inventory->setPosition(inventoryPosition.current());
    inventory->setScale(0.6f);
    inventory->setColor(inventoryShade);
    inventory->setCascadeColorEnabled(true);

    const Vec2 headingPosition{ByLanguage<float>{-320, 1450}.current(), 0};
    inventory->addChild(localizedLabel(game().getText("inventory"), {60, 100}, colors::panelText, headingPosition))
        ->setAnchorPoint(ByLanguage<float>{0, 1}.current(), 0.5f);

    Sprite* plate = inventory->addChild(Sprite::create("shop_coin_value_panel.png"));
    plate->setAnchorPoint(0, 0.5f);
    const float plateEnd = plate->getContentSize().width;
    Label* coins = inventory->addChild(localizedLabel("", {60, 80, 100}, typefaces::numbers), "coinValueLabel");
    coins->setAnchorPoint(1, 0.5f);
    coins->setPosition(plateEnd - 60, 10);
    inventory->addChild(Sprite::create("win_coin_symbol.png", {270, 0}));

    Vec2 place{plateEnd + 100, 0};
    for (const ListedPowerUp& powerUp : listedPowerUps) {
        const Size slot = inventory->addChild(Sprite::create("shop_pu_slot.png", place))->getContentSize();
        Sprite* icon = inventory->addChild(powerUp.makeIcon(0.75f, iconTilt));
        icon->setAnchorPoint(0, 0.5f);
        icon->setPosition(place + Vec2{slot.width / 2 - 20, 0});
        // The labels start empty; `updateInventory` looks them up by name, so both places must use
        // `labelName`.
        inventory->addChild(localizedLabel("", {40, 50, 80}, typefaces::numbers), powerUp.labelName())
            ->setPosition(place + Vec2{0, 10});
        place.x += stockSpacing;
    }
}

void ShopNode::updateInventory(bool animate) {
    for (std::size_t row = 0; row < listedPowerUps.size(); ++row) {
        const int count = saved().stockOf(listedPowerUps[row].code);
        auto* label = inventory->getChildByName<Label>(listedPowerUps[row].labelName());
        label->setString(std::to_string(count));
        if (animate && count != oldPowerUpCounts[row])
            celebrateStock(*label, count - oldPowerUpCounts[row]);
    }
    auto* coins = inventory->getChildByName<Label>("coinValueLabel");
    coins->setString(std::to_string(saved().coins));
    // A number 380 wide is halved, while one of 190 or less keeps its full size.
    coins->setScale(std::min(1.0f, widestBalance / coins->getContentSize().width));
    if (animate && saved().coins != oldCoins)
        chimeAndSparkle(*this, *coins, 100, 200);
    updateOldValues();
}

void ShopNode::celebrateStock(const Node& label, int gain) {
    // A gain of 40 gives 50 to 100 sparks. A gain of 1 is raised to a limit of 20, and one of 80
    // or more is held at 200. A loss also gets the 20.
    const int sparks = std::clamp(gain * 200 / 80, 20, 200);
    CoinParticle* burst = chimeAndSparkle(*this, label, sparks / 2, sparks);
    // The spread of speeds is multiplied by a random multiple of 0.3, so that bursts differ.
    burst->settings.speed.variance *= static_cast<float>(randomInt(0, 10)) / 10 * 3;
}

void ShopNode::updateOldValues() {
    for (std::size_t row = 0; row < listedPowerUps.size(); ++row)
        oldPowerUpCounts[row] = saved().stockOf(listedPowerUps[row].code);
    oldCoins = saved().coins;
}

void ShopNode::addCards() {
    // The keeper's stall takes up the two places that a lone card leaves empty.
    if (offers.size() == 1)
        addChild(
            Sprite::create("shop_stall.png", cardWindow.origin() + firstCardPosition + Vec2{1.5f * cardSpacing, 0}));

    cardRow = panels::addWindow(*this, cardWindow);
    for (int offer = 0; offer < std::ssize(offers); ++offer) {
        Node* holder = cardHolders.emplace_back(cardRow->addChild(Widget::create()));
        // The index ties together a card's offer, price and coin picture, so `shopPrices` needs an
        // entry for each offer.
        holder->addChild(ShopItemNode::create(offer, offers[offer], game().shopPrices.at(offer)), "card")
            ->setPosition(firstCardPosition + Vec2{cardSpacing * static_cast<float>(offer), 0});
    }
}

// The window hides the cards beside it, but would not keep them from being pressed.
void ShopNode::addTouchBlockers() {
    // One blocker spreads to the right from 420, the other to the left from -470, so the window
    // between them stays open to touch.
    for (const auto& [x, anchorX] : {std::pair{420.0f, 0.0f}, {-470.0f, 1.0f}}) {
        Button* blocker = addChild(makeVeil(0, {x, -75}));
        blocker->setScale(500);
        blocker->setAnchorPoint(anchorX, 0.5f);
    }
}

Button* ShopNode::addArrow(std::string_view arrowName, Vec2 place, int direction) {
    const auto turn = [this, direction] { turnToPage(currentPage + direction, pageTurnSeconds); };
    Button* arrow = addChild(makeButton("shop_button_right.png", place, turn), arrowName);
    const auto sign = static_cast<float>(direction);
    // Dividing by the full scale makes up for the panel's growth, and the negative width turns the
    // picture round for the left arrow.
    arrow->setScale(sign / fullScale, 1 / fullScale);
    const Vec2 nudge{30 * sign, 0};
    arrow->runAction(forever(sequence(easeSineOut(moveBy(0.4f, nudge)), easeSineIn(moveBy(0.4f, -nudge)))));
    return arrow;
}

void ShopNode::updateButtonVisibility() {
    // With five offers the right arrow shows on pages 0 and 1 and goes on page 2, where the last
    // three cards are in view. A lone offer shows neither arrow.
    panels::showArrow(*rightButton, currentPage + cardsInView < std::ssize(offers));
    panels::showArrow(*leftButton, currentPage > 0);
}

void ShopNode::turnToPage(int page, float duration) {
    // The page is not clamped here: callers must stay in the range that the arrows allow.
    currentPage = page;
    updateButtonVisibility();
    // The old move must not go on beside the new one. Each aims at a fixed place, such as -600 for
    // page 2, so breaking one off causes no drift.
    cardRow->stopActionByTag(rowMoveTag);
    cardRow->runAction(easeBackOut(moveTo(duration, {-cardSpacing * static_cast<float>(page), 0})), rowMoveTag);
}

// A long row jumps to its end and glides back, so that the player has seen all of it.
void ShopNode::showAllCards() {
    // Each turn updates the arrow at once, not at the end of its move, and so the loop ends. Every
    // move replaces the one before, which takes the row straight to the last page.
    while (rightButton->isVisible())
        scrollRight(0.1f);
    runAction(after(1, [this] {
        // Here too the last turn wins: the row glides to page 0 in a single move of 1.5 seconds.
        while (leftButton->isVisible())
            scrollLeft(1.5f);
    }));
}

void ShopNode::addHelpButton() {
    const ByLanguage<std::string_view> picture{"stat_info_normal.png", "shop_help_button.png"};
    const ByLanguage<Vec2> place{{-520, 135}, {460, 135}};
    Button* help = addChild(makeButton(picture.current(), place.current(), [this] { showHelp(); }), "helpButton");
    help->setScale(0.7f);
    help->runAction(pulseBy(1.2f));
}

void ShopNode::showHelp() {
    // As a child of the shop's parent, the message does not take on the shop's own scale.
    MessageNode* help = getParent()->addChild(MessageNode::createWithMessage(""));
    help->setTitle(game().getText("info_title"));
    help->setScaleWithinScreen(1.3f);
    help->setPosition(visibleSize().center());
    addPowerUpHelp(*help, firstHelpRowY, helpRowSpacing);
}

void ShopNode::addCloseButton() {
    // Unlike other panels, the shop closes as soon as the finger comes down.
    panels::addCloseButton(*this, 0.52f, {})->setTouchHandler([this](Press press) {
        if (press == Press::began)
            close();
    });
}

void ShopNode::close() {
    playSound(ordinaryClick.press);
    dispatch(events::removeShopSwallower);
    panels::releaseMap(*this, openerSwallowerIndex);
    // Which of these buttons exist depends on the parent, so a missing one is skipped.
    for (const auto buttonName : {"settingButton", "shopButton", "closeAppButton", "privacyButton"})
        if (auto* button = getParent()->getChildByName<Button>(buttonName))
            button->setEnabled(true);
    // The steps above need the parent, so the removal comes last.
    removeFromParent();
}

} // namespace torvane
