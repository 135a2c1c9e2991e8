#pragma once

#include "enemies/RiggedEnemy.h"

namespace torvane {

/// A swinging gorilla that fires its shotgun on every swing, on screen or not. Its hit box rides on its bones, and
/// when it dies the empty vine swings on.
class Gorilla : public RiggedEnemy {
public:
    enum VariationEnum { e_gorilla };

    static Gorilla* create(VariationEnum kind, std::string_view movementName) {
        return make<Gorilla>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    void update(float dt) override;

private:
    void addBody() override;
    void addMovement() override;
    void shootBullet() override;
    void Explosion() override;
    void followBones();
    float hitBoxTurn() const;
};

} // namespace torvane
