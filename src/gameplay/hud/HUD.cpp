/*
 * Assembles the layer over a running level and steers how the level ends. Once init has built the
 * parts, update keeps the health bar with the flock and carries out a pending scene switch, while
 * events drive the rest. A death may open the lose screen; a win takes two events, levelComplete
 * to record it and showWinScreen to show it. Both outcomes check `results` first, so the one
 * recorded first stands. Leaving goes through leaveLevel and ends in goToScene.
 */
#include "gameplay/hud/HUD.h"

#include "core/Events.h"
#include "core/Game.h"
#include "core/Screens.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "gameplay/hud/BirdMagazine.h"
#include "gameplay/hud/CoinDisplay.h"
#include "gameplay/hud/DoubleBonusOffer.h"
#include "gameplay/hud/HealthBar.h"
#include "gameplay/hud/PowerUpFrame.h"
#include "gameplay/hud/PowerUpPurchase.h"
#include "gameplay/tutorial/Tutorial.h"
#include "objects/SlowMotionAction.h"
#include "objects/Stage.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/ResourceNode.h"

namespace torvane {
namespace {

constexpr int damageFlashTag = 96;
// Hits add up: one that lands when the flash has faded to 30 lifts it to 80.
constexpr int opacityPerHit = 50;
/// Its first win is celebrated with a screen of its own.
constexpr int thirdBossLevel = 59;

/// By `SceneSwitchCode`.
constexpr Screen destinations[] = {Screen::game, Screen::map, Screen::upgrade, Screen::outro};

} // namespace

void HUD::init() {
    const int level = game().currentLevel;
    musicVolume = sounds().getSoundTypeStruct(e_music)->volume;

    addDamageEffect();
    addHpBars();
    // This has to come before initPowerUpFrame, which creates its frame from coinDisplay.
    initResourceNode();
    initPauseMenu();
    if (game().levelSquads.at(level).size() != 1)
        initTookanSelectionMagazine();
    if (game().levelPowerUpsEnabled.at(level))
        initPowerUpFrame();
    tutorial = addChild(Tutorial::create(*this), "tutorial");

    addTookanDiedListener();
    addSlowMotionListeners();
    addLevelCompleteListener();
    addSkipButton();
    scheduleUpdate();
}

void HUD::update(float) {
    // The flock is looked up at the first update, and again if the weak reference has become
    // empty.
    if (!playerNode)
        playerNode = stage::flock();
    const int flyingBird = magazineNode ? magazineNode->getCurrentTookanIndex() : 0;
    hpBar->follow(playerNode->getPosition(), *game().tookanNormalizedHps.at(flyingBird));
    // The flag is cleared as it is read, so a request is carried out once.
    if (std::exchange(isSceneSwitchPending, false))
        goToScene(sceneSwitchCode);
}

const Widget* HUD::getPauseButton() const {
    return menuButton;
}

// The menu's two buttons are reused: resumeButton serves as retry on the lose screen, and
// returnButton as next on a win screen. The getters go by shownMenu to tell which meaning holds.
const Widget* HUD::getResumeButton() const {
    return shownMenu == Menu::pause ? resumeButton.get() : nullptr;
}

const Widget* HUD::getReturnButton() const {
    return shownMenu == Menu::pause || shownMenu == Menu::lose ? returnButton.get() : nullptr;
}

const Widget* HUD::getRetryButton() const {
    return shownMenu == Menu::lose ? resumeButton.get() : nullptr;
}

const Widget* HUD::getNextButton() const {
    return shownMenu == Menu::win ? returnButton.get() : nullptr;
}

const Widget* HUD::getWatchButton() const {
    return doubleBonusOffer ? doubleBonusOffer->watchButton : nullptr;
}

const Widget* HUD::getBirdButton(int index) const {
    return magazineNode ? magazineNode->getButton(index) : nullptr;
}

const Widget* HUD::getPowerUpButton(int slot) const {
    return powerUpFrame ? powerUpFrame->getButton(slot) : nullptr;
}

void HUD::addDamageEffect() {
    Sprite* flash = addChild(Sprite::create("damage_effect.png", visibleSize().center()), "damageEffect");
    flash->setContentSize(visibleSize());
    flash->setOpacity(0);
    flash->setVisible(false);
    listen(events::tookanDamaged, [flash] {
        // The running fade must stop first, or its hide would blank the new flash halfway.
        flash->stopActionByTag(damageFlashTag);
        flash->setVisible(true);
        flash->setOpacity(flash->getOpacity() + opacityPerHit);
        flash->runAction(realTime(sequence(fadeOut(1), hide())), damageFlashTag);
    });
}

void HUD::addHpBars() {
    hpBar = addChild(HealthBar::create(), "hpBar");
}

void HUD::initResourceNode() {
    coinDisplay = addChild(CoinDisplay::create());
    addChild(coinDisplay->resourceNode, "resourceNode");
}

void HUD::initTookanSelectionMagazine() {
    magazineNode = addChild(BirdMagazine::create(), "tookanSelectionNode");
}

void HUD::initPowerUpFrame() {
    powerUpFrame = PowerUpFrame::create(*coinDisplay);
    addChild(PowerUpPurchase::create(*powerUpFrame), "powerUpPurchase");
    addChild(powerUpFrame, "powerUpFrame");
}

void HUD::addTookanDiedListener() {
    // Without a magazine there is one bird, so its death loses the level at once. With one, the
    // bird is struck out first, and the level is lost only when none is left alive.
    listen(events::tookanDied, [this](int index) {
        if (magazineNode)
            magazineNode->strikeOut(index);
        // A hit taken in the frame before the win does not take it back.
        if (!(magazineNode && magazineNode->hasLivingBird()) && !results.isDecided())
            createLoseScreen();
    });
}

void HUD::addLevelCompleteListener() {
    listen(events::levelComplete, [this](int seconds) {
        runAction(after(static_cast<float>(seconds), [this] {
            // The check comes when the wait is over, so a level decided in the meantime keeps its
            // result.
            if (results.isDecided())
                return;
            results.recordWin();
            // createPauseScreen returns when this button is disabled, so no pause menu opens
            // between the win and its screen.
            menuButton->setEnabled(false);
        }));
    });
    listen(events::showWinScreen, [this] {
        if (shownMenu != Menu::none)
            return;
        // recordWin sets isFirstWin, so the win has to be recorded before showWinScreen arrives.
        if (game().currentLevel == thirdBossLevel && results.isFirstWin)
            createWinScreenBoss();
        else
            createWinScreen();
    });
}

/// Wins the level at a tap. It is for trying out the results, and stays hidden from players.
void HUD::addSkipButton() {
    const Vec2 place{visibleSize().width, 0.6f * visibleSize().height};
    Button* skip =
        addChild(makeButton(localizedPicture("button_next"), place, [] { dispatch(events::levelComplete, 0); }));
    skip->setAnchorPoint(1, 1);
    skip->setVisible(false);
    skip->setTouchEnabled(false);
}

/// The switch is left to the next update, unless the game is paused and there will be none.
void HUD::leaveLevel(SceneSwitchCode code) {
    sceneSwitchCode = code;
    if (director().isPaused())
        goToScene(code);
    else
        isSceneSwitchPending = true;
}

void HUD::goToScene(SceneSwitchCode code) {
    stopMusicRamp();
    // The code is the index, so the table must keep the order of the enum: e_toUpgradeScene is 2
    // and picks Screen::upgrade.
    goToScreen(destinations[code]);
    // The pause and the time scale belong to the director and outlast the level; left as they are,
    // they would hold up or slow down the next screen.
    director().resume();
    director().setTimeScale(1);
}

} // namespace torvane
