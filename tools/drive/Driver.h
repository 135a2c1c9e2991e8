#pragma once

#include "core/GameApplication.h"
#include "core/SaveData.h"
#include "desktop/SaveLock.h"
#include "desktop/services/DesktopServices.h"
#include "drive/DriveOptions.h"
#include "drive/Observer.h"
#include "drive/Pilot.h"
#include "engine/render/Window.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace torvane {

/// Runs the real game without a person or a display, as fast as it can.
class Driver {
public:
    /// Needs the asset folder to be set.
    explicit Driver(DriveOptions options);
    ~Driver();

    /// Plays to the end, then takes the game down and looks for leaks.
    Report run();
    /// Plays nothing: what every level can pay towards its stars, as JSON. Then takes the game down.
    std::string listCoins();

private:
    /// The folder asked for, or a temporary one that goes with this.
    struct SaveFolder {
        explicit SaveFolder(const std::string& chosen);
        ~SaveFolder();

        std::filesystem::path path;
        bool isTemporary;
    };

    Screen firstScreen() const;
    void prepareSave() const;
    void openFirstScreen();
    void hirePilots();
    bool isOver() const;
    void tick();
    void dressNewScene();
    void takeDueShots();
    /// The save as it lies on the disk, read from a copy: looking writes nothing to it and waits for no lock.
    SaveData savedOnDisk() const;
    void visitBackgroundIfDue();

    DriveOptions options;
    Report report;
    SaveFolder saveFolder;
    /// As the windowed game's: two runs on one folder would write over each other's saves.
    SaveLock saveLock;
    DesktopServices services;
    std::unique_ptr<GameApplication> application;
    std::optional<Window> window;
    Observer observer{report};
    std::vector<std::unique_ptr<Pilot>> pilots;
    WeakRef<Scene> dressedScene;
};

} // namespace torvane
