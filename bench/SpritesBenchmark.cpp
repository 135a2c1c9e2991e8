// What the engine costs for a screen full of moving sprites of one atlas.

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

namespace torvane {
namespace {

constexpr int spriteCount = 2000;

// Scene of 2000 sprites cut from two frames of one texture, each running a swaying move and a spin
// that never end. The set-up is rebuilt around every benchmark run, outside the timed loop.
class MovingSprites : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        Scene* scene = Scene::create();
        for (int i = 0; i < spriteCount; ++i) {
            Sprite* sprite = scene->addChild(Sprite::create(randomElement(frames)));
            sprite->setPositionX(randomFloat(200, 1800));
            sprite->setPositionY(randomFloat(200, 900));
            // The move is followed by its own reverse, so each lap ends where it began and the
            // sprites do not drift away. Random lengths keep them out of step.
            const IntervalPtr there = easeSineInOut(moveBy(randomFloat(0.5f, 2), {100, 60}));
            sprite->runAction(forever(sequence(there, reversed(there))));
            sprite->runAction(forever(rotateBy(3, 360)));
        }
        director().replaceScene(scene);
        // One tick ahead of the timed loop keeps the work of the first frame out of the figures.
        director().tick();
    }

    // Runs while the fixture still holds the atlas, to which the frames of the sprites point.
    void TearDown(benchmark::State&) override { director().shutDown(); }

private:
    const Texture atlas{Image{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255)}};
    const SpriteFrame frames[2] = {{&atlas, {0, 0, 32, 32}, {0, 0, 32, 32}, {32, 32}},
                                   {&atlas, {32, 0, 32, 32}, {0, 0, 32, 32}, {32, 32}}};
};

BENCHMARK_F(MovingSprites, Tick)(benchmark::State& state) {
    while (state.KeepRunning())
        director().tick();
}

BENCHMARK_F(MovingSprites, CollectPicture)(benchmark::State& state) {
    DrawList list;
    while (state.KeepRunning()) {
        list.reset(visibleSize());
        director().draw(list);
    }
    // Read after the loop, so it describes the list as the last pass left it.
    state.counters["draw_calls"] = static_cast<double>(list.getBatches().size());
}

} // namespace
} // namespace torvane
