#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Node.h"

#include <random>
#include <string_view>
#include <vector>

namespace torvane {

/// Emits small square pictures, from its creation on and whenever it is on stage.
///
///     auto* sweat = ParticleSystem::create("sweat_circle.png", {.total = 5, .duration = ParticleSettings::endless,
///                                                               .rate = 5, .life = 1, .angle = {90, 30}, ...});
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(std::string_view picture, const ParticleSettings& settings);
    void init(std::string_view picture, const ParticleSettings& initialSettings);

    /// May be changed at any time, and applies from the next particle on: `burst->settings.speed = {500, 100};`
    ParticleSettings settings;

    /// A cached frame, else a picture file.
    void setPicture(std::string_view name);

    /// Emits for the whole duration again.
    void start();
    /// Ends the emission; the live particles go on.
    void stop() { emitting = false; }
    /// Holds back new particles without ending the emission.
    void pauseEmission() { emissionPaused = true; }
    void resumeEmission() { emissionPaused = false; }
    bool isEmitting() const { return emitting && !emissionPaused; }
    int getParticleCount() const { return static_cast<int>(particles.size()); }

    /// Runs the system ahead, so that a stream is already flowing when it is first seen.
    void prewarm(float seconds);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

} // namespace torvane
