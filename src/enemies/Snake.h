#pragma once

#include "enemies/Enemy.h"

namespace torvane {

/// One part of a snake, by its `queueIndex`: the unseen leader at 0, then head, body and tail. Each segment dies by
/// itself, and the others close up. The `QueueManager` of its spawn group must exist before `createBody`.
class Snake : public Enemy {
public:
    enum VariationEnum { e_snake, e_snakeWeak, e_snakeFast, e_snakeHoming, e_seaSnake };

    static Snake* create(VariationEnum kind, std::string_view movementName) { return make<Snake>(kind, movementName); }
    void init(VariationEnum kind, std::string_view movementName);

    void BeginContact(GameObject* other, b2Contact* contact) override;
    /// Only bullets make it flash.
    void damageEffect() override {}

    /// The distance from one segment to the next.
    float snakePartLength = 0;

private:
    void addBody() override;
    void addMovement() override;
    void addFin(const Node& picture);
    bool isLeader() const { return queueIndex == 0; }

    VariationEnum variation{};
};

} // namespace torvane
