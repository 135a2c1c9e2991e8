// The tries, the coin bar and the pause menu.

#include "story/memory/MemoryScene.h"

#include "core/Game.h"
#include "core/Screens.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/PausePanel.h"
#include "ui_kit/ResourceNode.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr Color triesColor{230, 145, 90};
constexpr ByLanguage<float> triesSize{80, 100};
/// From the middle of the screen's top edge.
constexpr Vec2 triesTitleOffset{50, -40};
/// The number follows the title in the direction of reading.
constexpr ByLanguage<Vec2> triesOffset{{240, -40}, {-240, 0}};
constexpr ByLanguage<Vec2> triesAnchor{{0.5f, 0.5f}, {0.5f, 1}};
constexpr ByLanguage<std::string_view> triesTypeface{fonts::english, fonts::persianOutlined};

constexpr float menuButtonMargin = 20;
constexpr Vec2 returnPosition{-260, -220};
constexpr Vec2 resumePosition{-260, -20};
/// What a menu or end screen that has been made smaller keeps clear of the screen's bottom edge and of the tries.
constexpr float fittedMargin = 20;

} // namespace

void MemoryScene::addHUD() {
    addTriesLabels();
    updateHUD();
    addResourceNode();

    const Vec2 corner{menuButtonMargin, visibleSize().height - menuButtonMargin};
    menuButton = addChild(makeButton("menu_normal.png", corner, [this] { showMenu(); }), "menuButton");
    menuButton->setAnchorPoint(0, 1);
}

void MemoryScene::addTriesLabels() {
    const Vec2 place = Vec2{visibleSize().width / 2, visibleSize().height} + triesTitleOffset;
    triesTitleLabel =
        addChild(localizedLabel(game().getText("memory_tries_label"), triesSize, triesColor, place), "triesTitleLabel");
    triesTitleLabel->setAnchorPoint(0.5f, 1);

    triesLabel = addChild(localizedLabel("0", triesSize, triesTypeface), "triesLabel");
    triesLabel->setColor(triesColor);
    triesLabel->setAnchorPoint(triesAnchor.current());
    triesLabel->setPosition(place + triesOffset.current());
}

void MemoryScene::updateHUD() {
    triesLabel->setString(std::to_string(triesLeft));
}

void MemoryScene::addResourceNode() {
    resourceNode = addChild(ResourceNode::create(), "resourceNode");
    resourceNode->setAnchorPoint(1, 1);
    resourceNode->setPosition(visibleSize().width, visibleSize().height);
}

/// Nothing stops under the menu: its veil only keeps fingers off the tiles.
void MemoryScene::createPauseMenu() {
    pauseMenuNode = PausePanel::create();
    pauseMenuNode->setName("pauseMenuNode");
    returnButton = makeButton(localizedPicture("button_return"), returnPosition, [] { goToScreen(Screen::map); });
    resumeButton =
        makeButton(localizedPicture("button_resume"), resumePosition, [this] { pauseMenuNode->removeFromParent(); });
    pauseMenuNode->addChild(returnButton, "returnButton");
    pauseMenuNode->addChild(resumeButton.get(), "resumeButton");
}

void MemoryScene::showMenu() {
    // A finger that was on the menu button as the end screen opened is still let go afterwards.
    if (pauseMenuNode->getParent())
        return;
    fitBelowTries();
    addChild(pauseMenuNode);
}

/// The tries stay in sight. On a screen wider than 16:9 the board would reach over them, as menu and as end screen.
void MemoryScene::fitBelowTries() {
    const float tries = std::min(triesTitleLabel->getBoundingBox().y, triesLabel->getBoundingBox().y);
    pauseMenuNode->fitBetween(fittedMargin, tries - fittedMargin);
}

} // namespace torvane
