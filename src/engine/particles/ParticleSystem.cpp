/*
 * Simulates a particle system on the processor and draws it picture by picture. Both update and
 * prewarm go through step, which moves the live particles, drops the dead and then emits new ones.
 * Chance is drawn only at a particle's birth; from then on its course follows from its stored
 * values, the settings and the time steps. Drawing works out afresh how far each birthplace lies
 * from where the emitter is now.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"

#include <algorithm>
#include <utility>

namespace torvane {

namespace {

constexpr float prewarmStep = 0.25f;

/// Particles that together would cover the screen this many times are drawn at `softResolution` in a layer of their
/// own: large smoke and fog are soft, and on a software rasteriser their pixels are most of a frame's cost.
constexpr float screensForLayer = 0.75f;
constexpr float softResolution = 0.5f;

} // namespace

ParticleSystem* ParticleSystem::create(std::string_view picture, const ParticleSettings& settings) {
    return make<ParticleSystem>(picture, settings);
}

void ParticleSystem::init(std::string_view picture, const ParticleSettings& initialSettings) {
    settings = initialSettings;
    chance.seed(randomBits());
    setPicture(picture);
    scheduleUpdate();
}

void ParticleSystem::setPicture(std::string_view name) {
    // The frame belongs to the system, not to a particle, so those in the air change their picture
    // too.
    frame = &pictures::get(name);
}

// Live particles stay, and a paused emission remains paused until resumeEmission.
void ParticleSystem::start() {
    emitting = true;
    emittedTime = 0;
    owed = 0;
}

void ParticleSystem::prewarm(float seconds) {
    // 1.1 seconds run as four steps of 0.25 and a last one of about 0.1.
    for (; seconds > 0; seconds -= prewarmStep)
        step(std::min(seconds, prewarmStep));
}

// If the last step ran off stage, all live particles are moved to the emitter's present place.
// Their offsets stay, so a prewarmed stream keeps its shape.
void ParticleSystem::onEnter() {
    scheduleUpdate(); // A removal with cleanup has ended it.
    // Particles made ahead of time could not know where in the world their emitter would be.
    if (std::exchange(ranOffStage, false))
        for (Particle& particle : particles)
            particle.birthplace = emitterPlace();
}

void ParticleSystem::update(float dt) {
    step(dt);
    // This asks for `emitting` rather than isEmitting(), so a system that is merely paused is not
    // removed when it runs empty.
    if (settings.autoRemove && !emitting && particles.empty())
        removeFromParent();
}

void ParticleSystem::step(float dt) {
    ranOffStage = !isOnStage();
    for (Particle& particle : particles)
        move(particle, dt);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Emission comes last because emit already moves each newborn through its part of the step;
    // moving it above as well would age it twice.
    if (isEmitting())
        emit(dt);
}

void ParticleSystem::emit(float dt) {
    double span = dt;
    if (settings.duration != ParticleSettings::endless && emittedTime + dt >= settings.duration) {
        // With a duration of 1 and 0.9 already emitted, a step of 0.25 emits for only 0.1. The
        // lower bound matters when the duration was shortened below the time already emitted.
        span = std::max(settings.duration - emittedTime, 0.0);
        emitting = false;
    }
    emittedTime += span;

    const double owedBefore = owed;
    double due = 0;
    // At a rate of 5, a step of 0.25 owes 1.25 particles: one is due now and 0.25 carries over.
    owed = std::modf(owed + std::max(settings.rate, 0.0f) * span, &due);
    // Particles beyond the total are dropped, not owed. A total lowered below the live count makes
    // this negative, and the loop does not run.
    const int count = static_cast<int>(std::min<double>(due, settings.total - getParticleCount()));
    const Vec2 birthplace = count > 0 ? emitterPlace() : Vec2{};
    for (int number = 1; number <= count; ++number) {
        // Each is born at its own moment within the step, or a stream would come in clumps.
        Particle particle = makeParticle(birthplace);
        // At a rate of 10 with 0.5 owed before, a step of 0.25 bears particles at 0.05, 0.15 and
        // 0.25, which move on by 0.2, 0.1 and 0. A rate of zero never gets here, since the carried
        // fraction alone makes nothing due.
        move(particle, std::max(dt - static_cast<float>((number - owedBefore) / settings.rate), 0.0f));
        if (particle.age < particle.life)
            particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 birthplace) {
    Particle particle;
    particle.birthplace = birthplace;
    particle.life = vary(settings.life);

    const float angle = vary(settings.angle);
    if (settings.orbit) {
        particle.orbitRadius.start = vary(settings.orbit->startRadius);
        particle.orbitRadius.end = vary(settings.orbit->endRadius);
        // An angle of 90 at 180 degrees a second over a life of 2 runs from 90 to 450.
        particle.orbitAngle = {angle, angle + vary(settings.orbit->degreesPerSecond) * particle.life};
    } else {
        particle.offset.x = vary({settings.sourcePosition.x, settings.positionVariance.x});
        particle.offset.y = vary({settings.sourcePosition.y, settings.positionVariance.y});
        particle.velocity = Vec2::fromAngle(toRadians(angle)) * vary(settings.speed);
        particle.radialAcceleration = vary(settings.radialAcceleration);
        particle.tangentialAcceleration = vary(settings.tangentialAcceleration);
    }

    const bool keepsSize = settings.endSize.value == ParticleSettings::sameAsStart;
    particle.size.start = std::max(vary(settings.startSize), 0.0f);
    // Copies the size already drawn instead of drawing again, so a varied start size also holds to
    // the end.
    particle.size.end = keepsSize ? particle.size.start : std::max(vary(settings.endSize), 0.0f);
    const float heading = settings.rotateToDirection ? angle : 0;
    particle.spin.start = heading + vary(settings.startSpin);
    particle.spin.end = heading + vary(settings.endSpin);
    particle.startColor = vary(settings.startColor, settings.startColorVariance);
    particle.endColor = vary(settings.endColor, settings.endColorVariance);
    return particle;
}

void ParticleSystem::move(Particle& particle, float dt) const {
    // Leaving here also covers a life of zero or less, so the divisions by life, here and in draw,
    // only meet positive ones.
    particle.age += dt;
    if (particle.age >= particle.life)
        return;
    if (settings.orbit) {
        const float share = particle.age / particle.life;
        const Vec2 outward = Vec2::fromAngle(toRadians(particle.orbitAngle.at(share)));
        // Worked out from the age instead of summed up, so the step size does not affect an orbit.
        particle.offset = settings.sourcePosition + outward * particle.orbitRadius.at(share);
        return;
    }
    const Vec2 outward = particle.offset.normalized();
    // A quarter turn counter-clockwise: outward (1, 0) gives (0, 1).
    const Vec2 around{-outward.y, outward.x};
    particle.velocity +=
        (settings.gravity + outward * particle.radialAcceleration + around * particle.tangentialAcceleration) * dt;
    // Uses the new velocity: from rest, a gravity of -100 over 0.1 seconds gives a speed of -10
    // and a shift of -1 at once.
    particle.offset += particle.velocity * dt;
}

Vec2 ParticleSystem::emitterPlace() const {
    switch (settings.space) {
    case ParticleSpace::free:
        return convertToWorldSpace({});
    case ParticleSpace::relative:
        return getPosition();
    case ParticleSpace::grouped:
        break;
    }
    // A constant place makes birthplace and emitter cancel out in draw, so grouped particles
    // follow the emitter.
    return {};
}

float ParticleSystem::vary(Varied varied) {
    if (varied.variance == 0)
        return varied.value;
    // A share of 0.75 turns {600, 200} into 700.
    const float share = static_cast<float>(chance()) / static_cast<float>(std::minstd_rand::max());
    return varied.value + varied.variance * (2 * share - 1);
}

ColorF ParticleSystem::vary(const ColorF& middle, const ColorF& variance) {
    ColorF varied;
    for (float ColorF::*channel : {&ColorF::r, &ColorF::g, &ColorF::b, &ColorF::a})
        varied.*channel = std::clamp(vary({middle.*channel, variance.*channel}), 0.0f, 1.0f);
    return varied;
}

void ParticleSystem::draw(const Canvas& canvas) const {
    // Relative birthplaces are in the parent's space and need its transform; the others are used
    // as they are.
    const bool inParent = settings.space == ParticleSpace::relative && getParent();
    const Transform placeToWorld = inParent ? getParent()->getNodeToWorldTransform() : Transform{};
    const Vec2 emitterInWorld = placeToWorld.apply(emitterPlace());

    const Rect& trimmed = frame->trimmed;
    const float coveredShare = frame->size.width > 0 && frame->size.height > 0
                                   ? trimmed.width * trimmed.height / (frame->size.width * frame->size.height)
                                   : 0;
    const Transform& toWorld = canvas.transform;
    float covered = 0;
    for (const Particle& particle : particles) {
        const float size = particle.size.at(particle.age / particle.life);
        covered += size * size;
    }
    // The determinant is the factor by which the transform scales areas: doubling both axes counts
    // four times. Overlapping particles each count in full.
    covered *= coveredShare * std::abs(toWorld.a * toWorld.d - toWorld.b * toWorld.c);
    const Size screen = canvas.list->getVisibleSize();
    const bool soft = covered > screensForLayer * screen.width * screen.height;
    if (soft)
        canvas.list->beginLayer(softResolution);

    Canvas brush = canvas.blended(settings.additive ? Blend::additive : Blend::normal);
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.life;
        const float size = particle.size.at(share);
        const Vec2 leftBehind = placeToWorld.apply(particle.birthplace) - emitterInWorld;
        // The spin turns the picture about its own centre, the offset follows the emitter's axes,
        // and the shift comes last, in world space. With the emitter at x = 100, a particle born
        // at 80 is shifted by -20 and so stays put.
        brush.transform = Transform::translation(leftBehind) * canvas.transform *
                          Transform::translation(particle.offset) *
                          Transform::rotation(toRadians(particle.spin.at(share)));
        brush.color = canvas.color * mix(particle.startColor, particle.endColor, share);
        brush.drawPicture(*frame, {-size / 2, -size / 2, size, size});
    }
    if (soft)
        canvas.list->endLayer();
}

} // namespace torvane
