// The two screens that no other leads to.

#include "core/Events.h"
#include "core/Screens.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "story/TestScene.h"
#include "support/GameFixture.h"

namespace torvane {
namespace {

using LoadingScreen = GameFixture;

// The change to the game falls between 1.9 and 2.1 seconds, and the wheel belongs to the loading
// scene, so it is read before the second run.
TEST_F(LoadingScreen, BirdsRideTheWheelUntilTheLevelStarts) {
    game().preloadGame();
    open(Screen::loading);
    const auto* wheel = scene()->getChildren().front()->getChildByName<SkeletonNode>("loadingSkeleton");
    const Vec2 start = wheel->getBone("slot3").getWorldPosition();
    run(1.9f);
    const Vec2 seat = wheel->getBone("slot3").getWorldPosition();
    // The wheel must have turned by more than 50 first, or a bird resting on a still wheel would
    // pass the next check.
    EXPECT_FALSE(isNear(seat, start, 50));
    EXPECT_TRUE(isNear(wheel->getChildByName("tookan3")->getPosition(), seat, 10));
    run(0.2f);
    EXPECT_EQ(runningScreen(), Screen::game);
}

class DeveloperScreen : public GameFixture {
protected:
    DeveloperScreen() { open(Screen::test); }

    // The node belongs to the running scene, so it has to be fetched again after a restart or a
    // change of screen.
    static Node* contentOf(std::string_view view) {
        return scene()->getChildByName<ScrollView>(view)->getInnerContainer()->getChildren().front();
    }
    static std::string shownLog() { return dynamic_cast<Label&>(*contentOf("log")).getString(); }

    /// Scrolls a card's button to the middle of the screen, and gives a point on it.
    static Vec2 bringUp(Node* card) {
        const Node* button = card->getChildByName("button");
        // A function rather than a value, because the centre is measured once before the list
        // moves and again afterwards.
        const auto centre = [button] { return button->convertToWorldSpace(button->getContentSize().center()); };
        Node* list = contentOf("buttons");
        // Moves the list by what the button lacks: at a visible height of 1152 and a centre at
        // 200, it goes up by 376.
        list->setPositionY(list->getPositionY() + visibleSize().height / 2 - centre().y);
        return centre();
    }
    static Vec2 bringUp(std::string_view title) { return bringUp(contentOf("buttons")->getChildByName(title)); }
};

TEST_F(DeveloperScreen, EveryButtonCanBePressedAndTheGamesServiceIsMadeWhenItIsNeeded) {
    hostOptions.ads = AdMode::none;
    // The constructor has already opened the screen under the earlier options, hence the restart
    // and the second opening.
    restartGame();
    open(Screen::test);
    ASSERT_EQ(contentOf("buttons")->getChildren().size(), 32u);
    EXPECT_EQ(services().gpgManager, nullptr);
    for (Node* card : contentOf("buttons")->getChildren())
        tap(bringUp(card));
    run(1);

    const GPGManager* manager = services().gpgManager.get();
    // The raw pointer is kept to compare identity: pressing the button again must leave the same
    // manager in place.
    EXPECT_NE(manager, nullptr);
    tap(bringUp("init gpg"));
    EXPECT_EQ(services().gpgManager.get(), manager);
    EXPECT_EQ(analyticsEvents.back(), (AnalyticsEvent{"LIKE_GAME_SURVEY", {{"Result", "yes"}}}));
    EXPECT_TRUE(shownLog().ends_with("\nUpdateCheck c++ current version = -1\n")) << shownLog();
}

TEST_F(DeveloperScreen, AFingerThatWandersMoreThanTwentyPointsIsNoTap) {
    // Events add up over both rounds, so the 21-point round comes first: nothing sent, then one in
    // all.
    for (const auto& [wander, eventsSent] : {std::pair{21.0f, 0u}, {19.0f, 1u}}) {
        const Vec2 place = bringUp("Send firebase event");
        touchDown(place);
        touchMove(place + Vec2{wander, 0});
        // The finger returns before it lifts, so comparing the first and last places alone would
        // take this for a tap.
        touchMove(place);
        touchUp(place);
        EXPECT_EQ(analyticsEvents.size(), eventsSent);
    }
}

TEST_F(DeveloperScreen, TheLogShowsAdEventsOnceTheyHaveStoppedComing) {
    dispatch(events::onInterstitialClosed);
    dispatch(events::onRewardedVideoShown, AdsManager::e_tapsell);
    // Three quiet frames still show the bare heading; the fourth brings both entries at once, in
    // the order sent.
    tick(3);
    EXPECT_EQ(shownLog(), "LOG \n======");
    tick();
    EXPECT_EQ(shownLog(), "LOG \n======\nInterstitialClosed\n\nRewardedVideoShown, Tapsell\n");
}

TEST_F(DeveloperScreen, ALongEntryIsLoggedWhole) {
    const std::string message(20'000, 'x');
    dynamic_cast<TestScene&>(*scene()).addToLog("%s", message.c_str());
    tick(2);
    // The newline on either side shows that neither end of the 20,000 characters was cut off.
    EXPECT_TRUE(shownLog().ends_with('\n' + message + '\n'));
}

} // namespace
} // namespace torvane
