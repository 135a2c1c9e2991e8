/*
 * Joins the game to the ad network's Java wrapper class in both directions. Calls go out through
 * callWrapper as static Java methods found by name, and their results come back directly. Notices
 * come in through native methods, which unpack their Java arguments and hand them to the
 * AdsManager. The natives of each ad type are registered by its own init method, so no notices of
 * that type can arrive before it has been called.
 */
#include "core/AppodealSdk.h"

#include "core/AdsManager.h"
#include "core/ServiceManager.h"
#include "platform/Platform.h"

namespace torvane {

namespace {

JavaBridge& java() {
    return ServiceManager::getInstance()->platform.java();
}

// Dereferenced without a check, so the service manager must hold an AdsManager by the time the
// first notice comes in.
AdsManager& manager() {
    return *ServiceManager::getInstance()->adsManager;
}

// Result has to be named wherever the Java method returns something; left out, it stands for void.
// Method names are plain strings, so a misspelt or renamed one shows up only at run time, not when
// compiling.
template <class Result = void>
Result callWrapper(std::string_view method, const auto&... arguments) {
    return java().callStatic<Result>(adWrapperClass, method, arguments...);
}

} // namespace

void AppodealSdk::initSdk(const std::string& appKey) {
    callWrapper("initSdk", appKey);
}

void AppodealSdk::initSdk(int option, const std::string& appKey, const std::string& secondKey) {
    // The same Java name as above with other arguments: it is the argument list that tells the
    // overloads apart.
    callWrapper("initSdk", option, appKey, secondKey);
}

void AppodealSdk::initInterstitialSdk() {
    // Each entry gives the Java name, the JNI signature and the handler. "(Z)V" takes one boolean
    // and returns nothing, so its handler may read argument 0 and no more. A signature must match
    // the Java declaration, or the registration fails.
    static constexpr NativeMethod natives[] = {
        {"onInterstitialLoaded_cpp", "(Z)V", onInterstitialLoaded},
        {"onInterstitialFailedToLoad_cpp", "()V", onInterstitialFailedToLoad},
        {"onInterstitialShown_cpp", "()V", onInterstitialShown},
        {"onInterstitialClicked_cpp", "()V", onInterstitialClicked},
        {"onInterstitialClosed_cpp", "()V", onInterstitialClosed},
        {"onInterstitialExpired_cpp", "()V", onInterstitialExpired},
    };
    // Comes before the init call, because the wrapper may send a notice as soon as it is
    // initialised, and Java throws an error when a native method has no implementation yet.
    java().registerNatives(adWrapperClass, natives);
    callWrapper("initInterstitialSdk");
}

void AppodealSdk::initRewardedVideoSdk() {
    // "(DLjava/lang/String;)V" stands for a double followed by a string, the order in which
    // onRewardedVideoFinished reads them.
    static constexpr NativeMethod natives[] = {
        {"onRewardedVideoLoaded_cpp", "(Z)V", onRewardedVideoLoaded},
        {"onRewardedVideoFailedToLoad_cpp", "()V", onRewardedVideoFailedToLoad},
        {"onRewardedVideoShown_cpp", "()V", onRewardedVideoShown},
        {"onRewardedVideoFinished_cpp", "(DLjava/lang/String;)V", onRewardedVideoFinished},
        {"onRewardedVideoClosed_cpp", "(Z)V", onRewardedVideoClosed},
        {"onRewardedVideoExpired_cpp", "()V", onRewardedVideoExpired},
        {"onRewardedVideoClicked_cpp", "()V", onRewardedVideoClicked},
    };
    // As with interstitials, the natives must be in place before the wrapper starts up.
    java().registerNatives(adWrapperClass, natives);
    callWrapper("initRewardedVideoSdk");
}

bool AppodealSdk::showInterstitial() {
    return callWrapper<bool>("showInterstitial");
}

bool AppodealSdk::showInterstitial(const std::string& placement) {
    return callWrapper<bool>("showInterstitial", placement);
}

bool AppodealSdk::showRewardedVideo() {
    return callWrapper<bool>("showRewardedVideo");
}

bool AppodealSdk::showRewardedVideo(const std::string& placement) {
    // The result is the wrapper's own answer to the request; what becomes of the video is told by
    // the notices.
    return callWrapper<bool>("showRewardedVideo", placement);
}

bool AppodealSdk::canShowInterstitial(const std::string& placement) {
    return callWrapper<bool>("canShowInterstitial", placement);
}

bool AppodealSdk::canShowRewardedVideo(const std::string& placement) {
    return callWrapper<bool>("canShowRewardedVideo", placement);
}

bool AppodealSdk::isInterstitialLoaded() {
    return callWrapper<bool>("isInterstitialLoaded");
}

bool AppodealSdk::isRewardedVideoLoaded() {
    return callWrapper<bool>("isRewardedVideoLoaded");
}

bool AppodealSdk::isInterstitialPrecache() {
    return callWrapper<bool>("isInterstitialPrecache");
}

bool AppodealSdk::isInterstitialInitialized() {
    return callWrapper<bool>("isInterstitialInitialized");
}

bool AppodealSdk::isRewardedVideoInitialized() {
    return callWrapper<bool>("isRewardedVideoInitialized");
}

std::pair<double, std::string> AppodealSdk::getRewardParameters(const std::string& placement) {
    // Two separate Java calls, amount first: a braced list is evaluated from left to right.
    return {callWrapper<double>("getRewardAmount", placement),
            callWrapper<std::string>("getRewardCurrency", placement)};
}

double AppodealSdk::getPredictedEcpmInterstitial() {
    return callWrapper<double>("getPredictedEcpmInterstitial");
}

double AppodealSdk::getPredictedEcpmRewardedVideo() {
    return callWrapper<double>("getPredictedEcpmRewardedVideo");
}

void AppodealSdk::onInterstitialLoaded(const JavaArguments& arguments) {
    // The boolean is the precache flag. It is read here, during the call, and goes on as a plain
    // bool, so no Java value has to outlive the notice.
    manager().onInterstitialLoaded(javaCast<bool>(arguments.at(0)));
}

void AppodealSdk::onInterstitialFailedToLoad(const JavaArguments&) {
    manager().onInterstitialFailedToLoad();
}

void AppodealSdk::onInterstitialShown(const JavaArguments&) {
    manager().onInterstitialShown();
}

void AppodealSdk::onInterstitialClicked(const JavaArguments&) {
    manager().onInterstitialClicked();
}

void AppodealSdk::onInterstitialClosed(const JavaArguments&) {
    manager().onInterstitialClosed();
}

void AppodealSdk::onInterstitialExpired(const JavaArguments&) {
    manager().onInterstitialExpired();
}

void AppodealSdk::onRewardedVideoLoaded(const JavaArguments&) {
    // The signature carries a boolean here too, but it is not passed on. The provider is fixed,
    // since this class speaks for one network only.
    manager().onRewardedVideoLoaded(AdsManager::e_appodeal);
}

void AppodealSdk::onRewardedVideoFailedToLoad(const JavaArguments&) {
    manager().onRewardedVideoFailedToLoad(AdsManager::e_appodeal);
}

void AppodealSdk::onRewardedVideoShown(const JavaArguments&) {
    manager().onRewardedVideoShown(AdsManager::e_appodeal);
}

void AppodealSdk::onRewardedVideoFinished(const JavaArguments& arguments) {
    // The casts must follow the registered signature: the double is the reward's amount and the
    // string its placement.
    manager().onRewardedVideoFinished(AdsManager::e_appodeal, javaCast<double>(arguments.at(0)),
                                      javaCast<std::string>(arguments.at(1)));
}

void AppodealSdk::onRewardedVideoClosed(const JavaArguments&) {
    // The boolean that comes with this notice is dropped, so listeners learn that the video closed
    // but not what the flag said.
    manager().onRewardedVideoClosed(AdsManager::e_appodeal);
}

void AppodealSdk::onRewardedVideoExpired(const JavaArguments&) {
    manager().onRewardedVideoExpired(AdsManager::e_appodeal);
}

void AppodealSdk::onRewardedVideoClicked(const JavaArguments&) {
    manager().onRewardedVideoClicked(AdsManager::e_appodeal);
}

} // namespace torvane
