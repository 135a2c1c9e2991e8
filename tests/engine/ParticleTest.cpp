/*
 * Checks particle systems by counting live particles and by sampling the colour of the screen
 * where a particle should be. Most picture tests start from a single white particle, change one or
 * two of its settings, and let time pass so that its place follows from simple arithmetic. The
 * others cover the emission limits, the removal of a finished system and the use of random
 * numbers.
 */
#include "PictureFixture.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"

namespace torvane {
namespace {

// The shared settings would emit 100 particles in their 0.01 s, but the total of 1 holds them to
// one. It is 30 wide, so a sampled point may lie up to 15 off its centre.
class Particles : public PictureFixture {
protected:
    /// One white particle, born at once, that lives for 2 s.
    ParticleSettings speck{.total = 1,
                           .duration = 0.01f,
                           .rate = 10000,
                           .life = 2,
                           .startSize = 30,
                           .endSize = ParticleSettings::sameAsStart,
                           .startColor = opaqueWhite,
                           .endColor = opaqueWhite};

    static ParticleSystem* emitAt(Vec2 place, const ParticleSettings& settings, Node* parent = scene()) {
        auto* system = parent->addChild(ParticleSystem::create("white.png", settings));
        system->setPosition(place);
        return system;
    }
};

TEST_F(Particles, EmissionCoversTheDurationWithinTheTotal) {
    // The expected count is duration times rate, rounded down and capped by the total: 0.0205 *
    // 1000 gives 20, and 10.5 per second over the one second run gives 10. A life of 5 s keeps any
    // from dying before the count.
    const struct {
        int total;
        float duration, rate;
        int expected;
    } rows[] = {
        {100, 0.0205f, 1000, 20}, {7, 0.5f, 1e9f, 7}, {100, 1, 0, 0}, {100, ParticleSettings::endless, 10.5f, 10}};
    for (const auto& row : rows) {
        auto* system = emitAt({}, {.total = row.total, .duration = row.duration, .rate = row.rate, .life = 5});
        run(1);
        EXPECT_EQ(system->getParticleCount(), row.expected) << row.rate;
    }
}

TEST_F(Particles, LiveOnesGoOnAfterAStopAndTheLastRemovesTheSystem) {
    const WeakRef<ParticleSystem> system =
        emitAt({}, {.total = 50, .duration = ParticleSettings::endless, .rate = 60, .life = 1, .autoRemove = true});
    // The system is empty and set to remove itself, yet a pause must not count as its end, or the
    // calls below would have nothing to act on.
    system->pauseEmission();
    run(0.5f);
    ASSERT_EQ(system->getParticleCount(), 0);
    system->resumeEmission();
    tick(10);
    system->stop();
    tick(10);
    EXPECT_EQ(system->getParticleCount(), 10);
    system->start();
    tick(5);
    EXPECT_EQ(system->getParticleCount(), 15);
    system->stop();
    // The youngest particle is about 0.9 s old here and lives for 1 s, so the system must still
    // exist; 0.2 s later it is gone.
    run(0.9f);
    EXPECT_TRUE(system);
    run(0.2f);
    EXPECT_FALSE(system);
}

TEST_F(Particles, TheSpaceDecidesWhatAParticleFollows) {
    const std::pair<ParticleSpace, Vec2> rows[] = {
        {ParticleSpace::free, {200, 200}}, {ParticleSpace::relative, {700, 200}}, {ParticleSpace::grouped, {700, 600}}};
    for (const auto& [space, expected] : rows) {
        scene()->removeAllChildren();
        Node* parent = scene()->addChild(Node::create());
        parent->setScale(2);
        speck.space = space;
        auto* system = emitAt({100, 100}, speck, parent);
        // The particle has to be born before the nodes move. It starts at 2 * 100 on both axes;
        // moving the parent adds 500 to x, and moving the system from 100 to 300 adds 2 * 200 to
        // y.
        tick(2);
        parent->setPositionX(500);
        system->setPositionY(300);
        EXPECT_EQ(colorAt(expected), colors::white) << expected;
    }
}

TEST_F(Particles, PathsTurnAndScaleWithTheEmitter) {
    speck.angle = 90;
    speck.speed = 100;
    speck.endColor = {1, 0, 0, 1};
    auto* system = emitAt({500, 500}, speck);
    system->setRotation(90);
    system->setScale(3);
    run(1);
    // A quarter turn clockwise sends the upward path to the right, by 100 * 3 in one second, to x
    // 800. The picture grows to 90 wide and reaches 845, so 830 is white only if size is scaled as
    // well as path.
    EXPECT_EQ(colorAt({830, 500}).r, 255);
    EXPECT_NEAR(colorAt({830, 500}).g, 128, 4);
    EXPECT_EQ(colorAt({500, 500}), colors::black);
}

TEST_F(Particles, AnOrbitSpiralsCounterClockwise) {
    speck.orbit = {.startRadius = 300, .endRadius = 100, .degreesPerSecond = 90};
    emitAt({500, 500}, speck);
    run(1);
    // Halfway through its 2 s life the radius is 200, and 90 degrees have been turned, so the
    // particle is straight above; clockwise it would be below.
    EXPECT_EQ(colorAt({500, 700}), colors::white);
}

TEST_F(Particles, APrewarmedStreamFlowsFromWhereItIsPut) {
    speck.speed = 100;
    auto* system = ParticleSystem::create("white.png", speck);
    system->prewarm(1);
    system->setPosition(500, 500);
    scene()->addChild(system);
    // The system was prewarmed before it had its position, so the 100 units already travelled must
    // count from the later place.
    EXPECT_EQ(colorAt({600, 500}), colors::white);
}

TEST_F(Particles, EmittingLeavesTheChanceOfTheGameAlone) {
    speck.speed = {100, 50};
    auto* system = emitAt({}, speck);
    const auto before = randomFingerprint();
    tick(2);
    // Proves that a particle with a random speed was really emitted, without which the unchanged
    // fingerprint would mean nothing.
    EXPECT_EQ(system->getParticleCount(), 1);
    EXPECT_EQ(randomFingerprint(), before);
}

} // namespace
} // namespace torvane
