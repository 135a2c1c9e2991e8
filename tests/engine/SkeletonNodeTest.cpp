/*
 * Checks a skeleton node with one bone, one picture and one animation, all written as small asset
 * files. Positions and colours are read from the screen, and playback is followed through frames
 * or a direct update.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "PictureFixture.h"

namespace torvane {
namespace {

class Flagpole : public PictureFixture {
protected:
    Flagpole() {
        assets.write("pole.atlas", "flag.png\nsize: 400,100\nflag\n xy: 0,0\n size: 400,100\n");
        assets.write("pole.json", R"({
            "bones": [{"name": "top", "y": 100, "rotation": 90}],
            "slots": [{"name": "flag", "bone": "top", "attachment": "flag"}],
            "skins": {"default": {"flag": {"flag": {"width": 100, "height": 50}}}},
            "animations": {"wave": {"events": [{"time": 1, "name": "flap"}]}}})");
        pole = scene()->addChild(SkeletonNode::create("pole", 2));
        pole->setPosition(500, 300);
    }

    WeakRef<SkeletonNode> pole;
};

TEST_F(Flagpole, DrawsItsPicturesOnTheirBonesInItsTint) {
    EXPECT_TRUE(isNear(pole->boneToWorld("top"), {500, 500}));
    // Scaled by 2, the flag is 200 x 100 around 500,500. The bone's quarter turn stands it
    // upright, from 400 to 600 in y, with its red left half below.
    EXPECT_EQ(colorAt({500, 420}), colors::red);
    EXPECT_EQ(colorAt({500, 580}), colors::blue);
    EXPECT_EQ(colorAt({570, 580}), colors::black);
    pole->setColor(colors::red);
    EXPECT_EQ(colorAt({500, 580}), colors::black);
}

TEST_F(Flagpole, RealTimeIgnoresSlowMotionAlsoAfterBeingAddedAgain) {
    const Ref<SkeletonNode> kept = pole.get();
    pole->play(0, "wave");
    pole->removeFromParent();
    scene()->addChild(kept);
    director().setTimeScale(0.1f);
    run(1);
    EXPECT_NEAR(pole->getPlayback(0)->getTime(), 0.1f, 0.01f);
    pole->setRealTime(true);
    pole->setTimeScale(0.5f);
    run(1);
    // The first second added 0.1; this one ignores the director's scale but not the node's own,
    // adding 0.5.
    EXPECT_NEAR(pole->getPlayback(0)->getTime(), 0.6f, 0.01f);
}

TEST_F(Flagpole, AListenerMayRemoveTheNode) {
    tick();
    bool completed = false;
    pole->play(0, "wave");
    pole->setEventListener([this](const std::string&) { pole->removeFromParent(); });
    pole->setCompleteListener([&](int) { completed = true; });
    // The event lies at the animation's end, so one update brings both callbacks, and completion
    // must still be reported after the removal.
    pole->update(1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(pole);
}

} // namespace
} // namespace torvane
