/*
 * Fills the memory zone's list with a button for each memory level, counted from 0 as LevelTile
 * expects.
 */
#include "menus/LevelListNodeMiniGame.h"

#include "core/GameTypes.h"
#include "menus/MemoryLevelButton.h"

#include <utility>

namespace torvane {

void LevelListNodeMiniGame::init() {
    std::vector<LevelTile*> buttons;
    for (int level = 0; level < memoryLevelCount; ++level)
        buttons.push_back(MemoryLevelButton::create(level));
    initList(e_memoryZone, std::move(buttons));
}

} // namespace torvane
