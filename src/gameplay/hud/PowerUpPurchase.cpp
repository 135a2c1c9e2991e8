/*
 * Runs the shop as a chain of timed steps. init() prepares the price tabs folded flat, open()
 * darkens the screen, and showOverlay() then brings the message with its play button and unfolds
 * the tabs. Pressing play leads to close(), which clears everything away, makes the tray's buttons
 * touchable and dispatches the enemies. The tabs are built once and given up in close(), so one
 * shop serves for one opening.
 */
#include "gameplay/hud/PowerUpPurchase.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "gameplay/hud/PowerUpFrame.h"
#include "gameplay/hud/PowerUpSlots.h"
#include "player/pickups/PowerUp.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"

namespace torvane {
namespace {

constexpr Vec2 firstTab{810, 105};
constexpr float tabSpacing = 105;
constexpr float tabLag = 0.1f;
constexpr float panelScale = 0.65f;
constexpr int swallowerOpacity = 150;

enum Depth { swallowerDepth, panelDepth, tabDepth };

} // namespace

void PowerUpPurchase::init(PowerUpFrame& frame) {
    powerUpFrame = &frame;
    for (int slot = 0; slot < std::ssize(powerUpSlots); ++slot)
        tabs.push_back(addTab(slot));
}

Node* PowerUpPurchase::addTab(int slot) {
    Node* tab = addChild(Node::create(), tabDepth);
    tab->setPosition(firstTab + Vec2{tabSpacing * static_cast<float>(slot), 0});
    tab->setScaleY(0);
    tab->addChild(Sprite::create("powerup_tab.png"))->setAnchorPoint(0.5f, 0.165f);
    tab->addChild(Sprite::create(PowerUp::pictureOf(powerUpSlots[slot].code), {0, 10}))->setScale(0.6f);
    tab->addChild(Sprite::create("powerup_coin.png", {0, 120}));
    // Prices are looked up by slot, so their list must follow the order of powerUpSlots and be as
    // long; at() throws otherwise.
    const std::string price = std::to_string(game().powerUpPrices.at(slot));
    tab->addChild(localizedLabel(price, {44, 80}, {fonts::englishOutlined, fonts::persian}))->setPositionY(90);
    tab->addChild(makeButton("powerup_plus.png", {0, 210}, [this, slot] { buy(slot); }));
    return tab;
}

void PowerUpPurchase::buy(int slot) {
    const int price = game().powerUpPrices.at(slot);
    if (saved().coins <= price)
        return;
    const PowerUpCode code = powerUpSlots[slot].code;
    // This changes the stock alone, so the tray's number is refreshed after it, from the new
    // value.
    PowerUpFrame::updatePowerupSQL(code);
    powerUpFrame->updateNumberLabel(code);
    saved().coins.add(-price);
    dispatch(events::updateResourceNodeSimple);
}

Node* PowerUpPurchase::addPowerupSwallower() {
    Node* swallower =
        addChild(makeVeil(255, visibleSize().center(), "solid_hud.png"), swallowerDepth, "powerupSwallower");
    swallower->runAction(sequence(fadeOut(1), hide()));
    return swallower;
}

void PowerUpPurchase::open() {
    // The tray would hide the prices, and its buttons wait until the play begins.
    setLocalZOrder(1);
    Node* swallower = addPowerupSwallower();
    // Halfway through the sheet's own fade, its actions are stopped, including the hide() at their
    // end, and it settles at swallowerOpacity. The sequence runs on this node because
    // stopAllActions() on the sheet would otherwise stop it too.
    runAction(sequence(after(0.5f, [swallower] { swallower->stopAllActions(); }),
                       targeted(swallower, fadeTo(1, swallowerOpacity)),
                       call([this, swallower] { showOverlay(swallower); })));
}

void PowerUpPurchase::showOverlay(Node* swallower) {
    auto* panel = addChild(MessageNode::createWithMessage("PURCHASE YOUR POWERUPS AND PRESS PLAY!"), panelDepth);
    panel->setScale(panelScale);
    panel->setPosition(visibleSize().width / 2, 0.7f * visibleSize().height);
    panel->messageLabel->setPositionY(panel->messageLabel->getPositionY() + 100);
    panel->removeChildByName("closeButton");

    // The click handler is attached afterwards because it needs the pointer to the button itself.
    // The scale of 1 / 0.65, about 1.54, cancels the panel's.
    Button* play = panel->addChild(makeButton(localizedPicture("play_button"), {-30, -200}, {}), "playButton");
    play->setScale(1 / panelScale);
    onClick(play, [this, play, panel, swallower] {
        // Off at once, so that a second tap during the fade cannot close the shop and dispatch the
        // enemies again.
        play->setTouchEnabled(false);
        close(panel, swallower);
    });

    float wait = 0;
    // exchange() hands out the old wait and stores the next, so the tabs start after 0, 0.1, 0.2
    // seconds and so on.
    for (Node* tab : tabs)
        tab->runAction(sequence(delay(std::exchange(wait, wait + tabLag)), easeBounceOut(scaleTo(1, 1))));
}

void PowerUpPurchase::close(MessageNode* panel, Node* swallower) {
    panel->fadeAndRemove();
    const auto begin = call([this] {
        powerUpFrame->setButtonsTouchable(true);
        dispatch(events::dispatchEnemies);
    });
    swallower->runAction(sequence(fadeOut(1), begin, removeSelf()));

    float wait = 0;
    // The list is emptied as it is walked, so no pointers remain to tabs that remove themselves.
    // They fold in height alone, the reverse of their unfolding.
    for (Node* tab : std::exchange(tabs, {}))
        tab->runAction(sequence(delay(std::exchange(wait, wait + tabLag)), easeBackIn(scaleTo(1, 1, 0)), removeSelf()));
    game().loadPowerupNumbers();
}

} // namespace torvane
