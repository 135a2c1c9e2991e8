/*
 * Sets up an enemy that just travels: it reads no hit points, and its `update` bypasses the one in
 * Enemy, with its check for death.
 */
#include "enemies/Dummy.h"

#include "core/Game.h"

namespace torvane {

void Dummy::init(VariationEnum, std::string_view movementName) {
    aiName = movementName;
    setName("dummy");
    definition = &game().getDefinition(getName());
    scheduleUpdate();
}

void Dummy::update(float dt) {
    GameObject::update(dt);
    updateOldPosition();
}

} // namespace torvane
