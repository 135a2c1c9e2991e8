/*
 * Checks how a rewarded video travels from the request to the game's events, the reward and the
 * analytics reports. The fixture subscribes to the ad events and writes their names down in order
 * of arrival, and it keeps the latest reward. Notices are delivered on a tick and not inside the
 * call that causes them, so a test ticks or runs before it looks. Options and settings of the host
 * are changed first and the game restarted after, so that the new game starts with them.
 */
#include "core/AppodealSdk.h"
#include "core/Events.h"
#include "core/LogCapture.h"
#include "engine/files/Files.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string packageZone(24, 'b');

AnalyticsEvent adReport(const char* state, const char* placement) {
    return {"Ad", {{"State", state}, {"Placement", placement}, {"AdProvider", "Appodeal"}}};
}

class AdsTest : public GameFixture {
protected:
    AdsTest() {
        hear(events::onInterstitialLoaded, events::onInterstitialFailedToLoad, events::onInterstitialShown,
             events::onInterstitialClicked, events::onInterstitialClosed, events::onInterstitialExpired,
             events::onRewardedVideoLoaded, events::onRewardedVideoFailedToLoad, events::onRewardedVideoShown,
             events::onRewardedVideoFinished, events::onRewardedVideoClosed, events::onRewardedVideoExpired,
             events::onRewardedVideoClicked);
        listeners.push_back(subscribe(events::onRewardedVideoFinished,
                                      [this](const RewardedVideoResult& finished) { result = finished; }));
    }

    // The tick delivers whatever the start itself announces, and clearing afterwards leaves only
    // what the test causes.
    void initVideos() {
        ads().initRewardedVideoSdk();
        tick();
        heard.clear();
    }

    void hear(auto... event) {
        // The thread is noted while subscribing, so a notice that is delivered on another thread
        // fails the test. The name is bound to each listener, which lets one recorder serve all
        // events.
        const auto record = [this, gameThread = std::this_thread::get_id()](std::string_view name) {
            EXPECT_EQ(std::this_thread::get_id(), gameThread);
            heard.emplace_back(name);
        };
        (listeners.push_back(subscribe(event, std::bind_front(record, event.name))), ...);
    }

    std::vector<std::string> heard;
    RewardedVideoResult result;
    // Declared last and so destroyed first: the listeners write into the two members above.
    std::vector<Ref<EventListener>> listeners;
};

TEST_F(AdsTest, AHouseVideoPaysAfterFiveRealSecondsEvenOverAPausedGame) {
    EXPECT_FALSE(ads().isRewardedVideoInitialized());
    initVideos();
    // Slowed to a hundredth and then paused, the game's own time all but stands still, so the five
    // seconds can only be real ones.
    director().setTimeScale(0.01f);
    director().pause();
    // Forgets what was missing earlier, so that the last check speaks of the video's own pictures
    // alone.
    files::clearMissingAssets();

    ads().showRewardedVideo(placements::package);
    EXPECT_THAT(heard, IsEmpty());
    run(4.9f);
    EXPECT_THAT(heard, ElementsAre("onRewardedVideoShown"));
    // While one video is showing, no other can be shown, even for a different placement; it is
    // possible again after the close.
    EXPECT_FALSE(ads().canShowRewardedVideo(placements::shop));
    run(0.2f);

    EXPECT_THAT(heard, ElementsAre("onRewardedVideoShown", "onRewardedVideoFinished", "onRewardedVideoClosed"));
    EXPECT_TRUE(result.isFor(placements::package));
    EXPECT_FALSE(result.isFor(placements::shop));
    EXPECT_THAT(analyticsEvents,
                ElementsAre(adReport("showRewardedVideo", "package"), adReport("onRewardedVideoShown", "All"),
                            adReport("onRewardedVideoFinished", "package"), adReport("onRewardedVideoClosed", "All")));
    EXPECT_TRUE(ads().canShowRewardedVideo(placements::shop));
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

TEST_F(AdsTest, AHouseVideoTakesEveryTouchAndPaysNothingWhenClosedEarly) {
    int touchesBeneath = 0;
    // The count is above zero after each increment, so this listener claims every touch it gets.
    // It also asks to be first in order, and still the video has to keep all touches from it.
    scene()->listenToTouches({.began = [&](const Touch&) { return ++touchesBeneath > 0; }, .order = TouchOrder::first});
    initVideos();
    ads().showRewardedVideo(placements::shop);
    tick();
    tap(Vec2{1000, 500});
    ASSERT_TRUE(director().getOverlay());

    tap(director().getOverlay()->getChildByName("board")->getChildByName("closeButton"));
    EXPECT_FALSE(director().getOverlay());
    // Six seconds reach past the moment at which the reward would have been paid.
    run(6);
    EXPECT_THAT(heard, ElementsAre("onRewardedVideoShown", "onRewardedVideoClosed"));
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(AdsTest, WithoutANetworkOnlyTheRequestIsReported) {
    hostOptions.ads = AdMode::none;
    restartGame();
    ads().initRewardedVideoSdk();
    EXPECT_FALSE(ads().isRewardedVideoInitialized());
    ads().showRewardedVideo(placements::shop);
    run(6);
    EXPECT_THAT(heard, IsEmpty());
    // The request is reported without an AdProvider, unlike the reports of the tests above.
    EXPECT_THAT(analyticsEvents,
                ElementsAre(AnalyticsEvent{"Ad", {{"Placement", "shop"}, {"State", "showRewardedVideo"}}}));
}

TEST_F(AdsTest, EachNativeArrivesOnceAsItsEventOnTheNextTick) {
    ads().initInterstitialSdk();
    initVideos();
    // A second start must not subscribe or register anything twice, or a notice would be heard two
    // times below.
    initVideos();
    // Each name serves twice: with "_cpp" added it is the native to call, and as it stands it is
    // the event expected from it.
    const std::pair<std::string, JavaArguments> notices[] = {
        {"onInterstitialLoaded", {true}},   {"onInterstitialFailedToLoad", {}},
        {"onInterstitialShown", {}},        {"onInterstitialClicked", {}},
        {"onInterstitialClosed", {}},       {"onInterstitialExpired", {}},
        {"onRewardedVideoLoaded", {true}},  {"onRewardedVideoFailedToLoad", {}},
        {"onRewardedVideoShown", {}},       {"onRewardedVideoFinished", {2.5, JavaValue()}},
        {"onRewardedVideoClosed", {false}}, {"onRewardedVideoExpired", {}},
        {"onRewardedVideoClicked", {}},
    };
    for (const auto& [name, arguments] : notices) {
        heard.clear();
        EXPECT_TRUE(host->java().callNative(adWrapperClass, name + "_cpp", arguments));
        // The native only leaves its notice behind; the event waits for the tick, which brings it
        // to the game's thread.
        EXPECT_THAT(heard, IsEmpty());
        tick();
        EXPECT_THAT(heard, ElementsAre(name));
    }
    EXPECT_EQ(result.amount, 2.5);
    // Of all these notices three are reported. The finished one came with an empty value for its
    // placement, so its report carries an empty text.
    EXPECT_THAT(analyticsEvents,
                ElementsAre(adReport("onRewardedVideoShown", "All"), adReport("onRewardedVideoFinished", ""),
                            adReport("onRewardedVideoClosed", "All")));
}

TEST_F(AdsTest, TheSecondNetworkReportsZonesAndAnUnsetZoneMatchesNothing) {
    hostOptions.settings.packageZoneId = packageZone;
    restartGame();
    initVideos();
    EXPECT_FALSE(ads().canShowRewardedVideo(AdsManager::e_tapsell, placements::shop));
    EXPECT_FALSE(ads().isRewardedVideoLoaded(AdsManager::e_tapsell));

    // The near misses are one letter longer, one letter shorter and empty. The empty one matters
    // because the shop's zone is unset here: two empty texts must not count as a match.
    for (const std::string& zone : {packageZone, packageZone + "b", packageZone.substr(1), std::string()}) {
        ads().onRewardedVideoFinished(AdsManager::e_tapsell, 1, zone);
        tick();
        AnalyticsParameters expected{{"State", "onRewardedVideoFinished"}, {"AdProvider", "Tapsell"}};
        // The report names a placement only for a zone that is known, while the result below keeps
        // the zone as it came.
        if (zone == packageZone)
            expected["Placement"] = "package";
        EXPECT_EQ(analyticsEvents.back().parameters, expected);
        EXPECT_EQ(result.placement, zone);
        EXPECT_EQ(result.isFor(placements::package), zone == packageZone);
        EXPECT_FALSE(result.isFor(placements::shop));
    }
}

TEST_F(AdsTest, TheHostKnowsEveryCallOfTheBridge) {
    const LogCapture log;
    ads().initSdk(1, "", "");
    initVideos();
    EXPECT_TRUE(ads().isRewardedVideoLoaded(AdsManager::e_appodeal));
    EXPECT_EQ(ads().getRewardParameters("shop"), std::pair(1.0, std::string("gift")));
    EXPECT_EQ(ads().getPredictedEcpmRewardedVideo() + ads().getPredictedEcpmInterstitial(), 0);
    // Each of these has to answer false, or the chain would stop early and leave the later calls
    // untried.
    EXPECT_FALSE(ads().showInterstitial() || ads().showInterstitial("menu") || ads().canShowInterstitial("menu") ||
                 ads().isInterstitialLoaded() || ads().isInterstitialPrecache() || ads().isInterstitialInitialized());
    EXPECT_TRUE(AppodealSdk::showRewardedVideo());
    EXPECT_THAT(log.complaints, IsEmpty());
}

TEST_F(AdsTest, AMissingWrapperAnswersNothingAndNoKeyReachesTheLog) {
    const LogCapture log;
    // The three keys share a beginning, so one search of the log lines covers them all.
    hostOptions.settings = {.adAppKey = "secret1", .adSecondKey = "secret2", .shopZoneId = "secret3"};
    restartGame();
    // The class goes after the restart, so the game has started with it and the calls below are
    // the ones that miss it.
    host->java().removeClass(adWrapperClass);
    ads().initSdk("secret1", "secret2");
    ads().initRewardedVideoSdk();
    ads().showRewardedVideo(placements::shop, AdsManager::zoneIdOf(placements::shop));

    EXPECT_FALSE(ads().isRewardedVideoInitialized());
    EXPECT_EQ(ads().getRewardParameters("shop"), std::pair(0.0, std::string()));
    EXPECT_FALSE(host->java().callNative(adWrapperClass, "onRewardedVideoShown_cpp"));
    // The complaint names the method and its signature, but not the arguments.
    EXPECT_THAT(log.complaints, testing::Contains(testing::HasSubstr("initSdk(Ljava/lang/String;)V")));
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

} // namespace
} // namespace torvane
