/*
 * Defines the ad class's static methods on the Java table and reports back through the natives
 * registered for that class. In house mode, initRewardedVideoSdk makes the video available,
 * showVideo puts a card in the director's overlay, and the card's end handler leads to endVideo,
 * which sends the closing natives and clears the overlay. The defined methods hold a pointer to
 * this object, so it must live for as long as they can be called.
 */
#include "desktop/services/HouseAds.h"

#include "desktop/services/DesktopJava.h"
#include "desktop/services/HouseVideoCard.h"
#include "engine/scene/Director.h"

namespace torvane {

namespace {

// Used both for the answer to getRewardAmount and for the finished native, so the two agree.
constexpr double rewardAmount = 1;
constexpr const char* rewardCurrency = "gift";
/// What the network calls a video that was asked for without a placement.
constexpr const char* defaultPlacement = "default";

} // namespace

HouseAds::HouseAds(DesktopJava& java, AdMode mode) : java(java), mode(mode) {
    for (const char* method : {"initSdk(Ljava/lang/String;)V", "initSdk(ILjava/lang/String;Ljava/lang/String;)V"})
        java.define(adWrapperClass, method, [this](const JavaArguments&) {
            // Either form of initSdk makes the video unavailable until initRewardedVideoSdk is
            // called after it.
            isVideoInitialized = false;
            return JavaValue();
        });
    defineRewardedVideos();
    defineInterstitials();
}

void HouseAds::defineRewardedVideos() {
    java.define(adWrapperClass, "initRewardedVideoSdk()V", [this](const JavaArguments&) {
        // In AdMode::none the flag stays false and no native is called, so the game hears neither
        // success nor failure. Otherwise the flag is set before the native runs, so a native that
        // asks at once already sees the new state.
        isVideoInitialized = mode == AdMode::house;
        if (isVideoInitialized)
            notify("onRewardedVideoLoaded_cpp", {false});
        return JavaValue();
    });
    java.define(adWrapperClass, "isRewardedVideoInitialized()Z",
                [this](const JavaArguments&) { return isVideoInitialized; });
    for (const char* method : {"isRewardedVideoLoaded()Z", "canShowRewardedVideo(Ljava/lang/String;)Z"})
        java.define(adWrapperClass, method, [this](const JavaArguments&) { return isVideoReady(); });
    for (const char* method : {"showRewardedVideo()Z", "showRewardedVideo(Ljava/lang/String;)Z"})
        java.define(adWrapperClass, method, [this](const JavaArguments& arguments) {
            // One handler serves both forms of showRewardedVideo, and an empty argument list marks
            // the one without a placement.
            return showVideo(arguments.empty() ? defaultPlacement : javaCast<std::string>(arguments.front()));
        });

    java.answer(adWrapperClass, "getRewardAmount(Ljava/lang/String;)D", rewardAmount);
    java.answer(adWrapperClass, "getRewardCurrency(Ljava/lang/String;)Ljava/lang/String;", rewardCurrency);
    java.answer(adWrapperClass, "getPredictedEcpmRewardedVideo()D", 0.0);
}

void HouseAds::defineInterstitials() {
    java.define(adWrapperClass, "initInterstitialSdk()V", [this](const JavaArguments&) {
        // House mode reports a failed load straight away, in keeping with the false answers below.
        if (mode == AdMode::house)
            notify("onInterstitialFailedToLoad_cpp");
        return JavaValue();
    });
    for (const char* method :
         {"showInterstitial()Z", "showInterstitial(Ljava/lang/String;)Z", "canShowInterstitial(Ljava/lang/String;)Z",
          "isInterstitialLoaded()Z", "isInterstitialPrecache()Z", "isInterstitialInitialized()Z"})
        java.answer(adWrapperClass, method, false);
    java.answer(adWrapperClass, "getPredictedEcpmInterstitial()D", 0.0);
}

// Any overlay blocks the video, not just a card, so a second card cannot replace one that is
// playing.
bool HouseAds::isVideoReady() const {
    return isVideoInitialized && !director().getOverlay();
}

bool HouseAds::showVideo(const std::string& placement) {
    if (!isVideoReady())
        return false;
    // The placement is captured by value because the card ends long after this call has returned.
    director().setOverlay(HouseVideoCard::create([this, placement](bool watched) { endVideo(placement, watched); }));
    notify("onRewardedVideoShown_cpp");
    return true;
}

// A video watched to its end sends finished and then closed with true; one closed early sends only
// closed with false. The overlay goes last: until then isVideoReady is false for a native that
// asks, and clearing it may release the card along with the handler that owns the placement, so
// nothing may use the placement afterwards.
void HouseAds::endVideo(const std::string& placement, bool watched) {
    if (watched)
        notify("onRewardedVideoFinished_cpp", {rewardAmount, placement});
    notify("onRewardedVideoClosed_cpp", {watched});
    director().setOverlay(nullptr);
}

void HouseAds::notify(std::string_view native, const JavaArguments& arguments) {
    java.callNative(adWrapperClass, native, arguments);
}

} // namespace torvane
