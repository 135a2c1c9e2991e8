/*
 * Builds the tile of a memory level and, when the tile is chosen, stores the mode and the level in
 * the shared game state before handing back the event that leads to the game scene.
 */
#include "menus/MemoryLevelButton.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/scene/Sprite.h"

namespace torvane {
namespace {

constexpr float firstBrainScale = 0.4f;
constexpr float brainGrowth = 0.08f;
constexpr int lockedBrainOpacity = 100;

bool isLocked(int memoryLevel) {
    return memoryLevel > saved().lastMemoryLevelUnlocked;
}

} // namespace

void MemoryLevelButton::init(int memoryLevel) {
    initTile(memoryLevel, !isLocked(memoryLevel));
    Sprite* brain = addChild(Sprite::create("brain.png", getContentSize().center() + Vec2{0, 10}));
    // Level 0 is drawn at 0.4 and level 5 at 0.4 + 5 * 0.08 = 0.8.
    brain->setScale(firstBrainScale + brainGrowth * static_cast<float>(memoryLevel));
    if (isLevelLocked())
        brain->setOpacity(lockedBrainOpacity);
}

bool MemoryLevelButton::isLevelLocked() const {
    return isLocked(getLevel());
}

Event<Vec2> MemoryLevelButton::choose() const {
    game().isMemoryGame = true;
    game().currentMemoryLevel = getLevel();
    return events::goToGameScene;
}

} // namespace torvane
