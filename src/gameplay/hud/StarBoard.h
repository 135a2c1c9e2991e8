#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Node.h"

#include <array>

namespace torvane {

class ParticleSystem;
class Sprite;

/// The left half of a level's menu: the stars held when the level began, and the show that a win puts on there.
/// It shares the menu's origin.
class StarBoard : public Node {
public:
    static StarBoard* create() { return make<StarBoard>(); }
    void init();

    /// The stars just earned drop into their sockets.
    void addNewStarAction();
    /// Says whether there are more to be had.
    void addCompleteMessageAction();
    /// In place of both: the boss's shadow trembles and bursts.
    void addBossReveal();

    /// The stars that this win has dropped in; null for the others.
    std::array<Sprite*, starsPerLevel> winStars{};

private:
    Sprite* addStar(int star);
    void burstBoss();
    static ParticleSystem* getBossExplosionParticle();

    Sprite* board = nullptr;
    /// Fills the slate until a win has something to say there.
    Sprite* emblem = nullptr;
};

} // namespace torvane
