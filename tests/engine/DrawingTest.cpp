/*
 * Checks how scenes are drawn, in two ways: by reading colours back from a screenshot, and by
 * having the director fill a DrawList whose batches, layers and textures are then inspected
 * without rendering them. Most scenes are built from coloured squares on a view of 2048 by 1152
 * units. The close-up fixtures add picture files and their description in a temporary folder
 * before they create the sprite that uses them. The asset root and the loaded pictures are shared
 * state, so tests that change the files also clear the pictures. The last test bypasses the scene
 * and gives its own lists to a Renderer.
 */
#include "engine/AssetFolder.h"
#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Window.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ProgressTimer.h"
#include "support/EngineFixture.h"
#include "support/Pixels.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace torvane {
namespace {

class DrawingTest : public EngineFixture {
protected:
    // The view is 2048 units wide, so one pixel stands for 8 units. Points to be checked must lie
    // well inside a shape, as its edges are too coarse here.
    DrawingTest() { director().setFrameSize({256, 144}); }

    // Stretches the shared white picture to 200 units a side and tints it, so it reaches 100 units
    // from its centre each way. The centre is in the parent's coordinates, which start at the
    // parent's lower left corner. Squares made this way share a texture and can therefore share a
    // batch.
    static Sprite* square(Node* parent, Vec2 centre, Color color, int z = 0) {
        Sprite* sprite = parent->addChild(Sprite::create(pictures::white()), z);
        sprite->setContentSize({200, 200});
        sprite->setPosition(centre);
        sprite->setColor(color);
        return sprite;
    }

    /// Checks the colour drawn at each world point.
    static void expectPixels(std::initializer_list<std::pair<Vec2, Color>> expected) {
        // One screenshot serves all the points. The tolerance of 2 allows for rounding in
        // blending, and alpha is not compared.
        const Image image = screenshot();
        for (const auto& [point, color] : expected) {
            const Color pixel = colorAt(image, point);
            EXPECT_NEAR(pixel.r, color.r, 2) << point;
            EXPECT_NEAR(pixel.g, color.g, 2) << point;
            EXPECT_NEAR(pixel.b, color.b, 2) << point;
        }
    }
};

TEST_F(DrawingTest, OrderBlendingAndCascades) {
    Sprite* parent = square(scene(), {200, 200}, colors::red);
    // The parent's corner is at (100, 100), so this centre lands on (300, 200) and the square
    // spans x 200 to 400. At z -1 it goes behind its parent: the overlap at x 250 stays red, and
    // blue shows at 350.
    square(parent, {200, 100}, colors::blue, -1);
    // The global order comes before the local one: this square stays on top of the red one added
    // later with z 50.
    square(scene(), {600, 200}, colors::green)->setGlobalZOrder(1);
    square(scene(), {600, 200}, colors::red, 50);
    square(scene(), {1000, 200}, colors::red);
    // Adding blue to the red below gives (255, 0, 255); plain blending would leave blue.
    square(scene(), {1000, 200}, colors::blue)->setBlend(Blend::additive);

    Node* faded = scene()->addChild(Node::create());
    faded->setOpacity(128);
    faded->setColor(colors::red);
    // Only the opacity is passed down. The child is drawn as white at 128 over black, which is
    // grey, and the red of its parent must not reach it. The negative scale below also checks that
    // a mirrored sprite is not left out.
    faded->setCascadeOpacityEnabled(true);
    square(faded, {1400, 200}, colors::white)->setScaleX(-1);

    expectPixels({{{250, 200}, colors::red},
                  {{350, 200}, colors::blue},
                  {{600, 200}, colors::green},
                  {{1000, 200}, {255, 0, 255}},
                  {{1400, 200}, {128, 128, 128}},
                  {{200, 900}, colors::black}});
}

TEST_F(DrawingTest, ClipsFollowTransformsAndTheTimerFillsClockwise) {
    // The window spans 100 by 50 in the clip's own coordinates. Moved to (400, 400) and scaled by
    // (-2, 2) it lets through x 200 to 400 and y 400 to 500. The square below covers all three
    // points checked around it, so the two black ones are the work of the clip.
    Node* window = Node::create();
    window->setContentSize({100, 50});
    auto* clip = scene()->addChild(ClippingNode::create(window));
    clip->setPosition(400, 400);
    clip->setScale(-2, 2);
    square(clip, {0, 0}, colors::white);

    auto* timer = scene()->addChild(ProgressTimer::create(""));
    timer->setFrame(pictures::white());
    timer->setContentSize({400, 400});
    timer->setPosition(1200, 400);
    // 37.5 percent is 135 degrees, clockwise from the top. The points checked lie at about 45,
    // 108, 162 and 315 degrees from the centre, so the first two are filled and the others are
    // not.
    timer->setPercent(37.5f);

    expectPixels({{{300, 450}, colors::white},
                  {{300, 550}, colors::black},
                  {{500, 450}, colors::black},
                  {{1300, 500}, colors::white},
                  {{1350, 350}, colors::white},
                  {{1250, 250}, colors::black},
                  {{1100, 500}, colors::black}});
}

TEST_F(DrawingTest, UniformsBelongToTheirNodeAndDefaultToZero) {
    const auto look = [](std::optional<float> green) {
        auto shader =
            makeRef<Shader>("test", "uniform float u_green; void main() { gl_FragColor = vec4(1, u_green, 0, 1); }");
        if (green)
            shader->setUniform("u_green", *green);
        return shader;
    };
    // Both shaders have the same name and source, and the second sets no value. If the 1 of the
    // first carried over, the second square would come out yellow instead of red; the third checks
    // that a sprite without a shader is unaffected by either.
    square(scene(), {200, 200}, colors::white)->setShader(look(1));
    square(scene(), {600, 200}, colors::white)->setShader(look({}));
    square(scene(), {1000, 200}, colors::white);
    expectPixels({{{200, 200}, colors::yellow}, {{600, 200}, colors::red}, {{1000, 200}, colors::white}});
}

TEST_F(DrawingTest, BatchesMergeOnlyWhereTheOrderCannotShow) {
    const Texture texture{Image{1, 1, {255, 255, 255, 255}}};
    const SpriteFrame other{&texture, {0, 0, 1, 1}, {0, 0, 200, 200}, {200, 200}};
    // Fills a fresh list from the scene as it stands now, so each call shows the effect of the
    // last change.
    const auto batches = [] {
        DrawList list;
        list.reset(visibleSize());
        director().draw(list);
        return list.getBatches().size();
    };
    square(scene(), {200, 200}, colors::white);
    Sprite* middle = square(scene(), {600, 200}, colors::white);
    middle->setFrame(other);
    Sprite* last = square(scene(), {1000, 200}, colors::white);
    // The outer squares share a texture. The last may join the batch of the first, ahead of the
    // middle one, because it overlaps nothing drawn in between.
    EXPECT_EQ(batches(), 2);
    // Now it spans x 600 to 800 and overlaps the middle one, which ends at 700. Joining the first
    // batch would put it underneath, so it needs a batch of its own.
    last->setPositionX(700);
    EXPECT_EQ(batches(), 3);

    // Off screen, it is only asked for soon.
    middle->setPositionX(-400);
    DrawList list;
    list.reset(visibleSize());
    director().draw(list);
    // With the middle square gone from the drawing, the two others merge again. Its texture is
    // still reported, so that it can be loaded before it comes into view.
    EXPECT_EQ(list.getBatches().size(), 1);
    EXPECT_THAT(list.getPrefetched(), testing::ElementsAre(&texture));
}

TEST_F(DrawingTest, AnOpaqueShapeOverTheWholeScreenHidesWhatCameBefore) {
    square(scene(), {200, 200}, colors::red);
    Sprite* veil = square(scene(), {1024, 576}, colors::blue);
    square(scene(), {600, 200}, colors::green)->setContentSize({100, 100});
    // Counts vertices rather than batches, since the squares share a texture and would merge
    // whether or not one was dropped. Each square adds six.
    const auto corners = [] {
        DrawList list;
        list.reset(visibleSize());
        director().draw(list);
        std::size_t count = 0;
        for (const Batch& batch : list.getBatches())
            count += batch.vertices.size();
        return count;
    };
    veil->setContentSize({2048, 1152});
    EXPECT_EQ(corners(), 12); // two squares of two triangles
    expectPixels({{{200, 200}, colors::blue}, {{600, 200}, colors::green}});
    // Two near misses that must keep the red square: at 2000 wide the veil runs from 24 to 2024
    // and leaves a strip on each side, and at opacity 254 a little of what is below shows through.
    for (const auto& [size, opacity] : {std::pair{Size{2000, 1152}, 255}, std::pair{Size{2048, 1152}, 254}}) {
        veil->setContentSize(size);
        veil->setOpacity(static_cast<std::uint8_t>(opacity));
        EXPECT_EQ(corners(), 18) << size.width << " " << opacity;
    }
}

TEST(DrawList, DropsThePassingTilesThatOpaqueRectanglesDrawnAfterThemHideWholly) {
    const auto texture = [](bool passing) {
        auto made = std::make_unique<Texture>(Image{1, 1, {255, 255, 255, 255}});
        made->passing = passing;
        return made;
    };
    // Adds an upright rectangle as its four corners in order round the edge. Each shape has a
    // texture of its own, so the batches that are left tell which shapes were kept.
    const auto add = [](DrawList& list, const Texture& texture, Rect box, bool opaque) {
        const auto corner = [](float x, float y) { return Vertex{{x, y}, {}, {255, 255, 255, 255}}; };
        const std::array<Vertex, 4> corners{corner(box.x, box.y), corner(box.maxX(), box.y),
                                            corner(box.maxX(), box.maxY()), corner(box.x, box.maxY())};
        list.add(texture, nullptr, corners, opaque);
    };
    const auto underTwo = texture(true);  // hidden by two rectangles that meet
    const auto peeking = texture(true);   // a sliver shows
    const auto offScreen = texture(true); // the part on screen is hidden
    const auto underDiamond = texture(true);
    const auto underGlass = texture(true);
    const auto underHalves = texture(true); // two triangles on its corners that leave a wedge
    const auto picture = texture(false);    // not a tile
    const auto left = texture(false);
    const auto right = texture(false);
    const auto edge = texture(false);
    const auto diamond = texture(false);
    const auto glass = texture(false);
    const auto halves = texture(false);
    const auto front = texture(true);

    DrawList list;
    list.reset({1000, 500});
    // Spans x 100 to 300. The rectangles added later meet at 250 and cover it together, though
    // neither does so alone.
    add(list, *underTwo, {100, 100, 200, 100}, true);
    // Ends at x 600, while the rectangle over it ends at 599.5. Half a unit still shows, which is
    // enough to keep it.
    add(list, *peeking, {400, 100, 200, 100}, false);
    // Reaches x 1100, past the covering rectangle's end at 1050, but the view ends at 1000, so
    // nothing uncovered could be seen.
    add(list, *offScreen, {900, 300, 200, 100}, false);
    add(list, *underDiamond, {100, 300, 100, 100}, false);
    add(list, *underGlass, {300, 300, 100, 100}, false);
    add(list, *underHalves, {650, 300, 100, 100}, false);
    // Lies wholly under an opaque rectangle and is kept all the same, because its texture is not
    // marked as passing.
    add(list, *picture, {100, 100, 50, 50}, false);
    add(list, *left, {50, 50, 200, 200}, true);
    add(list, *right, {250, 50, 349.5f, 200}, true);
    add(list, *edge, {850, 250, 200, 200}, true);
    const auto point = [](float x, float y) { return Vertex{{x, y}, {}, {255, 255, 255, 255}}; };
    // This does cover the tile below it: the tile's corners are 50 + 50 = 100 from the centre,
    // just on the diamond's edges. The tile is kept because the shape is not an upright rectangle,
    // so cover is recognised for fewer shapes than really give it.
    const std::array<Vertex, 4> tilted{point(150, 250), point(250, 350), point(150, 450), point(50, 350)};
    list.add(*diamond, nullptr, tilted, true);
    add(list, *glass, {290, 290, 120, 120}, false);
    // The two triangles share the side at y 300 and between them touch all four corners of the
    // tile. The wedge from the upper corners down to (700, 350) stays open, so a test of the
    // corners or the bounding box alone would be wrong here.
    list.add(*halves, nullptr, std::array{point(650, 300), point(750, 300), point(750, 400)}, true);
    list.add(*halves, nullptr, std::array{point(650, 300), point(750, 300), point(650, 400)}, true);
    // Has the same box as the first tile but comes after the rectangles. What is drawn later hides
    // what is drawn earlier, not the other way round.
    add(list, *front, {100, 100, 200, 100}, false);
    // Called once the list is complete, since a shape is hidden by what is added after it.
    list.dropHidden();

    std::vector<const Texture*> kept;
    for (const Batch& batch : list.getBatches())
        kept.push_back(batch.texture);
    EXPECT_THAT(kept, testing::ElementsAre(peeking.get(), underDiamond.get(), underGlass.get(), underHalves.get(),
                                           picture.get(), left.get(), right.get(), edge.get(), diamond.get(),
                                           glass.get(), halves.get(), front.get()));
}

TEST_F(DrawingTest, AnOpaquePartIsDrawnWithoutBlendingAndLooksTheSame) {
    director().setFrameSize({512, 288});
    // Clear at the rim, half clear within it and opaque in the middle, in colours that show where each pixel is read.
    Image image{40, 40, {}};
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The distance to the nearest side: 0 and 1 are clear, 2 to 7 half clear, and from 8
            // on opaque. The opaque middle is therefore pixels 8 to 31 each way.
            const int rim = std::min({x, y, 39 - x, 39 - y});
            const auto alpha = static_cast<std::uint8_t>(rim < 2 ? 0 : rim < 8 ? 128 : 255);
            image.pixels.insert(image.pixels.end(),
                                {static_cast<std::uint8_t>(x * 6), 160, static_cast<std::uint8_t>(y * 6), alpha});
        }
    }
    const Texture texture{image};
    const SpriteFrame plain{&texture, {0, 0, 40, 40}, {0, 0, 800, 800}, {800, 800}};
    SpriteFrame marked = plain;
    // Covers pixels 9 to 30, one less on each side than the opaque area. Smoothing at the edge of
    // this part then mixes in opaque neighbours and no half clear ones.
    marked.opaque = {9, 9, 22, 22};

    square(scene(), {1024, 576}, colors::blue)->setContentSize({2048, 1152});
    Sprite* sprite = scene()->addChild(Sprite::create(plain));
    sprite->setPosition(1000, 560);
    // Turned, stretched and mirrored, so that an opaque part placed or read wrongly shows up as a
    // difference in colour.
    sprite->setRotation(30);
    sprite->setScale(1.2f, -0.9f);
    // Counts the batches drawn without blending. The blue background is one of them in both checks
    // below.
    const auto opaqueBatches = [] {
        DrawList list;
        list.reset(visibleSize());
        director().draw(list);
        return std::ranges::count_if(list.getBatches(), [](const Batch& batch) { return batch.opaque; });
    };

    const Image blended = screenshot();
    sprite->setFrame(marked);
    EXPECT_EQ(opaqueBatches(), 2); // with the background
    const Image split = screenshot();
    ASSERT_EQ(split.pixels.size(), blended.pixels.size());
    int worst = 0;
    for (std::size_t i = 0; i < split.pixels.size(); ++i)
        worst = std::max(worst, std::abs(split.pixels[i] - blended.pixels[i]));
    // The split changes how the sprite is put together, not what it looks like, so a difference of
    // 1 from rounding is all that is allowed.
    EXPECT_LE(worst, 1);

    // At 254 even the middle lets the background through and must be blended, which leaves the
    // background as the one opaque batch.
    sprite->setOpacity(254);
    EXPECT_EQ(opaqueBatches(), 1);
}

/// Soft blobs, in a layer of its own or straight on the screen.
class Haze : public Node {
public:
    // Keeps a pointer, not a copy, so the frame must outlive each drawing of the node.
    void init(const SpriteFrame& blob) { frame = &blob; }

    // Draws twelve overlapping dark blobs. The condition is the same before and after them, and
    // the resolution cannot change during the const call, so each layer begun is also ended.
    void draw(const Canvas& canvas) const override {
        if (resolution < 1)
            canvas.list->beginLayer(resolution);
        for (int i = 0; i < 12; ++i)
            canvas.tinted({0, 0, 0, 0.6f}).drawPicture(*frame, {200.0f + 90 * i, 300.0f + 40 * (i % 5), 700, 700});
        if (resolution < 1)
            canvas.list->endLayer();
    }

    const SpriteFrame* frame = nullptr;
    // At 1 the blobs go straight to the screen. The test lowers it between two screenshots, so
    // that the layer is the sole difference between them.
    float resolution = 1;
};

TEST_F(DrawingTest, ALayerAtHalfResolutionLooksTheSameAndKeepsItsPlaceInTheOrder) {
    director().setFrameSize({512, 288});
    // A round blob fading to clear at its rim, as smoke does.
    Image image{32, 32, {}};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Measured from the middle of the 32 pixels, at 15.5, and scaled so that 1 is the rim.
            // Beside the rim, at (0, 15), it is about 0.97 and alpha is 7; in the corners it is
            // about 1.37, and the clamp keeps alpha from going below zero.
            const float distance = std::hypot(x - 15.5f, y - 15.5f) / 16;
            const auto alpha = static_cast<std::uint8_t>(255 * std::clamp(1 - distance, 0.0f, 1.0f));
            image.pixels.insert(image.pixels.end(), {255, 255, 255, alpha});
        }
    }
    const Texture texture{image};
    const SpriteFrame blob{&texture, {0, 0, 32, 32}, {0, 0, 700, 700}, {700, 700}};

    square(scene(), {1024, 576}, colors::blue)->setContentSize({2048, 1152});
    Haze* haze = scene()->addChild(make<Haze>(blob));
    // Added after the haze, and so drawn over it. It would be darkened if the layer were put on
    // the screen last.
    square(scene(), {1200, 600}, colors::red)->setContentSize({100, 100});

    const Image direct = screenshot();
    haze->resolution = 0.5f;
    const Image layered = screenshot();
    ASSERT_EQ(layered.pixels.size(), direct.pixels.size());
    double total = 0;
    int worst = 0;
    for (std::size_t i = 0; i < layered.pixels.size(); ++i) {
        const int difference = std::abs(layered.pixels[i] - direct.pixels[i]);
        total += difference;
        worst = std::max(worst, difference);
    }
    // Enlarging a layer of half the size cannot give back every pixel exactly. The mean keeps the
    // whole picture close, while the limit on the worst pixel catches a local fault, such as a
    // seam, that the mean would hide.
    EXPECT_LT(total / static_cast<double>(layered.pixels.size()), 1.0);
    EXPECT_LE(worst, 24);
    EXPECT_EQ(colorAt(layered, {1200, 600}), colors::red);
    // Blue is 255 where nothing covers it. This makes sure that the haze was drawn at all, since
    // two pictures without it would also look alike.
    EXPECT_LT(colorAt(layered, {800, 650}).b, 100); // under the haze

    DrawList list;
    list.reset(visibleSize());
    director().draw(list);
    ASSERT_EQ(list.getLayers().size(), 1);
    EXPECT_FLOAT_EQ(list.getLayers()[0].resolution, 0.5f);
    std::vector<std::pair<std::size_t, std::size_t>> order; // where each batch is drawn, and what layer it shows
    for (const Batch& batch : list.getBatches())
        order.emplace_back(batch.layer, batch.shows);
    // Layer 0 is the screen, and as the second number it means that no layer is shown; layer 1 is
    // the first entry of getLayers. The order is background, blobs into the layer, the layer onto
    // the screen, then the red square, which may not join the background's batch although it has
    // the same texture.
    EXPECT_THAT(order, testing::ElementsAre(testing::Pair(0, 0), testing::Pair(1, 0), testing::Pair(0, 1),
                                            testing::Pair(0, 0)));
}

TEST_F(DrawingTest, AnEmptyLayerIsDroppedLayersDoNotNestAndOneStraightAfterAnotherGoesOnWithIt) {
    const Texture texture{Image{1, 1, {255, 255, 255, 255}}};
    const std::array<Vertex, 3> onScreen{{{{10, 10}, {}, {}}, {{100, 10}, {}, {}}, {{10, 100}, {}, {}}}};
    DrawList list;
    list.reset({2048, 1152});
    // Draws one triangle of three vertices in a layer, so a batch of six vertices means that two
    // such calls were merged.
    const auto inLayer = [&](float resolution) {
        list.beginLayer(resolution);
        list.add(texture, nullptr, onScreen);
        list.endLayer();
    };
    const auto shown = [&] {
        std::vector<std::pair<std::size_t, std::size_t>> order; // where each batch is drawn, and what layer it shows
        for (const Batch& batch : list.getBatches())
            order.emplace_back(batch.layer, batch.shows);
        return order;
    };
    list.add(texture, nullptr, onScreen);
    // A layer that nothing was added to leaves neither a layer nor a batch behind, so the
    // numbering below still starts at 1.
    list.beginLayer(0.5f);
    list.endLayer();
    EXPECT_TRUE(list.getLayers().empty());

    list.beginLayer(0.5f);
    // The inner begin and end are ignored. The resolution stays 0.5, and the inner end must not
    // close the outer layer: the shape added next still belongs to it.
    inLayer(0.25f);
    list.add(texture, nullptr, onScreen);
    list.endLayer();
    list.add(texture, nullptr, onScreen);
    ASSERT_EQ(list.getLayers().size(), 1);
    EXPECT_FLOAT_EQ(list.getLayers()[0].resolution, 0.5f);
    EXPECT_EQ(list.getBatches()[1].vertices.size(), 6); // both shapes of the layer, in one batch

    // The two at 0.5 follow each other directly and share layer 2, while the change to 0.25 starts
    // layer 3. The first of them cannot go on with layer 1, because a shape was drawn on the
    // screen after that one.
    for (const float resolution : {0.5f, 0.5f, 0.25f})
        inLayer(resolution);
    using testing::Pair;
    EXPECT_THAT(shown(), testing::ElementsAre(Pair(0, 0), Pair(1, 0), Pair(0, 1), Pair(0, 0), Pair(2, 0), Pair(0, 2),
                                              Pair(3, 0), Pair(0, 3)));
    // Both triangles of the continued layer are in one batch.
    EXPECT_EQ(list.getBatches()[4].vertices.size(), 6);
}

TEST_F(DrawingTest, LevelsArePremultipliedAndHalvedDownToOnePixelWhetherReadAheadOrNot) {
    Image image{4, 2, {}};
    for (int i = 0; i < 8; ++i)
        image.pixels.insert(image.pixels.end(), {200, 100, 0, static_cast<std::uint8_t>(i < 4 ? 255 : 51)});
    const std::string file = (temporaryFolder / "levels.png").string();
    ASSERT_TRUE(image.save(file));
    Texture inMemory{image};
    Texture onDisk{file};
    for (Texture* texture : {&inMemory, &onDisk})
        texture->mipmapped = true;
    // A picture that is already in memory has no file to read ahead, and the empty future says so.
    // Calling get on it would be an error.
    EXPECT_FALSE(inMemory.readLevelsAhead().valid());
    // The same levels must come from memory, from the file, and from the file read in the
    // background.
    for (const std::vector<Image>& levels :
         {inMemory.loadLevels(), onDisk.loadLevels(), onDisk.readLevelsAhead().get()}) {
        // 4 x 2, then 2 x 1, then 1 x 1.
        ASSERT_EQ(levels.size(), 3);
        EXPECT_EQ(levels[1].width, 2);
        EXPECT_EQ(levels[2].width * levels[2].height, 1);
        EXPECT_EQ(levels[0].pixels[0], 200);
        // Byte 16 is the red of the fifth pixel, the first of the faint lower row: 200 * 51 / 255
        // = 40. Colour is multiplied by alpha before halving, so faint pixels weigh less in the
        // smaller levels.
        EXPECT_EQ(levels[0].pixels[16], 40); // 200 of 51
        EXPECT_EQ(levels[1].pixels[0], 120); // the mean of two 200s and two 40s
        // The mean alpha of the same four pixels: (255 + 255 + 51 + 51) / 4 = 153.
        EXPECT_EQ(levels[1].pixels[3], 153);
    }
    // A side of 3 does not halve evenly, so the full size is the one level made, even though more
    // were asked for.
    Texture odd{Image{3, 2, std::vector<std::uint8_t>(24, 255)}};
    odd.mipmapped = true;
    EXPECT_EQ(odd.loadLevels().size(), 1);
}

constexpr Color magenta{255, 0, 255};

/// A picture of 100 x 100 units, and its close-up at twice and four times the detail: one tile, and four tiles of 200
/// pixels. Each tile is a colour of its own, so that what is drawn shows which one it is.
class CloseUpTest : public DrawingTest {
protected:
    /// The finest level may hold only the left half of the picture.
    explicit CloseUpTest(int finestCover = 400) {
        // The root has to point at this folder before the sprite is created at the end, as the
        // sprite looks up both its picture and the close-up files by name.
        files::setRoot(temporaryFolder.string());
        pictures::clear(); // of the pictures of other tests' folders
        pictures::setContentScale(1);
        std::filesystem::create_directories(temporaryFolder / "closeup/spot");
        save("spot.png", 100, colors::white, 0);
        save("closeup/spot/2.png", 200, colors::green);
        const std::array<std::pair<const char*, Color>, 4> quarters{
            {{"tl", colors::red}, {"tr", colors::blue}, {"bl", colors::yellow}, {"br", magenta}}};
        std::string tiles;
        for (const auto& [corner, color] : quarters) {
            save(std::string("closeup/spot/4") + corner + ".png", 200, color);
            // The place of a tile comes from its name: r puts it 200 pixels to the right and b 200
            // pixels down, counted from the top left of the level.
            tiles += tile(std::string("4") + corner + ".png", corner[1] == 'r' ? 200 : 0, corner[0] == 'b' ? 200 : 0);
        }
        // The stream is a temporary that closes at the end of this statement, so the description
        // is complete on disk before the sprite is created. Sizes at the top are in units, those
        // of each level in its own pixels.
        std::ofstream(temporaryFolder / "closeup/spot/closeup.plist")
            << "<plist><dict><key>width</key><real>100</real><key>height</key><real>100</real><key>levels</key><array>"
            << level(2, tile("2.png", 0, 0), 200) << level(4, tiles, finestCover) << "</array></dict></plist>";
        scene()->setCloseUpsEnabled(true);
        spot = scene()->addChild(Sprite::create("spot.png"));
    }

    /// The files drawn from and those asked for soon, in a view of `pixelsPerUnit`.
    static std::pair<std::vector<std::string>, std::vector<std::string>> drawn(float pixelsPerUnit = 1) {
        // The view's pixels per unit go into the list before drawing, because they count towards
        // the choice of level just as the sprite's scale does.
        DrawList list;
        list.reset(visibleSize(), pixelsPerUnit);
        director().draw(list);
        const auto name = [](const Texture* texture) {
            return std::filesystem::path(texture->getPath()).stem().string();
        };
        std::pair<std::vector<std::string>, std::vector<std::string>> files;
        // One name for each batch, in drawing order. A picture drawn underneath its close-up would
        // therefore appear here as well.
        for (const Batch& batch : list.getBatches())
            files.first.push_back(name(batch.texture));
        std::ranges::transform(list.getPrefetched(), std::back_inserter(files.second), name);
        return files;
    }

    Sprite* spot = nullptr;

private:
    /// With a border, as the tiles have one of a pixel.
    void save(const std::string& name, int side, Color color, int border = 1) const {
        // The border enlarges the image on all sides: a tile of 200 is saved as 202 x 202, while
        // its entry in the description still says 200.
        Image image{side + 2 * border, side + 2 * border, {}};
        for (int i = 0; i < image.width * image.height; ++i)
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, 255});
        ASSERT_TRUE(image.save((temporaryFolder / name).string()));
    }

    static std::string tile(const std::string& file, int x, int y) {
        return fmt::format("<dict><key>file</key><string>{}</string>{}</dict>", file, fields(x, y, 200, 200));
    }

    // Units per pixel is the inverse of the detail, and the covered height is always the full 100
    // units: 400 pixels at detail 4. Only the covered width can be narrowed.
    static std::string level(float detail, const std::string& tiles, int coveredWidth) {
        return fmt::format(
            "<dict><key>detail</key><real>{}</real><key>unitsPerPixel</key><real>{}</real><key>covers</key>"
            "<array>{}</array><key>tiles</key><array>{}</array></dict>",
            detail, 1 / detail, "<dict>" + fields(0, 0, coveredWidth, static_cast<int>(100 * detail)) + "</dict>",
            tiles);
    }

    static std::string fields(int x, int y, int width, int height) {
        return fmt::format("<key>x</key><integer>{}</integer><key>y</key><integer>{}</integer><key>width</key>"
                           "<integer>{}</integer><key>height</key><integer>{}</integer>",
                           x, y, width, height);
    }
};

TEST_F(CloseUpTest, TheLevelFollowsTheZoom) {
    using testing::ElementsAre;
    using testing::UnorderedElementsAre;
    spot->setPosition(visibleSize().center());
    EXPECT_THAT(drawn().first, ElementsAre("spot"));
    // A little larger, as a level shows some pictures, is still drawn from the art set.
    spot->setScale(1.5f);
    EXPECT_THAT(drawn().first, ElementsAre("spot"));
    spot->setScale(1.8f);
    // Nothing is drawn besides the tile and nothing is asked for ahead: the close-up replaces the
    // picture instead of lying on top of it.
    EXPECT_THAT(drawn(), testing::Pair(ElementsAre("2"), testing::IsEmpty()));
    spot->setScale(3);
    // At this scale the picture is 300 units wide in the middle of the view, so all four quarters
    // are visible. Their order does not matter, as they do not overlap.
    EXPECT_THAT(drawn().first, UnorderedElementsAre("4tl", "4tr", "4bl", "4br"));
    // On a screen of the large art set, a little larger than a pixel to a pixel is near enough.
    spot->setScale(2.3f);
    EXPECT_THAT(drawn().first, ElementsAre("2"));
    // Past the most detail there is, and on a screen with fewer pixels than the art set, which needs no close-up.
    spot->setScale(-9, 9);
    EXPECT_THAT(drawn().first, UnorderedElementsAre("4tl", "4tr", "4bl", "4br"));
    spot->setScale(1.8f);
    // 1.8 at half a pixel per unit is 0.9 pixels for each pixel of the picture, which has detail
    // enough.
    EXPECT_THAT(drawn(0.5f).first, ElementsAre("spot"));
    // Only where they are asked for.
    scene()->setCloseUpsEnabled(false);
    spot->setScale(3);
    EXPECT_THAT(drawn().first, ElementsAre("spot"));
}

TEST_F(CloseUpTest, TheListNamesThePictureThatACloseUpStandsInFor) {
    spot->setPosition(visibleSize().center());
    // Lists the pictures that were replaced rather than drawn. At the sprite's own size nothing is
    // replaced and the list is empty.
    const auto stoodInFor = [] {
        DrawList list;
        list.reset(visibleSize());
        director().draw(list);
        std::vector<std::string> files;
        for (const Texture* texture : list.getStoodInFor())
            files.push_back(std::filesystem::path(texture->getPath()).filename().string());
        return files;
    };
    EXPECT_THAT(stoodInFor(), testing::IsEmpty());
    spot->setScale(3);
    EXPECT_THAT(stoodInFor(), testing::ElementsAre("spot.png"));
}

TEST_F(CloseUpTest, OnlyTheTilesOnScreenAreDrawnOrAskedFor) {
    // 800 units wide: the left half ends 50 short of the screen, and the lower half 200 below it.
    spot->setScale(8);
    spot->setPosition(-50, -200);
    // The upper right tile spans x -50 to 350 and y -200 to 200, so it alone reaches the screen.
    // The others are near it but are not even asked for ahead.
    EXPECT_THAT(drawn(), testing::Pair(testing::ElementsAre("4tr"), testing::IsEmpty()));
}

TEST_F(CloseUpTest, EachTileIsDrawnInItsPlace) {
    // One pixel to a unit, so the colours can be compared exactly.
    director().setFrameSize({2048, 1152});
    spot->setPosition(1000, 500);
    // The picture now spans x 850 to 1150 and y 350 to 650, with the tiles meeting at (1000, 500).
    // The last point checked is 50 units outside it.
    spot->setScale(3);
    const Image image = screenshot();
    EXPECT_EQ(colorAt(image, {900, 600}), colors::red);
    EXPECT_EQ(colorAt(image, {1100, 600}), colors::blue);
    EXPECT_EQ(colorAt(image, {900, 400}), colors::yellow);
    EXPECT_EQ(colorAt(image, {1100, 400}), magenta);
    EXPECT_EQ(colorAt(image, {1200, 500}), colors::black);
}

class HalfCloseUpTest : public CloseUpTest {
protected:
    // Level 4 is 400 pixels wide, so a cover of 200 is the left half. All four tiles stay listed;
    // it is the cover that rules out the right half.
    HalfCloseUpTest() : CloseUpTest(200) {}
};

TEST_F(HalfCloseUpTest, ALevelIsDrawnOnlyWhereItHoldsAllThatIsOnScreen) {
    spot->setScale(3);
    spot->setPosition(visibleSize().center());
    // The whole picture is on screen and level 4 vouches for half of it, so all of it is drawn
    // from level 2 instead of mixing the two.
    EXPECT_THAT(drawn().first, testing::ElementsAre("2"));
    // Only the left half is on screen.
    spot->setPositionX(visibleSize().width + 20);
    // The picture spans x 1918 to 2218 and its left half ends at 2068, past the edge of the view
    // at 2048. The part that level 4 lacks is out of sight, so the finer tiles may be used.
    EXPECT_THAT(drawn().first, testing::UnorderedElementsAre("4tl", "4bl"));
}

TEST_F(DrawingTest, ABrokenAtlasNamesItsFileAndKey) {
    const AssetFolder folder;
    Image{32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255)}.save(folder.path / "page.png");
    const std::string atlas = "<plist><dict><key>pages</key><array><dict><key>texture</key><string>page.png</string>"
                              "<key>frames</key><dict><key>a.png</key><dict>"
                              "<key>x</key><integer>14</integer><key>y</key><integer>4</integer>"
                              "<key>width</key><integer>10</integer><key>height</key><integer>20</integer>"
                              "<key>sourceWidth</key><real>10</real><key>sourceHeight</key><real>20</real>"
                              "<key>left</key><real>0</real><key>top</key><real>0</real>"
                              "<key>unitsPerPixel</key><real>1</real>"
                              "</dict></dict></dict></array></dict></plist>";
    // Writes the atlas with one piece of text replaced and returns the message that loading it
    // gives. The text must occur in the atlas, as replace throws for a position that was not
    // found, and the first match is the one changed. Clearing the pictures keeps an earlier load
    // from affecting the next.
    const auto errorWith = [&](std::string_view good, std::string_view bad) {
        std::string broken = atlas;
        folder.write("atlas.plist", broken.replace(broken.find(good), good.size(), bad));
        pictures::clear();
        return assetErrorOf([] { pictures::loadAtlas("atlas.plist"); });
    };
    EXPECT_EQ(errorWith("", ""), "");
    EXPECT_EQ(pictures::get("a.png").pixels, (Rect{14, 4, 10, 20}));

    const std::string frame = "atlas.plist: pages/0/frames/a.png/";
    // Both would still lie within the page, from x 4 to 14 and from y 4 to 2.
    EXPECT_EQ(errorWith("<integer>10</integer>", "<integer>-10</integer>"),
              frame + "width: a frame's size cannot be negative");
    EXPECT_EQ(errorWith("<integer>20</integer>", "<integer>-2</integer>"),
              frame + "height: a frame's size cannot be negative");
    // From x 30 a width of 10 reaches 40, and the page is 32 wide.
    EXPECT_EQ(errorWith("<integer>14</integer>", "<integer>30</integer>"),
              "atlas.plist: pages/0/frames/a.png: lies outside its page");
    // Only the start is compared, which names the atlas and the key at fault; the rest describes
    // the missing file.
    EXPECT_THAT(errorWith("page.png", "lost.png"), testing::StartsWith("atlas.plist: pages/0/texture: "));
    // The pictures loaded here belong to a folder that is removed when the test ends, so they must
    // not stay for later tests.
    pictures::clear();
}

TEST_F(DrawingTest, AMissingPictureIsEmptyAndCounted) {
    EXPECT_EQ(Sprite::create("no_such_picture.png")->getContentSize(), Size{});
    EXPECT_EQ(Sprite::create("")->getContentSize(), Size{});
    EXPECT_THAT(files::missingAssets(), testing::ElementsAre("no_such_picture.png"));
}

#ifdef __GLIBC__
TEST_F(DrawingTest, APictureLetGoOfIsGivenBackAtTheEndOfTheFrame) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator does not map large blocks on their own";
#endif
    // The driver takes a texture's storage from the allocator, which maps a block that large on its own.
    const auto mapped = [] { return mallinfo2().hblkhd; };
    const Size visible{256, 144};
    const Rect viewport{{}, visible};
    // 2048 x 2048 pixels of 4 bytes are 16 MiB. The test asks for 12 MiB of it back, which leaves
    // room for other blocks that come and go.
    const Texture large{Image{2048, 2048, std::vector<std::uint8_t>(std::size_t{2048} * 2048 * 4, 255)}};
    const Texture small{Image{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)}};
    const auto frameOf = [&](bool withLarge) {
        DrawList list;
        list.reset(visible);
        constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
        const std::array<Vertex, 3> corners{Vertex{{0, 0}, {0, 0}, white}, Vertex{{256, 0}, {1, 0}, white},
                                            Vertex{{256, 144}, {1, 1}, white}};
        if (withLarge) {
            list.beginLayer(0.5f);
            list.add(large, nullptr, corners);
            list.endLayer();
        }
        list.add(small, nullptr, corners);
        return list;
    };
    const auto textures = [] { return Renderer::textureNames(64); };

    // The driver frees a deleted texture only when it takes the batch of drawing that last showed it for new drawing,
    // and which batch it takes depends on how far its own threads have got. On a busy machine that batch can be left
    // untaken, however long we wait and however many frames follow: one try in ten or more. So each try starts on a
    // context of its own, and one must see the picture given back. A renderer that holds on to it, or that leaves it
    // to the next scene, gives it back in none.
    constexpr std::size_t picture = std::size_t{12} << 20; // most of the large one's storage
    std::size_t held = 0;
    std::size_t left = 0;
    // Both counts start at zero, so the first try always runs. The loop ends as soon as a try has
    // given back more than 12 MiB, or after eight tries.
    for (int attempt = 0; attempt < 8 && left + picture >= held; ++attempt) {
        // Declared before the renderer and so destroyed after it: the renderer can still delete
        // its textures in this context.
        const Window window(visible, Window::Mode::offscreen);
        Renderer renderer;
        // Drawn into a layer; then a new scene lets go of it, and draws no layer.
        renderer.render(frameOf(true), viewport, true);
        // Waits for the drawing to be done, so that the picture's storage is counted in the
        // reading that follows.
        renderer.finish();
        held = mapped();
        const std::vector<unsigned> drawn = textures();
        renderer.render(frameOf(false), viewport, true);
        // The picture alone is deleted: the small one, the layer's texture and the renderer's own stay.
        std::vector<unsigned> deleted;
        // Leaves the names that existed before the new scene and no longer do. set_difference
        // needs both lists in ascending order.
        std::ranges::set_difference(drawn, textures(), std::back_inserter(deleted));
        EXPECT_EQ(deleted.size(), 1u);
        // Gives the driver new drawing to do, during which it can take back the batch that last
        // used the picture.
        for (int frame = 0; frame < 2; ++frame)
            renderer.render(frameOf(false), viewport);
        renderer.finish();
        left = mapped();
    }
    EXPECT_LT(left + picture, held);
}
#endif

} // namespace
} // namespace torvane
