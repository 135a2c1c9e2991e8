#pragma once

#include "platform/JavaBridge.h"

#include <string>
#include <utility>

namespace torvane {

/// The native half of the bridge to the Java class that drives the ad network.
/// Each call goes to the static method of the same name; each native passes its notice to `AdsManager`.
class AppodealSdk {
public:
    AppodealSdk() = delete;

    static void initSdk(const std::string& appKey);
    static void initSdk(int option, const std::string& appKey, const std::string& secondKey);
    /// These two register their natives first, anew at every call.
    static void initInterstitialSdk();
    static void initRewardedVideoSdk();

    static bool showInterstitial();
    static bool showInterstitial(const std::string& placement);
    static bool showRewardedVideo();
    static bool showRewardedVideo(const std::string& placement);
    static bool canShowInterstitial(const std::string& placement);
    static bool canShowRewardedVideo(const std::string& placement);
    static bool isInterstitialLoaded();
    static bool isRewardedVideoLoaded();
    static bool isInterstitialPrecache();
    static bool isInterstitialInitialized();
    static bool isRewardedVideoInitialized();
    /// The reward's amount and currency.
    static std::pair<double, std::string> getRewardParameters(const std::string& placement);
    static double getPredictedEcpmInterstitial();
    static double getPredictedEcpmRewardedVideo();

private:
    static void onInterstitialLoaded(const JavaArguments& arguments);
    static void onInterstitialFailedToLoad(const JavaArguments&);
    static void onInterstitialShown(const JavaArguments&);
    static void onInterstitialClicked(const JavaArguments&);
    static void onInterstitialClosed(const JavaArguments&);
    static void onInterstitialExpired(const JavaArguments&);

    static void onRewardedVideoLoaded(const JavaArguments&);
    static void onRewardedVideoFailedToLoad(const JavaArguments&);
    static void onRewardedVideoShown(const JavaArguments&);
    static void onRewardedVideoFinished(const JavaArguments& arguments);
    static void onRewardedVideoClosed(const JavaArguments&);
    static void onRewardedVideoExpired(const JavaArguments&);
    static void onRewardedVideoClicked(const JavaArguments&);
};

} // namespace torvane
