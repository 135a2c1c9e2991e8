// The pause menu, and the lose screen that is made of it.

#include "gameplay/hud/HUD.h"

#include "core/Game.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Slider.h"
#include "gameplay/hud/StarBoard.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/PausePanel.h"
#include "ui_kit/SettingRow.h"

namespace torvane {
namespace {

constexpr Vec2 returnPosition{-370, -250};
constexpr Vec2 resumePosition{-130, -250};

constexpr Vec2 loseMessagePosition{250, -100};
constexpr ByLanguage<float> loseTitleSize{80, 110, 100};
constexpr ByLanguage<Vec2> loseTitlePosition{{-15, 285}, {-30, 285}, {-25, 300}};

} // namespace

void HUD::initPauseMenu() {
    menuButton = addChild(makeButton("menu_normal.png", {}, [this] { createPauseScreen(); }), "menuButton");
    // Half the width is added because the position is that of the button's middle; hudMargin stays
    // clear on the left.
    menuButton->setPosition(hudMargin + menuButton->getContentSize().width / 2, pauseButtonY());

    menuNode = PausePanel::create();
    // A volume changed in the menu is copied here, so that the swell after slow motion ends at the
    // new setting.
    menuNode->musicRow->onSaved = [this] { musicVolume = saved().musicVolume; };
    const SettingRow& sensitivity = *menuNode->sensitivityRow;
    sensitivity.slider->setPositionY(sensitivity.control->getContentSize().height / 2);

    starBoard = menuNode->addChild(StarBoard::create(), "starBoard");
    if (game().levelReturnButtonEnabled.at(game().currentLevel))
        addReturnButton();
    // Whether there is a return button must be settled by now. Without one, the resume button
    // stands at x -250 instead of -130.
    const Vec2 place = returnButton ? resumePosition : loneButtonPosition;
    resumeButton =
        menuNode->addChild(makeButton(localizedPicture("button_resume"), place, [this] { resume(); }), "resumeButton");
}

void HUD::addReturnButton() {
    returnButton = menuNode->addChild(Button::create(localizedPicture("button_return")), "returnButton");
    returnButton->setPosition(returnPosition);
    // One handler serves the pause, lose and win screens. It leads to e_toMainScene unless
    // createWinScreen has set e_toOutroScene.
    returnButton->setTouchHandler([this](Press press) {
        if (press == Press::began) {
            playSound(ordinaryClick.press);
        } else if (press == Press::ended) {
            results.recordLeaving();
            leaveLevel(sceneSwitchCode);
        }
    });
}

void HUD::showMenu(Menu menu) {
    shownMenu = menu;
    menuNode->fitOnShortScreen();
    addChild(menuNode);
    menuButton->setEnabled(false);
}

void HUD::createPauseScreen() {
    // A finger that was on the button as the level ended is still let go afterwards.
    if (!menuButton->isEnabled())
        return;
    director().pause();
    showMenu(Menu::pause);
    game().savePowerupNumbers();
}

void HUD::resume() {
    director().resume();
    shownMenu = Menu::none;
    // menuNode is a Ref, so the panel outlives its removal and can be shown again.
    menuNode->removeFromParent();
    menuButton->setEnabled(true);
}

void HUD::createLoseScreen() {
    // Once the loss is recorded, a later tap on the return button sends no second set of events.
    results.recordLoss();
    // With the director paused no update comes, so leaveLevel switches at once from this screen.
    director().pause();
    playSound("lose");

    // From here on the panel cannot serve as a pause menu: its settings go, and its resume button
    // becomes retry.
    menuNode->removeSettings();
    menuNode->addChild(localizedLabel(game().getText("lose_message"), {50, 90}, colors::panelText, loseMessagePosition))
        ->setAlignment(HAlign::center);
    Label& title = *menuNode->title;
    title.setString(game().getText("lose_title"));
    title.setFontSize(loseTitleSize.current());
    title.setPosition(loseTitlePosition.current());

    resumeButton->setNormalPicture(localizedPicture("button_retry"));
    onClick(resumeButton, [this] { leaveLevel(e_toGameScene); });
    showMenu(Menu::lose);
}

} // namespace torvane
