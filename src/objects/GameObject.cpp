/*
 * Holds what actors have in common: counting kills, dropping coins, adding up contact damage,
 * naming types and remembering recent positions. The damage sum only reads the contact list, and
 * the movement since the last frame comes from the remembered positions.
 */
#include "objects/GameObject.h"

#include "core/Game.h"
#include "objects/DropManager.h"
#include "objects/Stage.h"

#include <algorithm>
#include <array>

namespace torvane {
namespace {

// The order must match ObjectType, because an index here is cast to the enum and back: "e_enemy"
// stands at index 4, the value of e_enemy.
constexpr std::array<std::string_view, 8> objectTypeNames{"e_unknown",           "e_generalBullet",  "e_enemyBullet",
                                                          "e_playerBullet",      "e_enemy",          "e_player",
                                                          "e_enemyShieldCircle", "e_enemyShieldFlat"};

} // namespace

GameObject::~GameObject() {
    // The count waits for destruction, so an enemy removed with hp left does not add to it. The
    // manager is tested before game() is used.
    if (objectType == e_enemy && hp <= 0 && GameManager::getInstance())
        ++game().enemiesKilled;
}

void GameObject::valueReleaseWithPosition(Vec2 where) {
    auto* drops = dynamic_cast<DropManager*>(stage::layer(stage::Layer::collectableManager));
    if (!drops)
        return;
    drops->addCoin(this, where);
    if (game().levelPowerUpsEnabled.at(game().currentLevel))
        drops->addPowerUpWithChance(this, where);
}

float GameObject::dotDamage() const {
    float perSecond = 0;
    for (const GameObject* other : contacts)
        perSecond += other->damage;
    // Damage is per second: contacts of 30 and 90 cost 2 for each call.
    return perSecond / 60;
}

void GameObject::setObjectType(std::string_view typeName) {
    const auto found = std::ranges::find(objectTypeNames, typeName);
    if (found != objectTypeNames.end())
        objectType = static_cast<ObjectType>(found - objectTypeNames.begin());
}

std::string_view GameObject::getObjectTypeName() const {
    return objectTypeNames.at(objectType);
}

const Value& GameObject::entry(std::string_view key) const {
    return (*definition)[key];
}

void GameObject::updateOldPosition() {
    // The oldest goes first; in the reverse order the new position would overwrite all three.
    olderPosition = oldPosition;
    oldPosition = currentPosition;
    currentPosition = getPosition();
}

void GameObject::setOff(float heading) {
    angle = heading;
    currentPosition = oldPosition = getPosition();
}

} // namespace torvane
