#pragma once

#include "enemies/Enemy.h"

namespace torvane {

/// The unarmed flyers that fill most waves: crows, swarm birds, insects and fish. They hurt by touch alone.
class Flyer : public Enemy {
public:
    enum VariationEnum {
        e_crowWeak,
        e_crow,
        e_swarm,
        e_swarmAggresive,
        e_swarmVeryWeak,
        e_swarmWeak,
        e_swarmJerk,
        e_swarmShielded,
        e_fly,
        e_flyStrong,
        e_flyMechanical,
        e_fishWeak,
        e_fish,
        e_fishFast,
        e_fishSwarm,
        e_whale,
    };

    static Flyer* create(VariationEnum kind, std::string_view movementName) { return make<Flyer>(kind, movementName); }
    void init(VariationEnum kind, std::string_view movementName);

    void setObjectHp(float value) override;

private:
    void addMovement() override;
    void Explosion() override;
    void addInsectWings(const char* picture);
    void addMachinery();
    void addLeftSteamAnimation();
    void addPropellerAnimation();
    void addRightSteamAnimation();
    void addMovingPart(const char* childName, const char* pattern, Vec2 where, float frameDelay,
                       std::size_t firstFrame = 0);

    VariationEnum variation{};
    /// How cracked the shielded swarm bird's armour looks.
    int crackStage = 0;
};

} // namespace torvane
