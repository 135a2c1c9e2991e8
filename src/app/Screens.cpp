// The one place that knows every screen.

#include "core/Screens.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <stdexcept>
#include <string>

namespace torvane {

Scene* createScreen(Screen screen) {
    switch (screen) {
    default:
        break;
    }
    throw std::logic_error("there is no screen number " + std::to_string(static_cast<int>(screen)));
}

void goToScreen(Screen screen) {
    director().replaceScene(createScreen(screen));
}

} // namespace torvane
