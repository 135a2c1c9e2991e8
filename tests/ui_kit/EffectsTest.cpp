/*
 * Checks shader looks, particle bursts and the spotlight by what they show and how long they live.
 * Effects run in the fixture's empty scene, over full-screen sheets of one colour where pixels are
 * read. Weak references become null once a node has removed itself, which is how the tests see the
 * end of a burst.
 */
#include "engine/scene/Sprite.h"
#include "support/GameFixture.h"
#include "support/Pixels.h"
#include "ui_kit/BlackSpotlight.h"
#include "ui_kit/BulletParticle.h"
#include "ui_kit/CoinParticle.h"
#include "ui_kit/ExplosionParticle.h"
#include "ui_kit/FeatherParticle.h"
#include "ui_kit/ShaderEffect.h"

namespace torvane {
namespace {

class EffectsTest : public GameFixture {
protected:
    // The base constructor has already started the game. A frame this small leaves 49152 pixels
    // for each scan by inkBounds.
    EffectsTest() { director().setFrameSize({256, 192}); }

    static Sprite* fillScreen(Color color) {
        Sprite* sheet = scene()->addChild(Sprite::create("solid.png", visibleSize().center()));
        sheet->setContentSize(visibleSize());
        sheet->setColor(color);
        return sheet;
    }
};

// The looks are applied in turn to one half-transparent sprite over a blue sheet. Without an
// effect, red is 200 * 128 / 255 = 100 and blue is 40 * 128 / 255 + 100 * 127 / 255 = 70. The
// second darken row expects just these colours, so the darkness of 2 from the row before must not
// linger.
TEST_F(EffectsTest, EachLookReplacesTheLastAndKeepsTransparency) {
    fillScreen({0, 0, 100});
    Sprite* sprite = fillScreen({200, 120, 40});
    sprite->setOpacity(128);
    const struct {
        ShaderEffect* (*look)(Node*);
        std::string_view uniform;
        float value;
        Color shown;
    } cases[] = {
        {ShaderEffect::darken, ShaderEffect::darkness, 2, {50, 30, 60}},
        {ShaderEffect::darken, {}, 0, {100, 60, 70}},
        {ShaderEffect::redden, ShaderEffect::redness, 0.5f, {114, 30, 60}},
        {ShaderEffect::createBlack, {}, 0, {0, 0, 50}},
        {ShaderEffect::whiten, {}, 0, {128, 128, 178}},
        {ShaderEffect::createGrayScale, {}, 0, {68, 68, 118}},
        {ShaderEffect::makeTransparent, {}, 0, {50, 30, 85}},
        {ShaderEffect::clearEffect, {}, 0, {100, 60, 70}},
    };
    for (const auto& [look, uniform, value, shown] : cases) {
        const Ref<Shader> shader = look(sprite)->glProgramState;
        SCOPED_TRACE(shader->getName());
        // Rows without a uniform test the look as it comes.
        if (!uniform.empty())
            shader->setUniform(uniform, value);
        const Color pixel = colorAt(screenshot(), {500, 500});
        // The tolerance of 2 absorbs rounding in the blend.
        EXPECT_NEAR(pixel.r, shown.r, 2);
        EXPECT_NEAR(pixel.g, shown.g, 2);
        EXPECT_NEAR(pixel.b, shown.b, 2);
    }
}

TEST_F(EffectsTest, BurstsEmitTheirCountAndRemoveThemselves) {
    const struct {
        WeakRef<ParticleSystem> burst;
        float life;
    } cases[] = {
        {BulletParticle::create(30, 30, opaqueWhite, "circle.png"), 0.2f},
        {CoinParticle::create(30, 30, true, opaqueWhite, "circle.png"), 0.5f},
        {ExplosionParticle::create(30, 30, 20, opaqueWhite, "circle.png", 500, 90, 30), 7},
        {FeatherParticle::create(30, 30, 20, opaqueWhite, "circle.png"), 7},
    };
    for (const auto& each : cases)
        scene()->addChild(each.burst.get());
    // Long enough for all 30 particles to be out, and shorter than the shortest life, 0.2 seconds.
    run(0.1f);
    for (const auto& each : cases)
        EXPECT_EQ(each.burst->getParticleCount(), 30);
    // The waits follow one another, so later bursts have already aged when their turn comes; each
    // limit is only an upper bound.
    for (const auto& each : cases)
        EXPECT_TRUE(runUntil([&] { return !each.burst; }, each.life + 0.5f));
}

TEST_F(EffectsTest, ASparkleMayIgnoreSlowMotion) {
    // At this scale 1.1 seconds count as 0.011 for the burst that follows slow motion, while the
    // other has passed its whole life.
    director().setTimeScale(0.01f);
    const WeakRef<Node> slowed = scene()->addChild(CoinParticle::create(5, 9, true, opaqueWhite, "circle.png"));
    const WeakRef<Node> unslowed = scene()->addChild(CoinParticle::create(5, 9, false, opaqueWhite, "circle.png"));
    run(1.1f);
    EXPECT_TRUE(slowed);
    EXPECT_FALSE(unslowed);
}

TEST_F(EffectsTest, TheSpotlightGoesBetweenAllBlackAndAllClearFromAnyPlace) {
    fillScreen(colors::white);
    const Rect screen{{}, visibleSize()};
    for (const Vec2 place : {screen.center(), Vec2{20, 20}}) {
        SCOPED_TRACE(testing::PrintToString(place));
        Node* iris = scene()->addChild(BlackSpotlight::create(1, 0, true));
        iris->setPosition(place);
        // The sheet is white, so any ink found here belongs to the spotlight. A closing one starts
        // with none.
        EXPECT_EQ(inkBounds(screenshot()), Rect{});
        run(0.15f);
        EXPECT_EQ(colorAt(screenshot(), place), colors::white);
        EXPECT_LT(inkBounds(screenshot()).width, 900);
        // Brings the total to 1.15 seconds, past the closing time of 1.
        run(1);
        EXPECT_EQ(inkBounds(screenshot()), screen);
        iris->removeFromParent();

        iris = scene()->addChild(BlackSpotlight::create(0.5f, 0, false));
        iris->setPosition(place);
        // The point lies one unit inside the edge, because the full width would give column 256,
        // one past the last.
        EXPECT_EQ(colorAt(screenshot(), {screen.width - 1, screen.height - 1}), colors::white);
        run(0.6f);
        EXPECT_EQ(inkBounds(screenshot()), Rect{});
        iris->removeFromParent();
    }
}

} // namespace
} // namespace torvane
