/*
 * Starts, stops and restarts the game inside one test, with a clock, browser and analytics that
 * the test controls or records. Each start builds a new host from hostOptions, so a test changes
 * the options first and restarts afterwards. The recorded events and URLs are not cleared by a
 * restart.
 */
#include "support/GameFixture.h"

#include "core/AudioManager.h"
#include "engine/files/Files.h"
#include "support/SaveFile.h"

#include <algorithm>

namespace torvane {

std::ostream& operator<<(std::ostream& out, const AnalyticsEvent& event) {
    return out << event.name << ' ' << testing::PrintToString(event.parameters);
}

GameFixture::GameFixture() {
    files::setWritablePath(temporaryFolder.string());
    hostOptions.calendar = [this] { return now; };
    hostOptions.browser = [this](const std::string& url) { openedUrls.push_back(url); };
    restartGame();
}

void GameFixture::restartGame(std::optional<GameLanguage> language) {
    // The application was created on the old host, so it has to end before that host is replaced.
    stopGame();
    host = std::make_unique<DesktopServices>(hostOptions);
    host->analytics().observer = [this](const std::string& name, const AnalyticsParameters& parameters) {
        analyticsEvents.push_back({name, parameters});
    };
    application = GameApplication::create(*host, {.firstScreen = std::nullopt, .language = language});
    application->start();
    director().replaceScene(Scene::create());
    tick();
}

void GameFixture::stopGame() {
    application.reset();
}

void GameFixture::restartWithStored(const Rows& rows) {
    // The save is written between two runs, while no application is alive to write to it as well.
    stopGame();
    storeRows(saveFile(), rows);
    restartGame();
}

void GameFixture::open(Screen screen) {
    goToScreen(screen);
    tick();
}

bool GameFixture::isSounding(std::string_view name) {
    return std::ranges::count(sounds().getActiveSounds(), name, &GameSound::name) > 0;
}

} // namespace torvane
