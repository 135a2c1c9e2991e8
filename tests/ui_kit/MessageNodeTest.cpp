/*
 * Checks the message panel with its buttons, and the request for a rewarded video, which explains
 * a refusal in such a panel. In the panel tests, ask opens a question and heard collects the
 * answers that reach it, in order. The video tests look at the newest child of the scene for the
 * message, and at the loading node for the cover. Several tests slow the game down to show that
 * panels and covers keep real time.
 */
#include "ui_kit/MessageNode.h"

#include "engine/files/Files.h"
#include "support/GameFixture.h"
#include "support/Pixels.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/PersianLabel.h"
#include "ui_kit/VideoOffer.h"

#include <gmock/gmock.h>

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Event<> agreed{"agreed"};
constexpr Event<> refused{"refused"};

class MessageNodeTest : public GameFixture {
protected:
    // May be called repeatedly: panel then points to the newest question, while heard goes on
    // growing.
    void ask() {
        panel = scene()->addChild(MessageNode::createWithMessage("Really?", agreed, refused, {}));
        panel->setPosition(visibleSize().center());
        for (const Event<> event : {agreed, refused})
            panel->listen(event, [this, event] { heard.push_back(event.name); });
    }

    Node* button(std::string_view name) const { return panel->getChildByName(name); }

    WeakRef<MessageNode> panel;
    std::vector<std::string_view> heard;
};

TEST_F(MessageNodeTest, EachButtonSendsItsEventAndClosesAtRealSpeed) {
    // If the fades followed this scale, 0.35 seconds would count as 0.0035 and the panel would be
    // neither opaque nor gone in time.
    director().setTimeScale(0.01f);
    for (const auto name : {"noButton", "closeButton", "yesButton"}) {
        ask();
        run(0.35f);
        EXPECT_EQ(panel->getOpacity(), 255);
        tap(button(name));
        EXPECT_TRUE(isSounding("doubleClick1_2"));
        // The panel is still fading 0.2 seconds after the tap and is gone by 0.35.
        run(0.2f);
        EXPECT_TRUE(panel);
        run(0.15f);
        EXPECT_FALSE(panel) << name;
    }
    // Three taps give two events, since the close button only closes the panel.
    EXPECT_THAT(heard, ElementsAre("refused", "agreed"));
}

TEST_F(MessageNodeTest, OnlyTheFirstAnswerCounts) {
    ask();
    // A second finger already holds No when Yes is tapped. Neither its release nor a new tap on No
    // may add an answer while the panel fades.
    touchDown(button("noButton")->getWorldPosition(), 1);
    tap(button("yesButton"));
    touchUp(button("noButton")->getWorldPosition(), 1);
    tap(button("noButton"));
    EXPECT_THAT(heard, ElementsAre("agreed"));
}

TEST_F(MessageNodeTest, AListenerMayRemoveThePanel) {
    ask();
    // This removes the panel while its own button is still sending the event, so the sender has to
    // survive that.
    scene()->listen(agreed, [this] { panel->removeFromParent(); });
    tap(button("yesButton"));
    EXPECT_FALSE(panel);
}

TEST_F(MessageNodeTest, BlocksTheWholeScreenWhileOpen) {
    int clicks = 0;
    // The button sits near the corner, away from the centred panel, so only a block on the whole
    // screen keeps the tap from it.
    const Node* below = scene()->addChild(makeButton("close_normal.png", {10, 10}, [&] { ++clicks; }));
    ask();
    tap(below);
    EXPECT_EQ(clicks, 0);

    // Closing from code sends no answer, which is why heard stays empty.
    panel->fadeAndRemove();
    run(0.35f);
    tap(below);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(MessageNodeTest, IsBuiltForTheLanguageAndTheForm) {
    for (const GameLanguage language : {e_english, e_persian, e_arabic}) {
        // The restart also brings an empty scene, so each language gets its panel alone.
        restartGame(language);
        ask();
        EXPECT_EQ(dynamic_cast<PersianLabel*>(panel->messageLabel) != nullptr, language != e_english);
        EXPECT_EQ(panel->messageLabel->getFontSize(), language == e_english ? 60 : 110);
        EXPECT_EQ(panel->messageLabel->getPosition(), Vec2(-25, 50));
        EXPECT_THAT(files::missingAssets(), IsEmpty());
    }
    // This form asks nothing: it has no Yes button, and its text sits at -50 instead of 50.
    panel = MessageNode::createWithMessage("Note", HAlign::right, VAlign::center);
    EXPECT_EQ(button("yesButton"), nullptr);
    EXPECT_EQ(panel->messageLabel->getPosition(), Vec2(-25, -50));
    EXPECT_EQ(panel->messageLabel->getHorizontalAlignment(), HAlign::right);
}

TEST_F(MessageNodeTest, AnEnlargedPanelKeepsItsFrameOnALowScreen) {
    for (const Size frame : {Size{1024, 768}, Size{1280, 720}, Size{2000, 900}}) {
        director().setFrameSize(frame);
        ask();
        panel->setScaleWithinScreen(1.3f);
        run(0.5f);
        // The scene holds nothing else, so the ink is the panel. Ink that touched the bottom or
        // top would mean a frame that is cut off.
        const Rect ink = inkBounds(screenshot());
        EXPECT_GT(ink.y, 0) << frame.width;
        EXPECT_LT(ink.y + ink.height, visibleSize().height) << frame.width;
        // Only the 4:3 frame is high enough for the full 1.3; on the two wider ones the panel has
        // to settle for another scale.
        EXPECT_EQ(panel->getScale() == 1.3f, frame.width == 1024);
        panel->removeFromParent();
    }
}

class VideoOfferTest : public GameFixture {
protected:
    static bool request() { return requestRewardedVideo({placements::shop, *scene(), *scene()}); }
    static bool isCovered() { return scene()->getChildByName("loadingNode"); }

    static void expectMessage(std::string_view titleKey, std::string_view key) {
        // Relies on the message being the last child added to the scene.
        const auto* panel = dynamic_cast<MessageNode*>(scene()->getChildren().back().get());
        // A failure here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->getChildByName<Label>("title")->getString(), game().getText(titleKey));
        EXPECT_EQ(panel->messageLabel->getString(), game().getText(key));
        EXPECT_FALSE(isCovered());
    }
};

TEST_F(VideoOfferTest, SaysWhyThereIsNoVideo) {
    ads().initRewardedVideoSdk();
    // The ads are there but have no video to show, which gives a different message from having no
    // ads at all.
    host->java().answer(adWrapperClass, "canShowRewardedVideo(Ljava/lang/String;)Z", false);
    EXPECT_FALSE(request());
    expectMessage("message_label", "ad_no_video");

    // The options are read when a host is built, so this takes effect only through the restart.
    hostOptions.ads = AdMode::none;
    restartGame();
    EXPECT_FALSE(request());
    expectMessage("error_title", "ad_no_internet");
}

TEST_F(VideoOfferTest, TheCoverGoesWhenTheVideoStartsOrNeverComes) {
    ads().initRewardedVideoSdk();
    makeWayForVideos(*scene());
    EXPECT_TRUE(request());
    EXPECT_TRUE(isCovered());
    // Here the cover goes because the video starts, well before the 5 seconds after which it gives
    // up.
    EXPECT_TRUE(runUntil([] { return !isCovered(); }, 1));

    director().setTimeScale(0.01f);
    run(6);
    // A cover with no video behind it: still there at 4.9 seconds and gone by 5.1, in real time
    // despite the slow motion.
    addLoading(*scene());
    run(4.9f);
    EXPECT_TRUE(isCovered());
    run(0.2f);
    EXPECT_FALSE(isCovered());
}

} // namespace
} // namespace torvane
