#pragma once

#include <string>

namespace torvane {

/// What a publisher supplies: keys, ad zones and page addresses. All may be empty, and none is ever logged.
struct AppSettings {
    std::string adAppKey{};
    std::string adSecondKey{};
    std::string shopZoneId{};
    std::string packageZoneId{};
    std::string menuZoneId{};
    std::string privacyPolicyUrl{};
    std::string socialPageUrl{};
    /// For the developer screen.
    std::string testAppKey{};
    std::string testSecondKey{};
    std::string testZoneId{};
};

} // namespace torvane
