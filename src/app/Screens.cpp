// The one place that knows every screen.

#include "core/Screens.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gameplay/GameScene.h"
#include "menus/MainScene.h"
#include "shop/UpgradeScene.h"
#include "story/BazaarMessageScene.h"
#include "story/IntroScene.h"
#include "story/LoadingScene.h"
#include "story/LogoScene.h"
#include "story/OutroScene.h"
#include "story/TestScene.h"
#include "story/UpdateMessageScene.h"
#include "story/memory/MemoryScene.h"

#include <stdexcept>
#include <string>

namespace torvane {

// Makes the scene but neither tags nor shows it; goToScreen does both. A value without a case
// leaves the switch and ends in the throw, so a new screen needs its case here.
Scene* createScreen(Screen screen) {
    switch (screen) {
    case Screen::logo:
        return LogoScene::createScene();
    case Screen::bazaarMessage:
        return BazaarMessageScene::createScene();
    case Screen::updateMessage:
        return UpdateMessageScene::createScene();
    case Screen::intro:
        return IntroScene::createScene();
    case Screen::map:
        return MainScene::createScene();
    case Screen::upgrade:
        return UpgradeScene::createScene();
    case Screen::game:
        return GameScene::createScene();
    case Screen::memory:
        return MemoryScene::createScene();
    case Screen::outro:
        return OutroScene::createScene();
    case Screen::loading:
        return LoadingScene::createScene();
    case Screen::test:
        return TestScene::createScene();
    default:
        break;
    }
    throw std::logic_error("there is no screen number " + std::to_string(static_cast<int>(screen)));
}

// Null for every screen but the logo, so a caller has to allow for having no picture.
Node* createFirstPicture(Screen screen, GameLanguage language) {
    return screen == Screen::logo ? LogoScene::createPicture(language) : nullptr;
}

// The scene is built before the director hears of it, so if createScreen throws, the running scene
// stays.
void goToScreen(Screen screen, float crossFadeSeconds) {
    Scene* scene = createScreen(screen);
    // The tag is how runningScreen later tells which screen this is, so nothing else may retag the
    // scene.
    scene->setTag(static_cast<int>(screen));
    director().replaceScene(scene, crossFadeSeconds);
}

std::optional<Screen> runningScreen() {
    const Scene* scene = director().getRunningScene();
    // Empty when no scene runs or when its tag is negative, as a negative number stands for no
    // screen.
    return scene && scene->getTag() >= 0 ? std::optional(static_cast<Screen>(scene->getTag())) : std::nullopt;
}

} // namespace torvane
