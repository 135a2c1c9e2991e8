/*
 * Lets the player page through a bird's skins, buy one or choose an owned one. The skins stand
 * side by side on a strip behind a window, and the shown index decides the strip's target, the
 * arrows, the price and the button's text. The button is dead during a slide and comes back with a
 * fitting text at its end. Buying and choosing change the saved data and then announce it by
 * events; choosing also closes the panel, while buying leaves it open.
 */
#include "shop/SkinNode.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "menus/Panels.h"
#include "player/TookanCatalogue.h"
#include "shop/ShopEvents.h"
#include "shop/ShopPanels.h"
#include "shop/UpgradeScene.h"
#include "ui_kit/Buttons.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr Size pageSize{900, 600};
constexpr Vec2 pageCenter{-20, -70};
/// Of a skin, against the bird's avatar.
constexpr float magnification = 2;
constexpr Vec2 selectPosition{-35, -400};

constexpr float slideSeconds = 0.5f;
constexpr int slideTag = 10;

} // namespace

void SkinNode::init(std::string_view birdName) {
    tookanName = birdName;
    setCascadeOpacityEnabled(true);
    panels::addPanelWithTitle(*this, "choose_skin_title", {50, 60});
    closeButton = panels::addCloseButton(*this, 0.6f, [this] { closeSkinNode(); });
    addSkins();
    rightButton = addArrow("rightButton", panels::rightArrowPosition, 1);
    leftButton = addArrow("leftButton", panels::leftArrowPosition, -1);
    addSelectButton();
    updateButtonVisibility();

    setScale(0);
    runAction(easeSineOut(scaleTo(panels::growSeconds, 1)));
    // `scroll` takes steps, and counted from the first skin they equal the saved index. It needs
    // the strip, the arrows and the select button made above.
    if (const int currentSkin = saved().currentSkinOf(tookanName); currentSkin > 0)
        scroll(currentSkin);
}

void SkinNode::addSkins() {
    const float avatarScale = readTookanEntry(tookanName).get("avatarScale", 1).asFloat();
    // The window is given by its lower left corner: half a page off the centre leads to -470,
    // -370.
    skinStrip = panels::addWindow(*this, {pageCenter - pageSize.center(), pageSize});
    Vec2 place = pageSize.center();
    for (const auto& skin : game().tookanSkins.at(tookanName)) {
        skinStrip->addChild(Sprite::create("skin_stand.png", place));
        SkeletonNode* bird = skinStrip->addChild(SkeletonNode::create(skin.name, magnification * avatarScale));
        bird->setPosition(place);
        bird->play(0, "idle", PlayMode::loop);
        // Bird after bird stands one page further right, at 450, 1350 and so on, so moving the
        // strip by one page shows the next skin.
        place.x += pageSize.width;
    }
}

Button* SkinNode::addArrow(std::string_view arrowName, Vec2 place, int direction) {
    Button* arrow =
        addChild(makeButton("shop_button_right.png", place, [this, direction] { scroll(direction); }), arrowName);
    arrow->setScaleX(static_cast<float>(direction));
    arrow->runAction(pulseBy(1.2f));
    return arrow;
}

void SkinNode::addSelectButton() {
    selectButton =
        addChild(makeButton("button_long_green.png", selectPosition, [this] { buyOrChoose(); }), "selectButton");
    buttonLabel = selectButton->addChild(localizedLabel(game().getText("choose_skin_button"), {60, 100}), "label");
    buttonLabel->setPosition(selectButton->getContentSize().center() + Vec2{0, 10});
}

void SkinNode::scroll(int steps) {
    // With four skins, a step on from index 3 stays at 3.
    shownSkinIndex = std::clamp(shownSkinIndex + steps, 0, countSkins() - 1);
    updateButtonVisibility();
    // Until the slide ends the button still speaks of the previous skin, while a press would
    // already act on the new index.
    selectButton->setTouchEnabled(false);
    const Vec2 target{-pageSize.width * static_cast<float>(shownSkinIndex), 0};
    // This stops the closing call along with the old slide, so of several quick slides the last
    // one revives the button.
    skinStrip->stopActionByTag(slideTag);
    skinStrip->runAction(sequence(easeBackOut(moveTo(slideSeconds, target)), call([this] { updateButtonLabel(); })),
                         slideTag);
}

void SkinNode::updateButtonVisibility() {
    panels::showArrow(*rightButton, shownSkinIndex + 1 < countSkins());
    panels::showArrow(*leftButton, shownSkinIndex > 0);
}

void SkinNode::updateButtonLabel() {
    selectButton->setTouchEnabled(true);
    buttonLabel->setString(isShownSkinOwned() ? game().getText("choose_skin_button") : std::to_string(shownPrice()));
}

void SkinNode::buyOrChoose() {
    if (isShownSkinOwned()) {
        saved().currentSkinOf(tookanName).store(shownSkinIndex);
        dispatch(events::updateAllSkins);
        closeSkinNode();
    } else if (saved().coins >= shownPrice()) {
        buy();
    } else {
        screen().showNotEnoughMoneyMessage();
    }
}

void SkinNode::buy() {
    // `buyOrChoose` has made sure that the coins suffice.
    saved().coins.add(-shownPrice());
    saved().skinSpentCoins.add(shownPrice());
    saved().skinsOf(tookanName)[shownSkinIndex].store(1);
    dispatch(events::updateResourceNodeSimple);
    // The coins that are left may no longer pay for an upgrade.
    dispatch(events::updateStats);
    // The skin is owned now, so the price gives way to the choosing text; wearing it takes a
    // second press.
    updateButtonLabel();
}

void SkinNode::closeSkinNode() {
    screen().removeSwallower();
    // Left on, the close button could start this flight a second time.
    for (Button* button : {closeButton, selectButton, rightButton, leftButton})
        button->setEnabled(false);
    // The removal waits for both the move and the shrinking, whichever takes longer.
    runAction(sequence(parallel(easeSineOut(moveTo(panels::flightSeconds, originPosition)),
                                easeSineOut(scaleTo(panels::growSeconds, 0))),
                       removeSelf()));
}

int SkinNode::countSkins() const {
    return static_cast<int>(game().tookanSkins.at(tookanName).size());
}

int SkinNode::shownPrice() const {
    return game().tookanSkins.at(tookanName)[shownSkinIndex].price;
}

bool SkinNode::isShownSkinOwned() const {
    return saved().skinsOf(tookanName)[shownSkinIndex] != 0;
}

UpgradeScene& SkinNode::screen() const {
    // The panel must be a child of an `UpgradeScene`: with a parent of another type the cast
    // throws `std::bad_cast`.
    return dynamic_cast<UpgradeScene&>(*getParent());
}

} // namespace torvane
