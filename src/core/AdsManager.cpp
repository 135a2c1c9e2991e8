/*
 * Stands between the screens and the ad network. Requests go straight down to AppodealSdk, and
 * answers that name a provider are yes for e_appodeal alone. Notices come back up through the
 * on... methods, which post a job to the director, so that listeners get the event later and on
 * the game thread. Showing a video, and the notices that one was shown, finished or closed, are
 * also reported to analytics. Placements go by name or by zone identifier, and the helpers here
 * translate between the two.
 */
#include "core/AdsManager.h"

#include "core/AppodealSdk.h"
#include "core/Events.h"
#include "core/Game.h"
#include "engine/scene/Director.h"
#include "platform/AppSettings.h"
#include "platform/Platform.h"

namespace torvane {

namespace {

constexpr std::size_t zoneIdLength = 24;
/// Stands for the placement in reports of notices that do not say theirs.
constexpr const char* anyPlacement = "All";

const char* nameOf(AdsManager::AdProvider provider) {
    return provider == AdsManager::e_appodeal ? "Appodeal" : "Tapsell";
}

// Turns a zone identifier back into the placement's name. The length check rules out an empty
// identifier, which would otherwise match a placement whose zone isn't set. If two placements
// share a zone, the first in the list wins.
std::optional<std::string> placementOfZone(const std::string& zoneId) {
    if (zoneId.size() == zoneIdLength)
        for (const char* placement : {placements::shop, placements::package, placements::menu})
            if (zoneId == AdsManager::zoneIdOf(placement))
                return placement;
    return std::nullopt;
}

// A missing provider or placement leaves its key out of the event altogether, rather than sending
// an empty value.
void report(std::string_view state, std::optional<AdsManager::AdProvider> provider,
            const std::optional<std::string>& placement) {
    AnalyticsParameters parameters{{"State", std::string(state)}};
    if (provider)
        parameters["AdProvider"] = nameOf(*provider);
    if (placement)
        parameters["Placement"] = *placement;
    sendAnalytics("Ad", parameters);
}

/// Dispatches the event later, on the game thread, with a copy of its payload.
template <class Payload, class... Arguments>
void relay(Event<Payload> event, Arguments... payload) {
    // Capturing by value is essential: the job runs after the caller has returned, when references
    // to its arguments may no longer hold.
    director().post([=] { dispatch(event, payload...); });
}

// For notices that come without a placement. The report is sent in the same job, after the
// listeners have had the event.
void relayAndReport(Event<AdsManager::AdProvider> event, AdsManager::AdProvider provider) {
    director().post([=] {
        dispatch(event, provider);
        report(event.name, provider, anyPlacement);
    });
}

} // namespace

bool RewardedVideoResult::isFor(std::string_view placementName) const {
    // An empty placement must be refused first, because zoneIdOf gives an empty string for an
    // unknown name and the two would count as equal.
    return !placement.empty() && (placement == placementName || placement == AdsManager::zoneIdOf(placementName));
}

std::string AdsManager::zoneIdOf(std::string_view placement) {
    const AppSettings& settings = services().platform.settings();
    if (placement == placements::shop)
        return settings.shopZoneId;
    if (placement == placements::package)
        return settings.packageZoneId;
    return placement == placements::menu ? settings.menuZoneId : "";
}

// The second key is accepted but not used; the overload with an option passes both keys on.
void AdsManager::initSdk(const std::string& appKey, const std::string&) {
    AppodealSdk::initSdk(appKey);
}

void AdsManager::initSdk(int option, const std::string& appKey, const std::string& secondKey) {
    AppodealSdk::initSdk(option, appKey, secondKey);
}

void AdsManager::initRewardedVideoSdk(const std::string&) {
    AppodealSdk::initRewardedVideoSdk();
}

bool AdsManager::canShowRewardedVideo(const std::string& placement) {
    return canShowRewardedVideo(e_appodeal, placement);
}

bool AdsManager::canShowRewardedVideo(AdProvider provider, const std::string& placement) {
    // For e_tapsell the answer is no without asking the SDK.
    return provider == e_appodeal && AppodealSdk::canShowRewardedVideo(placement);
}

void AdsManager::showRewardedVideo(const std::string& placement, const std::string&) {
    // Stays empty when no video can be shown. The request is reported even then, only without a
    // provider, so requests that came to nothing can be told apart in analytics.
    std::optional<AdProvider> shownBy;
    if (canShowRewardedVideo(e_appodeal, placement)) {
        AppodealSdk::showRewardedVideo(placement);
        shownBy = e_appodeal;
    }
    report("showRewardedVideo", shownBy, placement);
}

bool AdsManager::isRewardedVideoLoaded(AdProvider provider) {
    // Takes no placement, so a yes here doesn't mean that a given placement may show its video;
    // canShowRewardedVideo answers that.
    return provider == e_appodeal && AppodealSdk::isRewardedVideoLoaded();
}

bool AdsManager::isRewardedVideoInitialized() {
    return AppodealSdk::isRewardedVideoInitialized();
}

std::pair<double, std::string> AdsManager::getRewardParameters(const std::string& placement) {
    // The placement goes through by name, without a translation to its zone.
    return AppodealSdk::getRewardParameters(placement);
}

double AdsManager::getPredictedEcpmRewardedVideo() {
    return AppodealSdk::getPredictedEcpmRewardedVideo();
}

void AdsManager::initInterstitialSdk() {
    AppodealSdk::initInterstitialSdk();
}

bool AdsManager::showInterstitial() {
    return AppodealSdk::showInterstitial();
}

bool AdsManager::showInterstitial(const std::string& placement) {
    return AppodealSdk::showInterstitial(placement);
}

bool AdsManager::canShowInterstitial(const std::string& placement) {
    return AppodealSdk::canShowInterstitial(placement);
}

bool AdsManager::isInterstitialLoaded() {
    return AppodealSdk::isInterstitialLoaded();
}

bool AdsManager::isInterstitialPrecache() {
    return AppodealSdk::isInterstitialPrecache();
}

bool AdsManager::isInterstitialInitialized() {
    return AppodealSdk::isInterstitialInitialized();
}

double AdsManager::getPredictedEcpmInterstitial() {
    return AppodealSdk::getPredictedEcpmInterstitial();
}

void AdsManager::onInterstitialLoaded(bool isPrecache) {
    // The flag is copied into the posted job, so the listeners learn of a precached ad as it was
    // when the notice came.
    relay(events::onInterstitialLoaded, isPrecache);
}

void AdsManager::onInterstitialFailedToLoad() {
    relay(events::onInterstitialFailedToLoad);
}

void AdsManager::onInterstitialShown() {
    relay(events::onInterstitialShown);
}

void AdsManager::onInterstitialClicked() {
    relay(events::onInterstitialClicked);
}

void AdsManager::onInterstitialClosed() {
    relay(events::onInterstitialClosed);
}

void AdsManager::onInterstitialExpired() {
    relay(events::onInterstitialExpired);
}

void AdsManager::onRewardedVideoLoaded(AdProvider provider) {
    // Loading, failing, expiring and clicks are passed on to listeners but not reported to
    // analytics.
    relay(events::onRewardedVideoLoaded, provider);
}

void AdsManager::onRewardedVideoFailedToLoad(AdProvider provider) {
    relay(events::onRewardedVideoFailedToLoad, provider);
}

void AdsManager::onRewardedVideoShown(AdProvider provider) {
    relayAndReport(events::onRewardedVideoShown, provider);
}

void AdsManager::onRewardedVideoFinished(AdProvider provider, double amount, const std::string& placement) {
    // The placement arrives as a reference, and the copy made here keeps it alive until the job
    // runs.
    director().post([=] {
        dispatch(events::onRewardedVideoFinished, {provider, amount, placement});
        // e_appodeal already gives the placement's name. For another provider it is taken as a
        // zone identifier and translated; an unknown one is reported without a placement, while
        // listeners still get it as it came.
        report(events::onRewardedVideoFinished.name, provider,
               provider == e_appodeal ? placement : placementOfZone(placement));
    });
}

void AdsManager::onRewardedVideoClosed(AdProvider provider) {
    relayAndReport(events::onRewardedVideoClosed, provider);
}

void AdsManager::onRewardedVideoExpired(AdProvider provider) {
    relay(events::onRewardedVideoExpired, provider);
}

void AdsManager::onRewardedVideoClicked(AdProvider provider) {
    relay(events::onRewardedVideoClicked, provider);
}

} // namespace torvane
