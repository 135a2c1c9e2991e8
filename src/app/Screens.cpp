// The one place that knows every screen.

#include "core/Screens.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gameplay/GameScene.h"

#include <stdexcept>
#include <string>

namespace torvane {

Scene* createScreen(Screen screen) {
    switch (screen) {
    case Screen::game:
        return GameScene::createScene();
    default:
        break;
    }
    throw std::logic_error("there is no screen number " + std::to_string(static_cast<int>(screen)));
}

void goToScreen(Screen screen) {
    Scene* scene = createScreen(screen);
    scene->setTag(static_cast<int>(screen));
    director().replaceScene(scene);
}

std::optional<Screen> runningScreen() {
    const Scene* scene = director().getRunningScene();
    return scene && scene->getTag() >= 0 ? std::optional(static_cast<Screen>(scene->getTag())) : std::nullopt;
}

} // namespace torvane
