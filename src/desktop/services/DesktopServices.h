#pragma once

#include "desktop/services/DesktopJava.h"
#include "desktop/services/HouseAds.h"
#include "desktop/services/LocalGames.h"
#include "desktop/services/LogAnalytics.h"
#include "platform/AppSettings.h"
#include "platform/Platform.h"

#include <functional>

namespace torvane {

/// The settings from TORVANE_AD_APP_KEY, TORVANE_AD_SECOND_KEY, TORVANE_SHOP_ZONE, TORVANE_PACKAGE_ZONE,
/// TORVANE_MENU_ZONE, TORVANE_PRIVACY_URL and TORVANE_SOCIAL_URL, and for the developer screen
/// TORVANE_TEST_APP_KEY, TORVANE_TEST_SECOND_KEY and TORVANE_TEST_ZONE.
AppSettings settingsFromEnvironment();

/// How the stand-ins answer: which ads, which keys, and what stands for the clock and the browser.
struct DesktopOptions {
    AdMode ads = AdMode::house;
    AppSettings settings{};
    /// Seconds since 1970; the system's clock when left out.
    std::function<std::int64_t()> calendar{};
    /// Shows a web page; the user's browser when left out.
    std::function<void(const std::string& url)> browser{};
};

/// A phone's services on a desktop. None of them uses the network, and a test can script each through its accessor.
class DesktopServices : public Platform {
public:
    explicit DesktopServices(DesktopOptions options = {});

    DesktopJava& java() override { return javaSide; }
    LogAnalytics& analytics() override { return analyticsLog; }
    LocalGames& onlineGames() override { return localGames; }
    const AppSettings& settings() const override { return options.settings; }
    void openUrl(const std::string& url) override;
    std::int64_t secondsSinceEpoch() const override;
    bool keepAnswering() override;
    /// What keeping the game answering takes: the host's window has to take in its events and be shown.
    void keepAnsweringWith(std::function<bool()> answering) { answer = std::move(answering); }

private:
    std::function<bool()> answer;
    DesktopOptions options;
    DesktopJava javaSide;
    HouseAds houseAds;
    LogAnalytics analyticsLog;
    LocalGames localGames;
};

} // namespace torvane
