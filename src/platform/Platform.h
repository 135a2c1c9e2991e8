#pragma once

#include <cstdint>
#include <string>

namespace torvane {

class AnalyticsKit;
class GameServicesBuilder;
class JavaBridge;
struct AppSettings;

/// Everything the game asks of the device it runs on. A host implements it, and it outlives the game.
class Platform {
public:
    virtual ~Platform() = default;

    virtual JavaBridge& java() = 0;
    virtual AnalyticsKit& analytics() = 0;
    virtual GameServicesBuilder& onlineGames() = 0;
    virtual const AppSettings& settings() const = 0;

    /// Shows a web page. An empty address does nothing.
    virtual void openUrl(const std::string& url) = 0;
    /// The calendar clock, in whole seconds since 1970-01-01 UTC.
    virtual std::int64_t secondsSinceEpoch() const = 0;
    /// Called again and again while the start waits for the save, so that the device does not take the game for hung.
    /// False once the player has asked the game to end: the start then waits no longer.
    virtual bool keepAnswering() { return true; }
};

} // namespace torvane
