#include "desktop/services/DesktopServices.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>

namespace torvane {

namespace {

// An unset variable and an empty one look the same to the caller. The null check is needed because
// a std::string must not be built from a null pointer.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

AppSettings settingsFromEnvironment() {
    return {.adAppKey = variable("TORVANE_AD_APP_KEY"),
            .adSecondKey = variable("TORVANE_AD_SECOND_KEY"),
            .shopZoneId = variable("TORVANE_SHOP_ZONE"),
            .packageZoneId = variable("TORVANE_PACKAGE_ZONE"),
            .menuZoneId = variable("TORVANE_MENU_ZONE"),
            .privacyPolicyUrl = variable("TORVANE_PRIVACY_URL"),
            .socialPageUrl = variable("TORVANE_SOCIAL_URL"),
            .testAppKey = variable("TORVANE_TEST_APP_KEY"),
            .testSecondKey = variable("TORVANE_TEST_SECOND_KEY"),
            .testZoneId = variable("TORVANE_TEST_ZONE")};
}

// Members are built in the order the class declares them, so options and javaSide must stay ahead
// of houseAds, which reads the one and defines its methods on the other.
DesktopServices::DesktopServices(DesktopOptions chosen) : options(std::move(chosen)), houseAds(javaSide, options.ads) {
    // There is no store to rate the game in.
    javaSide.answer(utilityClass, "googlePlayRating()Z", false);
    javaSide.answer(utilityClass, "cafeBazaarRating()Z", false);
}

void DesktopServices::openUrl(const std::string& url) {
    if (url.empty())
        return;
    if (options.browser)
        options.browser(url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        logWarning("No web browser could be opened");
}

// With no handler installed, the answer is true.
bool DesktopServices::keepAnswering() {
    return !answer || answer();
}

std::int64_t DesktopServices::secondsSinceEpoch() const {
    return options.calendar ? options.calendar() : std::time(nullptr);
}

} // namespace torvane
