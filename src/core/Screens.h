#pragma once

#include "core/GameTypes.h"

#include <optional>

namespace torvane {

class Node;
class Scene;

/// Every screen of the game. Screens open each other by these names, so that none has to include another.
enum class Screen { logo, bazaarMessage, updateMessage, intro, map, upgrade, game, memory, outro, loading, test };

/// Builds a screen's scene. `game` and `upgrade` are for `GameManager::currentLevel`, `memory` is for
/// `GameManager::currentMemoryLevel`.
Scene* createScreen(Screen screen);

/// What the screen shows first, still, for a window to show while the game cannot start yet; null where it shows
/// nothing.
Node* createFirstPicture(Screen screen, GameLanguage language);

/// Builds the screen now; it replaces the running one after the calling code has returned.
void goToScreen(Screen screen, float crossFadeSeconds = 0);

/// Empty while no screen is running.
std::optional<Screen> runningScreen();

} // namespace torvane
