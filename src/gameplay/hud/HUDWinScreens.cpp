// The two win screens, which are made of the pause menu.

#include "gameplay/hud/HUD.h"

#include "core/Game.h"
#include "core/SpecialLevels.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "gameplay/hud/BonusCounter.h"
#include "gameplay/hud/CoinDisplay.h"
#include "gameplay/hud/DoubleBonusOffer.h"
#include "gameplay/hud/StarBoard.h"
#include "ui_kit/Localized.h"
#include "ui_kit/PausePanel.h"
#include "ui_kit/ResourceNode.h"

namespace torvane {

void HUD::createWinScreen() {
    // The return button's handler reads sceneSwitchCode at the tap, so setting it here is enough
    // to lead to the outro.
    if (game().currentLevel == bossRushLevel)
        sceneSwitchCode = e_toOutroScene;
    starBoard->addNewStarAction();
    starBoard->addCompleteMessageAction();
    openWinScreen({-25, 290}, DoubleBonusOffer::create(*this, DoubleBonusOffer::Layout::ordinary));

    if (returnButton)
        returnButton->setNormalPicture(localizedPicture("button_next"));
    // A bonus adds two seconds, as it does for the video offer. The offer comes at 2.5 or 4.5
    // seconds, and this button 1.5 seconds after it.
    revealReturnButton(LevelResults::getLevelBonus() == 0 ? 4 : 6, 1);
}

void HUD::createWinScreenBoss() {
    starBoard->addBossReveal();
    openWinScreen({-10, 290}, DoubleBonusOffer::create(*this, DoubleBonusOffer::Layout::boss));
    // Without a bonus the button is there at once; with one it waits 8 seconds.
    if (LevelResults::getLevelBonus() == 0)
        revealReturnButton(0, 0);
    else
        revealReturnButton(8, 1);
}

void HUD::openWinScreen(Vec2 titlePosition, DoubleBonusOffer* offer) {
    const int bonus = LevelResults::getLevelBonus();
    playSound("win");
    menuNode->removeSettings();
    resumeButton->removeFromParent();

    doubleBonusOffer = menuNode->addChild(offer);
    offer->addwatchAdForDoubleAction(bonus == 0 ? 2.5f : 4.5f);

    // The coins fly to the bar, so it comes out from under the veil.
    if (bonus != 0)
        coinDisplay->resourceNode->setLocalZOrder(1);
    menuNode->addChild(BonusCounter::create(*coinDisplay->resourceNode))->addBonus(bonus);

    menuNode->celebrate(titlePosition);
    // Unlike the lose screen, this one does not pause the director: the timed actions have to run,
    // and leaveLevel waits for the next update.
    showMenu(Menu::win);
}

/// The show cannot be skipped.
void HUD::revealReturnButton(float wait, float fadeSeconds) {
    Button* button = returnButton;
    if (!button)
        return;
    // Touch returns when the wait ends and the fade begins, so the button can be tapped before it
    // is fully visible.
    button->setTouchEnabled(false);
    button->setOpacity(0);
    button->setPosition(loneButtonPosition);
    button->runAction(sequence(after(wait, [button] { button->setTouchEnabled(true); }), fadeIn(fadeSeconds)));
}

} // namespace torvane
