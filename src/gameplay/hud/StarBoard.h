#pragma once

#include "engine/scene/Node.h"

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

private:
    Sprite* addStar(int star);
    void burstBoss();
    static ParticleSystem* getBossExplosionParticle();

    Sprite* board = nullptr;
};

} // namespace torvane
