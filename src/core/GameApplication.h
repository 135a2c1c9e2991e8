#pragma once

#include "core/GameTypes.h"
#include "core/Screens.h"
#include "engine/scene/Application.h"

#include <memory>
#include <optional>

namespace torvane {

class GameManager;
class Node;
class Platform;
class ServiceManager;

/// What the host decides before the game starts.
struct LaunchOptions {
    /// With none, the host sets the game state up as it likes and then calls `goToScreen` itself.
    std::optional<Screen> firstScreen = Screen::logo;
    /// Becomes the saved language.
    std::optional<GameLanguage> language{};
};

/// The game as its host sees it: it sets up the view and the asset paths, and owns the services and the game state.
/// Destroying it frees the scenes first, and another may then be started in the same process.
class GameApplication : public Application {
public:
    static constexpr const char* title = "Torvane Skirmish";

    /// A host's way in. The platform must outlive the application.
    static std::unique_ptr<GameApplication> create(Platform& platform, LaunchOptions options = {});

    GameApplication(Platform& platform, LaunchOptions options);
    ~GameApplication() override;

    ContextAttributes contextAttributes() const override;
    /// Needs the director's frame size, the asset folder and the writable path to be set.
    bool start() override;
    /// What the first screen shows first, for the host to show while the start waits for the save; null where it shows
    /// nothing. The start has set the view up by then.
    Node* createWaitingPicture() const;
    void enterBackground() override;
    void enterForeground() override;

private:
    Platform& platform;
    LaunchOptions options;
    std::unique_ptr<ServiceManager> serviceManager;
    std::unique_ptr<GameManager> gameManager;
};

} // namespace torvane
