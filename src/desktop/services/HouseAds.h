#pragma once

#include "platform/JavaBridge.h"

#include <string>

namespace torvane {

class DesktopJava;

enum class AdMode {
    house, ///< A rewarded video is a `HouseVideoCard`.
    none,  ///< The network is never initialised, as on a phone that is offline.
};

/// Plays the part of the Java class that drives the ad network. It has one rewarded video and no interstitials.
class HouseAds {
public:
    /// Defines all of the class's static methods.
    HouseAds(DesktopJava& java, AdMode mode);
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

private:
    void defineRewardedVideos();
    void defineInterstitials();
    bool isVideoReady() const;
    bool showVideo(const std::string& placement);
    void endVideo(const std::string& placement, bool watched);
    void notify(std::string_view native, const JavaArguments& arguments = {});

    DesktopJava& java;
    AdMode mode;
    bool isVideoInitialized = false;
};

} // namespace torvane
