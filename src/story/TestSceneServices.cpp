// The calls that the developer screen makes, and the events that it logs.

#include "story/TestScene.h"

#include "core/AppodealSdk.h"
#include "core/Events.h"
#include "core/GPGManager.h"
#include "core/Game.h"
#include "platform/AppSettings.h"
#include "platform/Platform.h"

namespace torvane {
namespace {

constexpr const char* videoPlacement = "rewardedvideotest";
constexpr const char* interstitialPlacement = "interstitialtest";

const AppSettings& settings() {
    return services().platform.settings();
}

/// A notice is logged by its event's name, without the leading "on".
std::string noticeOf(std::string_view eventName) {
    // Cuts two characters whatever they are: "onInterstitialShown" becomes "InterstitialShown". A
    // name shorter than two would make substr throw.
    return std::string(eventName.substr(2));
}

// Gives a card an action to call, since the press handler does not check for an empty
// std::function, which would throw.
void doNothing() {}

} // namespace

// init calls this before it adds the buttons, so the listeners are in place for the first press.
// The handlers go through addToLog, so events that come in a burst share one redraw.
void TestScene::logAdEvents() {
    using namespace events;
    // The bool is promoted to int among the variable arguments, so %d prints 0 or 1.
    listen(onInterstitialLoaded,
           [this](bool isPrecache) { addToLog("InterstitialLoaded, isPrecache = %d", isPrecache); });
    // These events take the same kind of handler, so a loop serves them. The notice is worked out
    // at registration and kept by value in each handler, which outlives the loop.
    for (const auto event : {onInterstitialFailedToLoad, onInterstitialShown, onInterstitialClicked,
                             onInterstitialClosed, onInterstitialExpired})
        listen(event, [this, notice = noticeOf(event.name)] { addToLog("%s", notice.c_str()); });

    for (const auto event : {onRewardedVideoLoaded, onRewardedVideoFailedToLoad, onRewardedVideoShown,
                             onRewardedVideoClosed, onRewardedVideoExpired, onRewardedVideoClicked})
        listen(event, [this, notice = noticeOf(event.name)](AdsManager::AdProvider provider) {
            // A provider other than these two leaves no entry.
            if (provider == AdsManager::e_appodeal)
                addToLog("%s, Appodeal", notice.c_str());
            else if (provider == AdsManager::e_tapsell)
                addToLog("%s, Tapsell", notice.c_str());
        });
    listen(onRewardedVideoFinished, [this](const RewardedVideoResult& video) {
        if (video.provider == AdsManager::e_appodeal)
            addToLog("RewardedVideoFinished, Apoodeal, name = %s, amount = %f", video.placement.c_str(), video.amount);
        else if (video.provider == AdsManager::e_tapsell)
            addToLog("RewardedVideoFinished, Tapsell, name = %s", video.placement.c_str());
    });
}

void TestScene::addAdManagerButtons() {
    // The ads() calls go through the game's ad manager, while the later cards call AppodealSdk
    // directly. The init and show actions here log nothing themselves; entries come from the
    // listeners above.
    addButton("init ad manager", "", [] { ads().initSdk(settings().testAppKey, settings().testSecondKey); });
    addButton("init RV ad manager", "", [] { ads().initRewardedVideoSdk(settings().testZoneId); });
    addButton("is loaded ad manager", "",
              [this] { addToLog("is loaded = %d", ads().canShowRewardedVideo(videoPlacement)); });
    addButton("show ad manager", "", [] { ads().showRewardedVideo(videoPlacement, settings().testZoneId); });

    // The second network is not connected.
    addButton("Init Tapsell", "", doNothing);
    // Titles may repeat, as here: addButton places a card by the number of cards before it, not by
    // its name.
    addButton("RequestAd Tapsell", "rewatded", doNothing);
    addButton("RequestAd Tapsell", "rewatded", doNothing);
    addButton("show ad", "", doNothing);

    addButton("Init Appodeal", "Initialize Appodeal sdk with appkey",
              [] { AppodealSdk::initSdk(settings().testAppKey); });
}

void TestScene::addRewardedVideoButtons() {
    using Sdk = AppodealSdk;
    addButton("Init Rewarded Video", "Initialize, setAutoCache = true, set CallBacks of Rewarded Video",
              Sdk::initRewardedVideoSdk);
    addButton("eCPM", "RewardedVideo",
              [this] { addToLog("eCPM RewardedVideo = %f", Sdk::getPredictedEcpmRewardedVideo()); });
    addButton("Show", "RewardedVideo", [this] { addToLog("Show RewardedVideo = %d", Sdk::showRewardedVideo()); });
    addButton("Is Loaded", "RewardedVideo",
              [this] { addToLog("Is RewardedVideo Loaded = %d", Sdk::isRewardedVideoLoaded()); });
    addButton("Is Initialized", "RewardedVideo",
              [this] { addToLog("Is RewardedVideo Initialized = %d", Sdk::isRewardedVideoInitialized()); });
    addButton("Get", "Get Reward Parameters", [this] {
        // Asks for the placement's reward without showing a video. The entry names no provider,
        // which tells it from the entries of a finished video, and its name field holds the
        // currency.
        const auto [amount, currency] = Sdk::getRewardParameters(videoPlacement);
        addToLog("RewardedVideoFinished, name = %s, amount = %f", currency.c_str(), amount);
    });
    addButton("Show", "RewardedVideo Placement",
              [this] { addToLog("Show RewardedVideo Placement = %d", Sdk::showRewardedVideo(videoPlacement)); });
    addButton("Can Show", "RewardedVideo Placement",
              [this] { addToLog("Can Show RewardedVideo Placement = %d", Sdk::canShowRewardedVideo(videoPlacement)); });
}

// These cards follow the rewarded video ones call for call, with a precache query in place of the
// reward parameters.
void TestScene::addInterstitialButtons() {
    using Sdk = AppodealSdk;
    addButton("Init Interstitial", "Initialize, setAutoCache = true, set CallBacks of Interstitial",
              Sdk::initInterstitialSdk);
    addButton("eCPM", "Interstitial",
              [this] { addToLog("eCPM Interstitial = %f", Sdk::getPredictedEcpmInterstitial()); });
    addButton("Show", "Interstitial", [this] { addToLog("Show Interstitial = %d", Sdk::showInterstitial()); });
    addButton("Is Loaded", "Interstitial",
              [this] { addToLog("Is Interstitial Loaded = %d", Sdk::isInterstitialLoaded()); });
    addButton("Is Precache", "Interstitial",
              [this] { addToLog("Is Interstitial Precache = %d", Sdk::isInterstitialPrecache()); });
    addButton("Is Initialized", "Interstitial",
              [this] { addToLog("Is Interstitial Initialized = %d", Sdk::isInterstitialInitialized()); });
    addButton("Show", "Interstitial Placement",
              [this] { addToLog("Show Interstitial Placement = %d", Sdk::showInterstitial(interstitialPlacement)); });
    addButton("Can Show", "Interstitial Placement", [this] {
        addToLog("Can Show Interstitial Placement = %d", Sdk::canShowInterstitial(interstitialPlacement));
    });
}

void TestScene::addStoreButtons() {
    // Each store's rating call has its own card and is made whatever the platform, as nothing here
    // checks it.
    addButton("rating", "iOS", [] { services().iOSRating(); });
    addButton("rating", "googleplay", [] { services().googlePlayRating(); });
    addButton("rating", "cafebazaar", [] { services().cafeBazaarRating(); });
    addButton("get latest version", "cafebazaar", [this] {
        // The answer may come after the screen is gone, so the callback holds a weak reference
        // instead of a plain pointer.
        services().getVersionFromStore([screen = WeakRef(this)](std::int64_t version) {
            // The cast matches %d, which takes an int; passing 64 bits there would be undefined.
            if (screen)
                screen->addToLog("UpdateCheck c++ update version = %d", static_cast<int>(version));
            // Stands outside the check, so the game's page is asked for even when the screen has
            // gone, and whatever the version is.
            services().gotoGamePage();
        });
    });
    addButton("get current version", "",
              [this] { addToLog("UpdateCheck c++ current version = %d", services().getCurrentVersionCode()); });
    addButton("init gpg", "", [] {
        auto& manager = services().gpgManager;
        // A press makes the manager if there is none yet; later presses reuse it and call initSdk
        // again.
        if (!manager)
            manager = std::make_unique<GPGManager>();
        manager->initSdk();
    });
    // Sends the same fixed answer at each press and writes no entry of its own to the log.
    addButton("Send firebase event", "", [] { sendAnalytics("LIKE_GAME_SURVEY", {{"Result", "yes"}}); });
}

} // namespace torvane
