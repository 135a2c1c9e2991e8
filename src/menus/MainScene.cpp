/*
 * Builds the map, keeps its moving parts on their bones, and manages the veils that panels lay
 * over it. init has a fixed order: the world comes before the zones and the mist, which read its
 * skeleton, and the menu before resumeAfterPlay, which switches its buttons. From then on update
 * moves zones and scenery each frame. A panel's veil comes from addSwallower as an index, and
 * handing that index to removeSwallowerAndEnableButtons clears it. Both leaving events end in
 * leaveFor.
 */
#include "menus/MainScene.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui_kit/BlackSpotlight.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/ResourceNode.h"

namespace torvane {
namespace {

constexpr int panelVeilOpacity = 100;
constexpr Vec2 irisCenter{1024, 576};

} // namespace

Scene* MainScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(MainScene::create(), layerName);
    return scene;
}

MainScene* MainScene::running() {
    const Scene* scene = director().getRunningScene();
    return scene ? scene->getChildByName<MainScene>(layerName) : nullptr;
}

void MainScene::init() {
    game().preloadGame();
    ads().initRewardedVideoSdk(AdsManager::zoneIdOf(placements::shop));
    // Comes before initZoneButtons and addZoneLocks, because both read the saved states that this
    // may change.
    unlockZonesByStars();
    game().currentLevel = 0;
    game().isUpgradeSceneOpen = 0;
    game().upgradeSpotlightState = 0;
    calculateRewardItemValue();
    addRewardedVideoSeenListener();

    addWorld();
    initZoneButtons();
    animateWorld();
    mapTouchListener =
        listenToTouches({.ended = [this](const Touch& touch) { tapMapAt(touch.location); }, .swallows = true});
    addMist();
    // The capture adds a clear veil right here, while its removal waits for the action, so a first
    // visit starts with touches blocked.
    if (saved().isMainFirstTime)
        runAction(after(0, [this, index = addSwallower(0)] { removeSwallowerAndEnableButtons(index); }));
    addZoneLocks();
    addClouds();
    addMenu();
    addOpeningCover();

    listen(events::goToUpgradeScene, [this](Vec2 button) { leaveFor(Screen::upgrade, button); });
    listen(events::goToGameScene,
           [this](Vec2 button) { leaveFor(game().isMemoryGame ? Screen::memory : Screen::game, button); });

    // Needs the touch listener, the menu and the flag that addZoneLocks sets, so it follows all
    // three.
    resumeAfterPlay();
    offerDailyReward();
    offerMenuVideo();
    scheduleUpdate();
}

void MainScene::addOpeningCover() {
    addChild(BlackSpotlight::create(1, 0, true))->setPosition(irisCenter);

    // Hides the first frame, in which nothing has followed its bone yet.
    Sprite* black = addChild(Sprite::create("solid.png", visibleSize().center()), "temporaryBlack");
    black->setColor(colors::black);
    black->setContentSize(visibleSize());
    black->runAction(sequence(delay(0.01f), removeSelf()));
}

// At most one branch runs: the first tutorial goes before a padlock that springs open, and that
// before reopening the last played zone's list.
void MainScene::resumeAfterPlay() {
    if (saved().currentTutorialLevel == 0 && saved().isMainFirstTime) {
        setAllElementsEnabled(false);
        runAction(after(0, [this] { addZoneAndLevelSelectionTutorial(); }));
    } else if (isZoneJustUnlocked) {
        // The padlock hands the controls back when it has sprung open.
        setAllElementsEnabled(false);
    } else if (game().hasFinishedLevel) {
        runZoneButtonActionByNumber(saved().lastPlayedZone);
    }
}

void MainScene::onEnterFinished() {
    playSound("menu_music");
}

void MainScene::onExitStarted() {
    stopMusic();
}

void MainScene::update(float) {
    placeZones();
    placeScenery();
}

int MainScene::addSwallower(int opacity) {
    Node* veil = addChild(makeVeil(0, visibleSize().center()));
    veil->runAction(fadeTo(0.3f, opacity));
    swallowers.emplace_back(veil);
    return static_cast<int>(swallowers.size()) - 1;
}

int MainScene::addPanelSwallower() {
    return addSwallower(panelVeilOpacity);
}

int MainScene::makeWayForPanel() {
    setMenuButtonsEnabled(false);
    return addPanelSwallower();
}

// A veil that has already gone gives null here, so a repeated call only enables the buttons. An
// index that addSwallower never gave out makes at() throw.
void MainScene::removeSwallowerAndEnableButtons(int index) {
    if (Node* veil = swallowers.at(index).get())
        veil->runAction(sequence(fadeTo(0.2f, 0), removeSelf()));
    setMenuButtonsEnabled(true);
}

void MainScene::setMenuButtonsEnabled(bool enabled) {
    for (Button* button : {settingButton, closeAppButton, privacyButton})
        if (button)
            button->setEnabled(enabled);
}

// The listener and the resource bar are used without a check, so init must have made both before
// the first call.
void MainScene::setAllElementsEnabled(bool enabled) {
    mapTouchListener->enabled = enabled;
    for (Button* button : {settingButton, closeAppButton, shopButton, privacyButton})
        if (button)
            button->setTouchEnabled(enabled);
    if (enabled)
        resourceNode->enableButtons();
    else
        resourceNode->disableButtons();
}

} // namespace torvane
