// The end screen, which is made of the pause menu, and its offer to double the coins.

#include "story/memory/MemoryScene.h"

#include "core/Events.h"
#include "core/Game.h"
#include "core/Screens.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "story/memory/MemoryLevels.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/PausePanel.h"
#include "ui_kit/ResourceNode.h"
#include "ui_kit/VideoOffer.h"

namespace torvane {
namespace {

// Longer than the 0.75 seconds a card takes to turn, so the last one is seen before the panel
// opens.
constexpr float endScreenDelay = 2;
/// The offer has a head start on the ways out.
constexpr float offerDelay = 1;
constexpr float leavingDelay = 4;
constexpr float fadeDuration = 1;

constexpr Vec2 winTitlePosition{-25, 290};
constexpr Vec2 messagePosition{-20, 120};
constexpr float fontsOwnSize = 0;

constexpr ByLanguage<Vec2> offerPosition{{-20, 0}, {-20, 0}, {0, 0}};
constexpr Vec2 watchButtonOffset{0, -50};
constexpr float watchButtonScale = 0.78f;
constexpr Vec2 returnButtonOffset = watchButtonOffset + Vec2{0, -250};
constexpr Vec2 halfButtonSpacing{150, 0};

constexpr std::string_view offerLabelName = "doubleLabel";
constexpr std::string_view watchButtonName = "watchButton";

/// Until then the button can be neither seen nor pressed.
void revealAfter(float wait, Button* button) {
    // With leavingDelay the button takes touches from second 4, when its fade starts, and is fully
    // visible at second 5.
    button->setTouchEnabled(false);
    button->setOpacity(0);
    button->runAction(sequence(after(wait, [button] { button->setTouchEnabled(true); }), fadeIn(fadeDuration)));
}

} // namespace

void MemoryScene::announceEnd() {
    runAction(after(endScreenDelay, [this] {
        // A player who has opened the pause menu meanwhile leaves by its return button.
        if (!pauseMenuNode->getParent())
            createWinScreen();
    }));
}

// Refits the pause panel as the end screen and shows it last, once its parts are in place. The
// return button must be positioned before offerRetry, which works from its place. The resume
// button is either removed or turned into a retry button, so the panel no longer serves as a pause
// menu and the menu button is disabled.
void MemoryScene::createWinScreen() {
    playSound(isLost ? "lose" : "win");
    pauseMenuNode->removeSettings();
    pauseMenuNode
        ->addChild(
            localizedLabel(game().getText(endMessageKey()), {fontsOwnSize, 80}, colors::panelText, messagePosition))
        ->setAlignment(HAlign::center);
    addVideoOffer();
    addRewardedVideoSeenListener();

    returnButton->setPosition(offerPosition.current() + returnButtonOffset);
    revealAfter(leavingDelay, returnButton);
    if (isWon) {
        resumeButton->removeFromParent();
        pauseMenuNode->celebrate(winTitlePosition);
    } else {
        showLoseTitle();
        offerRetry();
    }
    showMenu();
    menuButton->setEnabled(false);
}

const char* MemoryScene::endMessageKey() const {
    if (isLost)
        return "memory_lose_message";
    // Levels count from 0: of six levels the last is 5, and 5 + 1 = 6 selects the final message.
    return memoryLevel + 1 == std::ssize(memoryLevels) ? "memory_win_final_message" : "memory_win_message";
}

void MemoryScene::showLoseTitle() {
    Label& title = *pauseMenuNode->title;
    title.setString(game().getText("lose_title"));
    // Persian gets a size and place of its own; other languages keep those of the panel's title.
    if (game().getLanguage() == e_persian) {
        title.setFontSize(110);
        title.setPosition(-30, 285);
    }
}

// Reuses the resume button for the retry and sets the two side by side. With the offer at (-20, 0)
// the middle is (-20, -300), so the return button moves to (130, -300) and the retry button to
// (-170, -300).
void MemoryScene::offerRetry() {
    const Vec2 middle = returnButton->getPosition();
    returnButton->setPosition(middle + halfButtonSpacing);
    resumeButton->setPosition(middle - halfButtonSpacing);
    resumeButton->setNormalPicture(localizedPicture("button_retry"));
    onClick(resumeButton, [] { goToScreen(Screen::memory); });
    revealAfter(leavingDelay, resumeButton);
}

// Made after a loss too, since the pairs found by then have paid. The label and the button carry
// names so that both can be removed once the video has finished.
void MemoryScene::addVideoOffer() {
    const Vec2 place = offerPosition.current();
    Label* label = localizedLabel(game().getText("double_coin_label"), {50, 80, 60}, colors::panelText, place);
    label->setAlignment(HAlign::center);
    label->setOpacity(0);
    pauseMenuNode->addChild(label, offerLabelName)->runAction(sequence(delay(offerDelay), fadeIn(fadeDuration)));

    Button* watchButton = makeButton("video_button.png", place + watchButtonOffset, [this] {
        requestRewardedVideo({.placement = placements::shop, .messageParent = *this, .coverParent = *this});
    });
    watchButton->setScale(watchButtonScale);
    // Anchored at its top edge, the button hangs down from a point 50 below the label's place.
    watchButton->setAnchorPoint(0.5f, 1);
    revealAfter(offerDelay, pauseMenuNode->addChild(watchButton, watchButtonName));
}

void MemoryScene::addRewardedVideoSeenListener() {
    makeWayForVideos(*this);
    listen(events::onRewardedVideoFinished, [this] {
        pauseMenuNode->removeChildByName(watchButtonName);
        pauseMenuNode->removeChildByName(offerLabelName);
        // The pairs were paid as they were found, so adding the sum again doubles it: nine pairs
        // have paid 450, and the video adds another 450.
        saved().coins.add(coinsEarned);
        resourceNode->updateValues(true, true);
    });
}

} // namespace torvane
