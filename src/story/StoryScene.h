#pragma once

#include "engine/scene/Scene.h"

#include <string_view>
#include <vector>

namespace torvane {

class IntroBackgroundLayer;
class ParticleSystem;
class SkeletonNode;
class Sprite;

/// The set of the intro and the outro: the birds' village in four planes, a camera, and a black cover for fades.
/// It lies in an outer scene, which is what a zoom scales.
class StoryScene : public Scene {
public:
    /// Draws nothing. The planes and the clouds move the way it does, so the view moves the opposite way.
    const Node* getCameraNode() const { return cameraNode; }

    /// Passes the camera's sideways speed on to the planes.
    void update(float dt) override;

protected:
    /// Indices into `layers`.
    enum Plane { e_far, e_mid, e_near, e_nearest };

    static constexpr const char* cloudsName = "cloudsNode";
    static constexpr const char* smokeName = "smoke";

    // The set, from the back to the front. The birds belong between the village and the nest.
    void addVillage(Scene* outer);
    /// Adds the next of the `birds`, idle, in its place on a half circle far outside the screen.
    SkeletonNode* addBird(std::string_view skeleton, float baseScale);
    /// Adds the nearest plane, and gives the nest that stands on it. A guest sits in front of the four chicks.
    Node* addNest(Node* guest = nullptr);
    void addOverlay();

    /// The place of a bird on a half circle over the nest, from the right to the left.
    static Vec2 archPlace(std::size_t bird, float radius);

    /// The picture fades in from black, and the view sinks from the sky to the village.
    IntervalPtr openOnVillage();
    /// Moves the view, not the camera node, by the way from the node's present place to the target.
    IntervalPtr moveCameraTo(float duration, Vec2 target);
    IntervalPtr zoomIn(float duration, Vec2 focus, float factor);
    /// Undoes the last `zoomIn`.
    IntervalPtr zoomOut(float duration);

    std::vector<IntroBackgroundLayer*> layers;
    std::vector<Node*> birds;
    Node* cameraNode = nullptr;
    Sprite* overlay = nullptr;
    /// Stretches most of the story's durations.
    float timeFactor = 1;

private:
    IntroBackgroundLayer* addPlane(Plane plane);
    void addHills();
    void addCottage();
    static ParticleSystem* createSmokeParticle();
    void addClouds();
    void addCloud(int depth, float x, float y, std::string_view picture, bool fromLeft);

    Scene* outerScene = nullptr;
    Vec2 outerScenePosition;
    float lastCameraX = 0;
    float nextCloudDelay = 10;
};

} // namespace torvane
