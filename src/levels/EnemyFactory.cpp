#include "levels/EnemyFactory.h"

#include "objects/GameObject.h"
#include "player/pickups/Coin.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace torvane {
namespace {

using enum EnemyKind;

struct EnemyClass {
    EnemyKind kind;
    GameObject* (*create)(const std::string& aiName);
    void (*createBody)(GameObject& enemy, Vec2 worldPosition, float angle);
};

template <class Class, auto variation>
EnemyClass classOf(EnemyKind kind) {
    return {kind, [](const std::string& aiName) -> GameObject* { return Class::create(variation, aiName); },
            [](GameObject& enemy, Vec2 at, float angle) { static_cast<Class&>(enemy).createBody(at.x, at.y, angle); }};
}

const std::vector<EnemyClass> enemyClasses = {};

[[noreturn]] void failForWantOfClass(std::string_view objectName) {
    throw std::logic_error("No class is registered for the enemy \"" + std::string(objectName) + '"');
}

const EnemyClass& findClass(EnemyKind kind) {
    const auto row = std::ranges::find(enemyClasses, kind, &EnemyClass::kind);
    if (row == enemyClasses.end())
        failForWantOfClass(objectName(kind));
    return *row;
}

} // namespace

GameObject* EnemyFactory::create(EnemyKind kind, const std::string& aiName) const {
    return findClass(kind).create(aiName);
}

void EnemyFactory::createBody(EnemyKind kind, GameObject& enemy, Vec2 worldPosition, float angle) const {
    findClass(kind).createBody(enemy, worldPosition, angle);
}

GameObject* EnemyFactory::createBoss1(Node& /*parent*/, bool /*isBossRush*/) const {
    failForWantOfClass("boss1");
}

void EnemyFactory::createBoss1Body(GameObject& /*boss*/) const {
    failForWantOfClass("boss1");
}

Node* EnemyFactory::createCoin(float value, float scrollFactor) const {
    Coin* coin = Coin::create(value, Coin::frames, false);
    coin->scrollSpeed = scrollFactor;
    return coin;
}

} // namespace torvane
