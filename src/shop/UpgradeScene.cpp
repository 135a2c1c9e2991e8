// The frame of the upgrade screen, and its input locks.

#include "shop/UpgradeScene.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/files/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "menus/MainScene.h"
#include "objects/Frames.h"
#include "shop/ShopEvents.h"
#include "ui_kit/BlackSpotlight.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/ResourceNode.h"

#include <algorithm>

namespace torvane {
namespace {

// Builds the upgrade screen in a fixed order, from stage to opening effects, and holds the locks
// that keep touches off its buttons. init() reads the birds' data first because the stage fills
// the roster from it, and starts the per-frame update last. Input is blocked in two ways.
// setButtonsEnabled() switches the buttons themselves and records the state in `inputLocked`,
// while the swallower is a veil moved over the screen for a panel and parked far outside it
// afterwards.
constexpr int exclamationCount = 24;
constexpr int skinHintLevel = 10;
/// The `upgradeSpotlightState` that opens the screen without the iris.
constexpr int withoutSpotlight = 2;

/// From the stage's centre down to the edge of the stat panel's last row.
constexpr float statPanelDepth = 510;
constexpr float backdropHeight = 1536;
/// From the top of the hanging board's picture to the name on it.
constexpr float nameDrop = 375;
constexpr Color nameColor{87, 49, 25};
constexpr float resourceBarHeight = 100;
constexpr float swallowerFadeSeconds = 0.5f;

// The anchor is the point of the picture that lands on `position`: {1, 0} at {width, 0} fits a
// picture's bottom right corner into the screen's.
Sprite* anchored(std::string_view picture, Vec2 anchor, Vec2 position) {
    Sprite* sprite = Sprite::create(picture, position);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

} // namespace

Scene* UpgradeScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(create(), MainScene::layerName);
    return scene;
}

UpgradeScene* UpgradeScene::running() {
    const Scene* scene = director().getRunningScene();
    // Looks for the name that createScene() gives the layer, so the two must stay the same.
    return scene ? scene->getChildByName<UpgradeScene>(MainScene::layerName) : nullptr;
}

void UpgradeScene::init() {
    ads().initRewardedVideoSdk(AdsManager::zoneIdOf(placements::shop));
    game().preloadGame();
    game().isUpgradeSceneOpen = 1;
    game().previousScene = PreviousScene::e_upgrade;
    // The keys run from exclamation_0 to exclamation_23. The roster picks one at random when a
    // squad bird comes to rest in the middle.
    for (int number = 0; number < exclamationCount; ++number)
        exclamationTexts.push_back(game().getText(formatName("exclamation_%d", number)));
    createTookanStatData();
    // Must be read before addStage(), which ends by making a roster page for each bird found in
    // it.
    tookansPlist = readPlist("tookans.plist");

    addStage();
    addCoinsAndShopButton();
    addChild(anchored("tookan_magazine.png", {1, 0}, {visibleSize().width, 0}));
    createGoButton();
    createSelectedTookanSlotsAndAvatars();
    updateStats();
    initSwallower();
    initConfirmationNode();
    addOpening();
    scheduleUpdate();
}

void UpgradeScene::onEnterFinished() {
    playMusic("upgrade");
}

void UpgradeScene::onExitStarted() {
    stopMusic();
}

// On a very wide screen it lies above the middle, or the last row of stats would be cut off.
Vec2 UpgradeScene::stageCenter() {
    const Vec2 middle = visibleSize().center();
    // With a visible height of 900 the middle is 450, so the stage is centred at 510 instead; from
    // 1020 upwards the true middle is used.
    return {middle.x, std::max(middle.y, statPanelDepth)};
}

Vec2 UpgradeScene::parkingPlace() {
    return Vec2{visibleSize().width, visibleSize().height} * 10;
}

void UpgradeScene::addStage() {
    addChild(anchored("upgrade_background_back.png", {0, 0.5f}, {0, stageCenter().y}));
    addStatLabels();
    addStatInfoButtons();
    addUpgradePriceValueLabels();
    addStatUpgradeButtons();
    addStatBar();
    addReturnButton();

    // Comes before the info and skin buttons, which take their places from `playerName`.
    addNamePanel();
    if (game().getLanguage() == e_persian)
        addTookanInfoButton();
    addSkinButton();
    initTookanPageView();
    initTookanLayout();
    addChild(anchored("upgrade_background_top_right.png", {1, 0.5f}, {visibleSize().width, stageCenter().y}));
    // Needs the page view and the strip made above. It ends by dispatching updateStats, which
    // reaches updateStats() through the listener set in initTookanPageView().
    createTookanPageViewByRank(game().upgradeTookanRank);
}

void UpgradeScene::addNamePanel() {
    const float extraHeight = visibleSize().height - director().getDesignResolution().height;
    // The stage's centre already rises by half of the extra height, and this adds a quarter. With
    // 200 units more than the design height the panel goes up by 100 + 50, so the gap above it
    // grows by only 50.
    const Vec2 top = stageCenter() + Vec2{0, backdropHeight / 2 + extraHeight / 4};
    addChild(anchored("tookan_name_panel.png", {0.5f, 1}, top));
    playerName = addChild(localizedLabel("", {60, 80}, nameColor, top - Vec2{0, nameDrop}), "playerName");
    playerName->setScale(1.5f);
}

void UpgradeScene::addCoinsAndShopButton() {
    const Size screen = visibleSize();
    resourceNode = addChild(ResourceNode::create(), "resourceNode");
    resourceNode->setAnchorPoint(1, 1);
    resourceNode->setPosition(screen.width, screen.height);

    shopButton = addChild(makeButton(localizedPicture("shop_button"), {}, [this] { addShopNode(); }), "shopButton");
    // Half of a button swollen to 1.2 is 0.6 of its size, so at the peak of its pulse it just
    // reaches the screen's edge.
    const Size room = shopButton->getContentSize() * 0.6f;
    shopButton->setPosition(screen.width - room.width, screen.height - room.height - resourceBarHeight);
    shopButton->runAction(pulseTo(1.2f));
    listen(events::removeShopSwallower, [this] { onShopClosed(); });
}

void UpgradeScene::addOpening() {
    if (game().upgradeSpotlightState != withoutSpotlight)
        addChild(BlackSpotlight::create(1, 0, true), "spotlight")
            ->setPosition(director().getDesignResolution().center());
    if (!isTutorialFinished())
        addTookanUpgradeTutorial();

    // The first frame is drawn before the roster has been put in its place.
    Sprite* cover = addChild(Sprite::create("solid.png", visibleSize().center()), "temporaryBlack");
    cover->setColor(colors::black);
    cover->setContentSize(visibleSize());
    // The strip gets its x and the birds their scales in update(), not while they are made, so the
    // cover has to outlast the first frame.
    cover->runAction(sequence(delay(0.01f), removeSelf()));

    if (game().currentLevel == skinHintLevel && !saved().hasShownUpgradeHint)
        showSkinHint();
}

void UpgradeScene::addReturnButton() {
    returnButton = addChild(Button::create("upgrade_return_button.png"), "returnButton");
    makeWayOut(returnButton, Screen::map);
}

void UpgradeScene::makeWayOut(Button* button, Screen destination) {
    button->setTouchHandler([this, button, destination](Press press) {
        if (press == Press::began) {
            playSound(ordinaryClick.press);
            // The pressed button is left out of the lock, so it can still take the end of its own
            // touch. For the go button the call is (false, false, true), which locks the return
            // button and leaves go alone.
            setButtonsEnabled(false, button != goButton, button != returnButton);
        } else if (press == Press::cancelled) {
            setButtonsEnabled(true);
        } else if (press == Press::ended) {
            // Read by createTookanPageViewByRank(): from the next visit on, the roster opens at
            // the first bird of the squad.
            saved().isUpgradeFirstTime.store(false);
            goToScreen(destination);
        }
    });
}

void UpgradeScene::setButtonsEnabled(bool enabled, bool withGoButton, bool withReturnButton) {
    // Set even when one of the way-out buttons is exempt. showNewSkin() reads it to give a freshly
    // made unlock button the right state.
    inputLocked = !enabled;
    // False for `withGoButton` or `withReturnButton` leaves that button as it is. Its entry
    // becomes null and is passed over below, as is the info button in languages that have none.
    std::vector<Button*> buttons{withReturnButton ? returnButton : nullptr, withGoButton ? goButton : nullptr,
                                 tookanInfoButton, skinButton, shopButton};
    for (const StatRow& row : statRows)
        buttons.insert(buttons.end(), {row.button, row.infoButton});
    for (const SquadSlot& slot : slots)
        buttons.push_back(slot.button);
    for (Button* button : buttons)
        if (button)
            button->setTouchEnabled(enabled);

    // The unlock buttons hang on the birds and are made anew with them, so they are not in the
    // list above. The resource node below is used without a null check, so addCoinsAndShopButton()
    // must have run before any call.
    setUnlockButtonsEnabled(enabled);
    if (enabled)
        resourceNode->enableButtons();
    else
        resourceNode->disableButtons();
}

Button* UpgradeScene::makeTouchEater(std::string_view picture, Vec2 place) {
    Button* eater = Button::create(picture);
    eater->setPosition(place);
    // Hidden by opacity alone and not by setVisible(), so it stays in place as a button and takes
    // the touches.
    eater->setOpacity(0);
    return eater;
}

void UpgradeScene::initSwallower() {
    // Added before any panel opens, so that panels added later lie over the veil and the buttons
    // under it.
    swallower = addChild(makeVeil(0, parkingPlace()), "swallower");
}

void UpgradeScene::addSwallower(int opacity) {
    // A fade-out may still be running, and its last step would park the veil while the new panel
    // is open.
    swallower->stopAllActions();
    swallower->setPosition(visibleSize().center());
    swallower->runAction(fadeTo(swallowerFadeSeconds, opacity));
}

void UpgradeScene::removeSwallower() {
    swallower->stopAllActions();
    // Parked only when the fade is over, so the veil stays over the buttons for that half second.
    swallower->runAction(sequence(fadeOut(swallowerFadeSeconds), place(parkingPlace())));
}

} // namespace torvane
