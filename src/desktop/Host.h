#pragma once

#include "desktop/CommandLine.h"
#include "desktop/DesktopInput.h"
#include "desktop/SaveLock.h"
#include "desktop/services/DesktopServices.h"
#include "engine/render/Window.h"

#include <memory>

namespace torvane {

class GameApplication;

/// The options of the windowed game, beyond those it shares with the driver.
struct HostOptions : CommonOptions {
    bool fullscreen = false;
};

/// Runs the game in a window, at its fixed tick rate whatever the display does.
class Host {
public:
    explicit Host(const HostOptions& options);
    ~Host();

    /// Returns when the window is closed or the game ends itself.
    void run();

private:
    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);

    /// The save folder is this copy's from before the window opens until after the game has ended.
    std::filesystem::path saveFolder;
    SaveLock saveLock;
    DesktopServices services;
    std::unique_ptr<GameApplication> application;
    Window window;
    DesktopInput input;
};

} // namespace torvane
