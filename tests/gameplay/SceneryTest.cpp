/*
 * Builds the scenery of one world at a time without a playable level and checks how it scrolls,
 * follows the flock's height and covers the screen. The fixture sets the zone, creates the
 * background and puts a bare node in the flock's place; tests then move that node or change the
 * scroll speed and let frames pass. Some compare positions with worked-out values, while others
 * photograph the result to find gaps. Scenery nodes are reached by name or by child index, so the
 * order in which a background adds its children matters here.
 */
#include "core/Game.h"
#include "engine/render/DrawList.h"
#include "gameplay/scenery/Background.h"
#include "gameplay/scenery/BackgroundLayer.h"
#include "gameplay/scenery/DrawSea.h"
#include "gameplay/scenery/Foreground.h"
#include "objects/Stage.h"
#include "support/GameFixture.h"

#include <fmt/format.h>

#include <algorithm>

namespace torvane {
namespace {

// The memory zone is left out because its background starts with no children. The strip tests use
// it for that very reason.
constexpr std::array worlds{e_meadowZone, e_jungleZone, e_seaZone, e_underSeaZone, e_bossRushZone};

/// A level that holds nothing but its scenery, and a bare node for the flock.
class SceneryTest : public GameFixture {
protected:
    SceneryTest() { game().preloadGame(); }

    // The zone must be set before Background::create(), which is not told it in any other way.
    // Nodes of the previous world are removed first, so pointers taken from an earlier build must
    // not be used again. The tick comes last, when the flock already stands at 576.
    void build(Zone zone) {
        game().currentZone = zone;
        scene()->removeAllChildren();
        level = scene()->addChild(Node::create(), stage::gameLayerName);
        background = level->addChild(Background::create(), stage::backgroundName);
        flock = level->addChild(Node::create(), stage::flockName);
        flock->setPositionY(576);
        tick();
    }

    /// Without the HUD, which needs a real flock.
    Node* addForeground() {
        Node* foreground = level->addChild(Foreground::create());
        foreground->removeChildByName(stage::hudName);
        return foreground;
    }

    // Returns a copy of the list that holds references, so it can still be compared after the tile
    // has rearranged its items.
    static std::vector<Ref<Node>> itemsOf(const Node* strip, int tile, const char* side = "itemsNodeFront") {
        return strip->getChildren()[tile]->getChildByName(side)->getChildren();
    }

    /// Whether it makes no difference what lies behind the level.
    static bool coversTheScreen() {
        // Both pictures are taken without a frame in between, so the scenery is identical in them
        // and a difference can come only from what lies behind. An open pixel would change from
        // black to white; differences below 8 are tolerated.
        const Image overBlack = screenshot();
        Sprite* white = scene()->addChild(Sprite::create(pictures::white()), -1);
        white->setContentSize(visibleSize() * 2);
        const Image overWhite = screenshot();
        white->removeFromParent();
        return std::ranges::equal(overBlack.pixels, overWhite.pixels,
                                  [](int dark, int light) { return light - dark < 8; });
    }

    Node* level = nullptr;
    Node* background = nullptr;
    Node* flock = nullptr;
};

TEST_F(SceneryTest, AStripFollowsTheScrollSpeedAndSinksAsTheFlockClimbs) {
    build(e_memoryZone);
    EXPECT_TRUE(background->getChildren().empty());
    Node* strip = background->addChild(
        BackgroundLayer::create({.tilePattern = "lava.png", .speed = 4, .baseY = 300, .parallaxFactor = 2}));
    tick();
    run(1);
    // The height is baseY minus the flock's height over the parallax factor: 300 - 576 / 2 = 12.
    // Further down, with the flock at 100, it is 300 - 100 / 2 = 250, while x stays at -480
    // because the scrolling has stopped.
    EXPECT_TRUE(isNear(strip->getPosition(), {-480, 12}, 0.1f));

    game().scrollSpeedFactor = 0;
    flock->setPositionY(100);
    run(1);
    EXPECT_TRUE(isNear(strip->getPosition(), {-480, 250}, 0.1f));
}

TEST_F(SceneryTest, ATileComesRoundWithItsOwnItemsStillInMotion) {
    build(e_memoryZone);
    Node* strip = background->addChild(BackgroundLayer::create(
        {.tilePattern = "level2_mid_%d.png",
         .speed = 10,
         .physicsPlist = "level2_background_physicseditor.plist",
         .bodyPattern = "level2_mid_%d",
         .frontItems = {BackgroundItemProperties::blanks(2), {"windmill_body.png", "mill", 3, 2}}}));
    tick(3);
    const auto mills = itemsOf(strip, 0);
    // The blanks add no node, so the three mills are all there is.
    ASSERT_EQ(mills.size(), 3);
    EXPECT_EQ(itemsOf(strip, 1).size(), 3);
    // Items higher up are drawn smaller, as if further away: at a height of 400 the scale is 2 -
    // 0.2 = 1.8.
    EXPECT_FLOAT_EQ(mills[0]->getScale(), 2 - mills[0]->getPositionY() / 2000);

    const Node* tile = strip->getChildren()[0];
    ASSERT_TRUE(runUntil([&] { return tile->getPositionX() != 1024; }));
    // Tiles are 2048 wide and placed by their middle, so the first slot is at 1024. The tile
    // reappears two widths further on, at 5120, carrying the same nodes, perhaps in another order.
    EXPECT_EQ(tile->getPositionX(), 2 * 2048 + 1024);
    const auto again = itemsOf(strip, 0);
    EXPECT_TRUE(std::ranges::is_permutation(mills, again));

    const Node* vane = again[0]->getChildren().front();
    const float before = vane->getRotation();
    run(1);
    EXPECT_NEAR(vane->getRotation() - before, 36, 1);
}

TEST_F(SceneryTest, OnlyTheNearSeaBedHasGeysers) {
    build(e_underSeaZone);
    const auto countGeysers = [](const Node* strip) {
        return std::ranges::count_if(itemsOf(strip, 0), [](const Node* item) {
            // An item need not be a sprite; the cast then gives null and the item is not counted.
            const auto* sprite = dynamic_cast<const Sprite*>(item);
            return sprite && sprite->getFrame() == pictures::findFrame("geyser.png");
        });
    };
    EXPECT_EQ(countGeysers(background->getChildren()[1]), 0);
    EXPECT_EQ(countGeysers(background->getChildren()[12]), 3);
}

TEST_F(SceneryTest, CloudsAndLavaHolesEnterFromBeyondTheRightEdge) {
    const auto expectArrival = [](const Node* parent, float seconds) {
        const std::size_t before = parent->getChildren().size();
        // Allows a tenth of a second either way. runUntil stops on the frame of the arrival, so
        // the newcomer is measured before it has moved far from the right edge at 2048.
        run(seconds - 0.1f);
        EXPECT_EQ(parent->getChildren().size(), before);
        ASSERT_TRUE(runUntil([&] { return parent->getChildren().size() > before; }, 0.2f));
        EXPECT_NEAR(parent->getChildren().back()->convertToWorldSpace({}).x, 2048, 5);
    };
    build(e_meadowZone);
    expectArrival(background->getChildByName("cloudsNode"), 10);
    build(e_bossRushZone);
    expectArrival(background->getChildByName("lavaNear"), 2048 / 240.0f);
}

TEST_F(SceneryTest, SeaAndLavaStretchWithTheFlocksHeight) {
    build(e_seaZone);
    flock->setPositionY(1152);
    tick();
    EXPECT_NEAR(background->getChildByName("sea")->getScaleY(), 1.538f, 0.001f);
    // The sea sinks by a hundredth of the flock's height, 1152 / 100 = 11.52, and the volcano by
    // the same amount.
    EXPECT_NEAR(background->getChildByName("sea")->getPositionY(), 556 - 11.52f, 0.01f);
    EXPECT_NEAR(background->getChildByName("volcanoNode")->getPositionY(), 534 - 11.52f, 0.01f);

    build(e_bossRushZone);
    flock->setPositionY(1152);
    tick();
    EXPECT_NEAR(background->getChildByName("lava")->getScaleY(), 1.718f, 0.001f);
}

TEST_F(SceneryTest, WavesFreezeWithTheScrolling) {
    build(e_seaZone);
    const Node* wave = background->getChildByName("sea")->getChildren()[1];
    run(3.6f);
    EXPECT_NEAR(wave->getSkew().x, 0, 2) << "half-way through its second sweep";
    game().scrollSpeedFactor = 0;
    // Lets the stop take effect before the skew is sampled.
    tick(2);
    const Vec2 frozen = wave->getSkew();
    run(1);
    EXPECT_EQ(wave->getSkew(), frozen);
}

TEST_F(SceneryTest, TheMeadowFenceSweepsAgainstTheFlockAndComesBack) {
    build(e_meadowZone);
    const Node* holder = addForeground()->getChildByName("level1ForegroundNode");
    const auto isSweeping = [holder] { return !holder->getChildren().empty(); };
    run(0.9f);
    EXPECT_FALSE(isSweeping());
    flock->setPositionY(100);
    run(1.6f);
    ASSERT_TRUE(isSweeping());
    const Node* fence = holder->getChildren().front();
    EXPECT_NEAR(fence->getPositionX(), 1024, 70);
    EXPECT_NEAR(fence->getPositionY(), 126, 0.01f);

    run(1.6f);
    // No fence may show for 3.8 seconds, and the next has to come within the 8.2 after that, so
    // the pause may last up to 12 seconds.
    EXPECT_FALSE(runUntil(isSweeping, 3.8f));
    ASSERT_TRUE(runUntil(isSweeping, 8.2f));
    game().scrollSpeedFactor = 0;
    run(20);
    EXPECT_GT(fence->getPositionX(), 2048);
    EXPECT_EQ(holder->getChildren().size(), 1);
}

TEST_F(SceneryTest, TheUpperLavaFenceHurriesTheLowerOne) {
    build(e_bossRushZone);
    const Node* holder = addForeground()->getChildByName("lavaForeground");
    // Upper and lower fences share one holder and differ in the sign of their vertical scale, -2
    // being the upper one. The values are captured by copy because the returned predicate outlives
    // this call.
    const auto sweeps = [holder](float scaleY) {
        return [holder, scaleY] {
            return std::ranges::count(holder->getChildren(), scaleY,
                                      [](const Node* fence) { return fence->getScaleY(); }) > 0;
        };
    };
    EXPECT_FALSE(runUntil(sweeps(-2), 11.9f));
    ASSERT_TRUE(runUntil(sweeps(-2), 8.2f));
    EXPECT_TRUE(runUntil(sweeps(2), 4.1f));
}

TEST_F(SceneryTest, NoWorldPilesUpNodes) {
    for (const Zone zone : worlds) {
        build(zone);
        // The first minute lets the world fill up. Four more minutes may then add fewer than 20
        // nodes, which leaves room for normal coming and going but not for a steady leak.
        run(60);
        const int early = Node::countAlive();
        run(240);
        EXPECT_LT(Node::countAlive(), early + 20) << "zone " << zone;
    }
}

TEST_F(SceneryTest, EveryWorldCoversEveryScreenAtEveryHeight) {
    // Frames of 4:3, 16:9 and 20:9. The visible size depends on the frame, so the frame is set
    // before the world is built and the heights are worked out.
    for (const Size frame : {Size{320, 240}, Size{320, 180}, Size{320, 144}}) {
        director().setFrameSize(frame);
        for (const Zone zone : worlds) {
            build(zone);
            for (const float height : {100.0f, visibleSize().height / 2, visibleSize().height - 100}) {
                SCOPED_TRACE(
                    fmt::format("zone {}, {} rows, flock at {}", static_cast<int>(zone), frame.height, height));
                flock->setPositionY(height);
                run(9);
                EXPECT_TRUE(coversTheScreen());
            }
        }
    }
}

TEST_F(SceneryTest, AScreenShakeUncoversNoEdgeAndLeavesTheSceneryAsItWas) {
    director().setFrameSize({320, 144});
    for (const Zone zone : worlds) {
        build(zone);
        game().screenShake(1, 200, 60);
        // Sixteen looks, four frames apart, sample 64 frames of the shake. By the last one the
        // shake must be over, since the background's transform has to be the identity again.
        for (int look = 0; look < 16; ++look) {
            tick(4);
            EXPECT_TRUE(coversTheScreen()) << "zone " << zone << ", look " << look;
        }
        EXPECT_EQ(background->getNodeToWorldTransform(), Transform{});
    }
}

TEST_F(SceneryTest, TheSeaQuadScrollsFastestAlongItsTop) {
    Texture water(Image{2, 2, std::vector<std::uint8_t>(16)});
    DrawSea* sea = DrawSea::create(water);
    DrawList list;
    list.reset(visibleSize());
    sea->draw({.list = &list, .transform = {}, .clip = {}});
    // Before its first update the sea has no vertices and adds no batch.
    EXPECT_TRUE(list.getBatches().empty());

    sea->updateRoadVertexData(10);
    sea->draw({.list = &list, .transform = {}, .clip = {}});
    ASSERT_EQ(list.getBatches().size(), 1);
    // An offset of 10 reaches the top edge in full and the bottom edge as a twentieth, 0.5. At x =
    // 1024 that makes 10.5 above and 1.0 below.
    for (const Vertex& vertex : list.getBatches()[0].vertices)
        EXPECT_FLOAT_EQ(vertex.texCoord.x, (vertex.position.y > 0 ? 10 : 0.5f) + vertex.position.x / 2048);
}

} // namespace
} // namespace torvane
