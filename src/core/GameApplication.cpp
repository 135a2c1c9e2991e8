#include "core/GameApplication.h"

#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/SQLManager.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"

namespace torvane {

namespace {

constexpr float frameInterval = 1.0f / 60;
constexpr Size designResolution{2048, 1152};

/// The same pictures come in two sizes.
struct ArtSet {
    const char* root;
    float pixelsPerUnit;
};

constexpr ArtSet fullArt{"hdr/", 1};
constexpr ArtSet halfArt{"hd/", 0.5f};
constexpr float narrowestFrameForFullArt = 1900;

constexpr const char* artFolders[] = {
    "foreground_hud", "entities_stuff_over", "entities_enemies", "entities_spine_stuff",
    "player_over",    "player_tookans",      "background",       "etc",
    "etc/etc"};

void chooseAssets(float frameWidth) {
    const ArtSet& art = frameWidth >= narrowestFrameForFullArt ? fullArt : halfArt;
    std::vector<std::string> paths{"files", "files/physics", "music", "sfx_ogg", "fonts"};
    for (const char* folder : artFolders)
        paths.push_back(std::string(art.root) + folder);
    files::setSearchPaths(std::move(paths));
    pictures::setContentScale(art.pixelsPerUnit);
}

} // namespace

std::unique_ptr<GameApplication> GameApplication::create(Platform& platform, LaunchOptions options) {
    logDebug("main: creating the application");
    return std::make_unique<GameApplication>(platform, options);
}

GameApplication::GameApplication(Platform& platform, LaunchOptions options) : platform(platform), options(options) {}

GameApplication::~GameApplication() {
    // Nodes use the physics world and the sounds until they are gone.
    if (serviceManager)
        director().shutDown();
}

ContextAttributes GameApplication::contextAttributes() const {
    return {.redBits = 8,
            .greenBits = 8,
            .blueBits = 8,
            .alphaBits = 8,
            .depthBits = 24,
            .stencilBits = 8,
            .multisamples = 0};
}

bool GameApplication::start() {
    director().setTitle(title);
    director().setFrameInterval(frameInterval);
    director().setDesignResolution(designResolution);
    chooseAssets(director().getFrameSize().width);

    serviceManager = std::make_unique<ServiceManager>(platform);
    gameManager = std::make_unique<GameManager>();
    gameManager->init(options.language);

    if (options.firstScreen)
        goToScreen(*options.firstScreen);
    return true;
}

Node* GameApplication::createWaitingPicture() const {
    // The language that the save keeps is not read yet: that of a new save stands in.
    return options.firstScreen ? createFirstPicture(*options.firstScreen, options.language.value_or(e_english))
                               : nullptr;
}

void GameApplication::enterBackground() {
    // What a level picks up is otherwise saved only when it is left, and the game may be ended while away.
    const SQLManager::Transaction together(*services().sqlManager);
    saved().coins.save();
    saved().enemyCoins.save();
    game().savePowerupNumbers();
    sounds().pauseAll();
    director().stopLoop();
}

void GameApplication::enterForeground() {
    sounds().resumeAll();
    director().startLoop();
}

} // namespace torvane
