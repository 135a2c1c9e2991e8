#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace torvane {

class ParticleSystem;
class Sprite;

/// The scenery behind the play: builds the world of the current zone and keeps it moving.
/// Each world has a source file of its own.
class Background : public Node {
public:
    static Background* create() { return make<Background>(); }
    void init();

    /// Tilts the sea against the flock's height. The other worlds move by their actions alone.
    void update(float dt) override;

private:
    void addMeadowLayers();
    void addSun(float x, float speed);
    void addClouds();
    /// A cloud that is `entering` starts beyond the right edge, whatever its x. So do the rocks below.
    void addCloud(int depth, float x, float y, std::string_view frameName, bool entering);

    void addJungleLayers();

    void addSeaLayers();
    void addSky();
    void addSea();
    void addVolcano();
    static ParticleSystem* createVolcanoParticle();
    void addRocks();
    void addRock(float x, float y, std::string_view frameName, bool entering);

    void addUnderSeaLayers();
    void addLightRay();

    void addLavaLayers();
    void addLavaFarFar();
    void addLavaFar();
    void addLavaRocks();
    void addLavaRock(float x, float y, int depth, bool entering);

    /// Lets a piece that stands on the sea or the lava drift by. The nearer it is to the viewer, from 0 at the horizon
    /// to 1 at the bottom of the screen, the more it sinks as the flock climbs.
    void driftOnSurface(Node* piece, float speed, float nearness, float parallax);
    /// Taller screens show more of the sea and the lava, on which everything then moves faster.
    static float screenFactor();
    Node* findPlayer();

    /// The speed of the clouds, and of the lava with its ridges and rocks.
    float decorSpeed = 0;
    float cloudInterval = 10;
    float rockInterval = 0.1f;
    WeakRef<Node> player;
    float seaY = 0;
    float volcanoY = 0;
    /// The right-most mountains of the lava world's two ridges.
    Ref<Sprite> lastFarSprite;
    Ref<Sprite> lastFarFarSprite;
};

} // namespace torvane
