#pragma once

#include "engine/scene/Node.h"

namespace torvane {

class ParticleSystem;

/// The layers on which a level's enemies, bullets, effects and pickups live (see `stage::Layer`), with the zone's
/// weather. They all slide up and down against the flock, which makes the sky seem taller than the screen.
class Entities : public Node {
public:
    static Entities* create() { return make<Entities>(); }
    void init();
    void update(float dt) override;
    /// How far up the layers have slid when the flock is at that height.
    static float offsetFor(float flockY);

private:
    static ParticleSystem* createBubbleParticle();
    static void addPlayerParticle(Node* layer);
    static void addFogParticle(Node* layer);
    static void addRainParticle(Node* layer);
};

} // namespace torvane
