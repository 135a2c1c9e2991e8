// The pointing hand, which shows a new player the first level and, later, the memory game.

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "menus/LevelListNode.h"
#include "menus/LevelTile.h"
#include "menus/MainScene.h"
#include "menus/MenuEvents.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"

namespace torvane {
namespace {

constexpr std::string_view handName = "tutorialHand";
constexpr float liftedScale = 1.5f;
constexpr float secondsToCrossScreen = 2;
constexpr float fadeSeconds = 0.5f;
constexpr int tappingTag = 2;
/// About where the pages lie in the level list.
constexpr Vec2 pageOffset{-25, -75};

// Half a screen below the lower edge: on a screen 1152 high, y is -576. The way from there to the
// screen's centre is one full screen height.
Vec2 belowScreen() {
    return {visibleSize().width / 2, -visibleSize().height / 2};
}

} // namespace

// resumeAfterPlay has disabled all controls before this. Only the map's touches return, after 2
// seconds, so the menu stays off and a zone is the one thing to tap. The flag makes openLevelList
// send the event awaited below.
void MainScene::addZoneAndLevelSelectionTutorial() {
    isZoneTutorialActive = true;
    addHand(belowScreen());
    tapHandOnButton(getZoneTapPoint(e_meadowZone));
    runAction(after(2, [this] { mapTouchListener->enabled = true; }));

    listen(events::startLevelSelectionTutorial, [this] {
        Node* hand = getChildByName(handName);
        hand->stopAllActions();
        hand->runAction(sequence(fadeOut(fadeSeconds), call([this] { pointAtFirstLevel(); })));
    });
}

void MainScene::pointAtFirstLevel() {
    // The old hand must go first, because tapHandOnButton finds the hand by its name and could
    // pick the faded one.
    removeChildByName(handName);
    addHand(belowScreen());
    // The list is still there after the hand's fade because openLevelList has disabled its close
    // button. It must hold at least one button.
    const LevelListNode* list = getLevelList();
    tapHandOnButton(list->convertToWorldSpace(list->getLevelButtons().front()->getPosition()) + pageOffset);
}

void MainScene::showMiniGameLevelTutorial() {
    // The no and close events can be empty because both buttons are hidden below, so yes is the
    // only way on.
    MessageNode* notice = addQuestion("mini_game_message", events::showMiniGameTutorialHand, {}, {});
    if (game().getLanguage() == e_persian)
        notice->messageLabel->setFontSize(80);
    keepOnlyYesButton(*notice)->setNormalPicture(localizedPicture("button_basheh"));
    notice->getChildByName("closeButton")->setVisible(false);
    listen(events::showMiniGameTutorialHand, [this] { pointAtMemoryZone(); });
}

void MainScene::pointAtMemoryZone() {
    const Vec2 zone = getZoneTapPoint(e_memoryZone);
    Node* hand = addHand(zone);
    hand->setOpacity(0);
    // The hand shows for 4 seconds in all: half a second fading in, 3 staying and half a second
    // fading out.
    hand->runAction(sequence(fadeIn(fadeSeconds), delay(3), fadeOut(fadeSeconds), removeSelf()));
    setAllElementsEnabled(true);
    // The hand already stands on the zone, so the distance is 0 and the tapping starts without a
    // journey.
    tapHandOnButton(zone);
}

Node* MainScene::addHand(Vec2 place) {
    return addChild(Sprite::create("hand.png", place), handName);
}

void MainScene::tapHandOnButton(Vec2 point) {
    Node* hand = getChildByName(handName);
    // Time grows with distance, for an even pace: a full screen height takes 2 seconds, half of
    // one takes 1.
    const float seconds = secondsToCrossScreen * hand->getPosition().distanceTo(point) / visibleSize().height;
    const auto startTapping = [hand] {
        // Ends a tapping loop left from an earlier call, or two would pull at the hand's scale
        // together.
        hand->stopActionByTag(tappingTag);
        hand->runAction(
            forever(sequence(easeSineIn(scaleTo(0.25f, 1)), easeSineOut(scaleTo(0.5f, liftedScale)), delay(0.5f))),
            tappingTag);
    };
    hand->runAction(
        sequence(parallel(easeSineInOut(moveTo(seconds, point)), scaleTo(seconds, liftedScale)), call(startTapping)));
}

} // namespace torvane
