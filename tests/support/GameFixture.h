#pragma once

#include "core/Game.h"
#include "core/GameApplication.h"
#include "desktop/services/DesktopServices.h"
#include "support/EngineFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace torvane {

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const AnalyticsEvent& event);

/// The real game, headless, on the built assets and a fresh save, with an empty scene running.
/// Nothing is preloaded until a screen or the test calls `game().preloadGame()`.
class GameFixture : public EngineFixture {
protected:
    static constexpr std::int64_t secondsPerDay = 24 * 60 * 60;

    GameFixture();

    /// Ends the game and starts it again on the same save, with the present `hostOptions`.
    void restartGame(std::optional<GameLanguage> language = {});
    /// Ends the game, as before a test that changes the save file.
    void stopGame();
    /// Ends the game, writes these texts into the rows of those keys, and starts it again on the changed save.
    void restartWithStored(const std::map<std::string, std::string>& rows);

    /// Opens a screen and ticks once, so that it is running.
    static void open(Screen screen);
    /// Whether a sound of that name is playing, paused or waiting.
    static bool isSounding(std::string_view name);

    std::filesystem::path saveFile() const { return temporaryFolder / "MyDatabase.db3"; }

    /// The calendar clock, which stands still unless the test moves it.
    std::int64_t now = 1'700'000'000;
    std::vector<AnalyticsEvent> analyticsEvents;
    std::vector<std::string> openedUrls;

    DesktopOptions hostOptions;
    std::unique_ptr<DesktopServices> host;
    std::unique_ptr<GameApplication> application;
};

} // namespace torvane
