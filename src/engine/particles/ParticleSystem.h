#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Node.h"

#include <random>
#include <string_view>
#include <vector>

namespace torvane {

struct SpriteFrame;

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
    void draw(const Canvas& canvas) const override;

private:
    /// A quantity that runs linearly over a particle's life.
    struct Ramp {
        float start = 0;
        float end = 0;

        float at(float share) const { return mix(start, end, share); }
    };

    struct Particle {
        float age = 0;
        float life = 0;
        /// Where the emitter was at the birth, in the space that the particle stays put in.
        Vec2 birthplace;
        /// From there, in the emitter's own axes.
        Vec2 offset;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        Ramp orbitRadius;
        Ramp orbitAngle;
        Ramp size;
        Ramp spin;
        ColorF startColor;
        ColorF endColor;
    };

    void step(float dt);
    void emit(float dt);
    Particle makeParticle(Vec2 birthplace);
    void move(Particle& particle, float dt) const;
    Vec2 emitterPlace() const;
    float vary(Varied varied);
    ColorF vary(const ColorF& middle, const ColorF& variance);

    const SpriteFrame* frame = nullptr;
    std::vector<Particle> particles;
    /// Its own stream of chance, so that the number of particles in the air never changes the course of a game.
    std::minstd_rand chance;
    double emittedTime = 0;
    /// The fraction of a particle that is due.
    double owed = 0;
    bool emitting = true;
    bool emissionPaused = false;
    bool ranOffStage = false;
};

} // namespace torvane
