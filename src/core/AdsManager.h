#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace torvane {

/// The places where the game offers a rewarded video.
namespace placements {
/// The shop's video card, and double coins after a level or a memory game.
inline constexpr char shop[] = "shop";
/// The watch-a-video panel of the map and the upgrade screen.
inline constexpr char package[] = "package";
/// The map's own offer.
inline constexpr char menu[] = "menu";
} // namespace placements

/// The game's one front for advertising. Screens ask it for videos; it passes the network's notices on to them as
/// the ad events of "core/Events.h", on the game thread.
class AdsManager {
public:
    enum AdProvider { e_appodeal, e_tapsell };

    /// The zone identifier set for a placement; empty when there is none.
    static std::string zoneIdOf(std::string_view placement);

    void initSdk(const std::string& appKey, const std::string& secondKey);
    void initSdk(int option, const std::string& appKey, const std::string& secondKey);

    // The connected network goes by placement names, so zone identifiers may be left out.
    void initRewardedVideoSdk(const std::string& zoneId = {});
    bool isRewardedVideoInitialized();
    bool canShowRewardedVideo(const std::string& placement);
    bool canShowRewardedVideo(AdProvider provider, const std::string& placement);
    /// Only the notices tell whether the video started.
    void showRewardedVideo(const std::string& placement, const std::string& zoneId = {});
    bool isRewardedVideoLoaded(AdProvider provider);
    /// The reward's amount and currency.
    std::pair<double, std::string> getRewardParameters(const std::string& placement);
    double getPredictedEcpmRewardedVideo();

    void initInterstitialSdk();
    bool showInterstitial();
    bool showInterstitial(const std::string& placement);
    bool canShowInterstitial(const std::string& placement);
    bool isInterstitialLoaded();
    bool isInterstitialPrecache();
    bool isInterstitialInitialized();
    double getPredictedEcpmInterstitial();

    // The network's notices. They may come on any thread, and never dispatch their event during the call.
    void onInterstitialLoaded(bool isPrecache);
    void onInterstitialFailedToLoad();
    void onInterstitialShown();
    void onInterstitialClicked();
    void onInterstitialClosed();
    void onInterstitialExpired();
    void onRewardedVideoLoaded(AdProvider provider);
    void onRewardedVideoFailedToLoad(AdProvider provider);
    void onRewardedVideoShown(AdProvider provider);
    void onRewardedVideoFinished(AdProvider provider, double amount, const std::string& placement);
    void onRewardedVideoClosed(AdProvider provider);
    void onRewardedVideoExpired(AdProvider provider);
    void onRewardedVideoClicked(AdProvider provider);
};

/// A rewarded video that was watched to its end.
struct RewardedVideoResult {
    AdsManager::AdProvider provider = AdsManager::e_appodeal;
    double amount = 0;
    /// The placement's name or, from `e_tapsell`, its zone identifier.
    std::string placement;

    /// Whether the video was shown for this placement, going by its name or its zone identifier.
    bool isFor(std::string_view placementName) const;
};

} // namespace torvane
