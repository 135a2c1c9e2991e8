/*
 * Parses a small skeleton and its atlas from literals, then checks the parsed data, the bone
 * transforms and the playback of animations on tracks. The later tests use a fixture that is
 * itself the animator of one skeleton: they step time by hand and read back a log of events and
 * completions. Animated angles add to the setup pose, so the arm, set up at 90, stands at 70 under
 * idle and ends at 130 under shoot.
 */
#include "engine/skeleton/Skeleton.h"
#include "AssetFolder.h"
#include "engine/files/Json.h"
#include "engine/skeleton/Animator.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

constexpr std::string_view henAtlas = R"(
hen.png
size: 100,50
gun
  xy: 10, 20
  size: 20, 10
  orig: 40, 10
  offset: 20, 0
cracked
  xy: 50, 0
  size: 20, 10
)";

// The tests count on these lengths: shoot and blink last 1 second, idle 2 through its last
// translate key, and still has no keys at all. The fault tests edit the first match of a pattern,
// so reordering entries can change which key they hit.
constexpr std::string_view henJson = R"({
"bones": [{"name": "root"},
          {"name": "arm", "parent": "root", "x": 10, "rotation": 90},
          {"name": "muzzle", "parent": "arm", "x": 30}],
"slots": [{"name": "gun", "bone": "arm", "attachment": "gun"}],
"skins": {"default": {"gun": {"gun": {"x": 5, "width": 80, "height": 20}}},
          "broken": {"gun": {"gun": {"path": "cracked", "width": 8, "height": 2}}},
          "plain": {}},
"animations": {
  "idle": {"bones": {"root": {"translate": [{"time": 0, "y": 10}, {"time": 2, "y": 10}]},
                     "arm": {"rotate": [{"time": 0, "angle": -20}]}}},
  "shoot": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 40}]}},
            "events": [{"time": 0, "name": "cock"}, {"time": 0.5, "name": "pew"}]},
  "blink": {"bones": {"root": {"scale": [{"time": 0, "curve": [0.5, 0, 1, 0.5]}, {"time": 1, "x": 2}],
                               "rotate": [{"time": 0, "curve": "stepped"}, {"time": 1, "angle": 9}]}},
            "slots": {"gun": {"attachment": [{"time": 0.5, "name": null}],
                              "color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ff000000"}]}}},
  "still": {}}})";

SkeletonData parseHen(std::string_view json = henJson, std::string_view atlas = henAtlas, float scale = 1) {
    return SkeletonData::parse(parseJson(json, "hen.json"), SkeletonAtlas::parse(atlas, "hen.atlas"), scale);
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    // A pattern that is not in the text makes find give npos, and replace then throws
    // std::out_of_range instead of handing back an unchanged file.
    return std::string(text).replace(text.find(from), from.size(), to);
}

/// Writes what its listeners hear into `heard`: events by name, completions as their track.
class Hen : public testing::Test, public Animator {
protected:
    Hen() {
        setEventListener([this](const std::string& event) { heard += event + " "; });
        setCompleteListener([this](int track) { heard += std::to_string(track) + " "; });
    }

    Skeleton& getSkeleton() const override { return skeleton; }
    std::string hear(float seconds) {
        advance(seconds);
        return std::exchange(heard, {});
    }

    // It must stand before root and arm, which are initialised from it in declaration order;
    // mutable lets the const getSkeleton hand it out for changes.
    mutable Skeleton skeleton{std::make_shared<const SkeletonData>(parseHen())};
    Bone& root = *skeleton.findBone("root");
    Bone& arm = *skeleton.findBone("arm");
    std::string heard;
};

TEST(Skeleton, TheLoadScaleReachesBonesAndTrimmedPictures) {
    Skeleton skeleton(std::make_shared<const SkeletonData>(parseHen(henJson, henAtlas, 2)));
    const Bone& muzzle = *skeleton.findBone("muzzle");
    EXPECT_LT(muzzle.getWorldPosition().distanceTo({20, 60}), 1e-3f);
    EXPECT_NEAR(muzzle.getWorldRotation(), 90, 1e-3f);
    muzzle.getParent()->setRotation(180);
    EXPECT_LT(muzzle.getWorldPosition().distanceTo({-40, 0}), 1e-3f);
    EXPECT_EQ(skeleton.findBone("tail"), nullptr);

    const SkeletonData::Attachment& gun = *skeleton.getAttachment(0);
    // At scale 2 the whole picture is 160 wide around x 10, so it starts at -70 and each of its 40
    // pixels takes 4 units. The stored half begins 20 pixels in, at -70 + 80 = 10, and ends at 90.
    // Corner 0, at the bottom, takes the larger v: 30 of 50.
    EXPECT_EQ(gun.corners[0], Vec2(10, -20));
    EXPECT_EQ(gun.corners[2], Vec2(90, 20));
    EXPECT_EQ(gun.textureCoordinates[0], Vec2(0.1f, 0.6f));
    EXPECT_EQ(gun.textureCoordinates[2], Vec2(0.3f, 0.4f));
}

TEST(Skeleton, BrokenFilesAreErrorsThatNameThem) {
    const std::pair<const char*, const char*> jsonFaults[] = {{R"("parent": "root")", R"("parent": "arm")"},
                                                              {R"("bone": "arm")", R"("bone": "leg")"},
                                                              {R"("name": "muzzle")", R"("name": "root")"},
                                                              {R"("path": "cracked")", R"("path": "gone")"},
                                                              {R"("time": 2)", R"("time": -2)"},
                                                              {R"("time": 0, "y")", R"("time": 3, "y")"},
                                                              {"0.5, 0, 1, 0.5", "0.5"},
                                                              {"ff000000", "red"},
                                                              {R"([{"time": 0, "angle": -20}])", "[]"},
                                                              {"translate", "shear"}};
    for (const auto& [from, to] : jsonFaults)
        EXPECT_TRUE(assetErrorOf([&] { parseHen(replaced(henJson, from, to)); }).starts_with("hen.json: ")) << to;

    // A region may touch the page's edge but not cross it. Cracked is 20 by 10, so x 81 ends at
    // 101 of 100, while 80, 40 ends exactly at the corner. The last two rows instead shrink the
    // page to just below the 70 and 30 that the regions reach.
    const std::pair<const char*, const char*> atlasFaults[] = {{"hen.png", ""},
                                                               {"100,50", "0,50"},
                                                               {"xy: 10, 20", "xy: 10"},
                                                               {"xy: 50, 0", "rotate: true"},
                                                               {"xy: 50, 0", "xy: 81, 0"},
                                                               {"xy: 50, 0", "xy: 50, -1"},
                                                               {"100,50", "69,50"},
                                                               {"100,50", "100,29"}};
    for (const auto& [from, to] : atlasFaults)
        EXPECT_TRUE(assetErrorOf([&] { parseHen(henJson, replaced(henAtlas, from, to)); }).starts_with("hen.atlas: "))
            << to;
    EXPECT_EQ(assetErrorOf([] { parseHen(henJson, replaced(henAtlas, "xy: 50, 0", "xy: 81, 0")); }),
              "hen.atlas: cracked: lies outside its page");
    EXPECT_EQ(assetErrorOf([] { parseHen(henJson, replaced(henAtlas, "xy: 50, 0", "xy: 80, 40")); }), "");
}

TEST(Skeleton, DataIsSharedByFileAndScale) {
    const AssetFolder folder;
    folder.write("hen.json", henJson);
    folder.write("hen.atlas", henAtlas);
    EXPECT_EQ(SkeletonData::load("hen", 2), SkeletonData::load("hen", 2));
    EXPECT_NE(SkeletonData::load("hen", 2), SkeletonData::load("hen", 1));
    EXPECT_EQ(assetErrorOf([] { SkeletonData::load("hen")->getAnimation("fly"); }),
              "hen.json: there is no animation \"fly\"");
    EXPECT_THROW(SkeletonData::load("goose"), AssetError);
}

TEST_F(Hen, ASkinFallsBackOnTheDefaultOne) {
    const auto* whole = skeleton.getAttachment(0);
    skeleton.setSkin("broken");
    EXPECT_NE(skeleton.getAttachment(0), whole);
    skeleton.setSkin("plain");
    EXPECT_EQ(skeleton.getAttachment(0), whole);
}

TEST_F(Hen, KeysFollowTheirCurves) {
    play(0, "blink");
    advance(0.25f);
    EXPECT_NE(skeleton.getAttachment(0), nullptr);
    advance(0.4375f); // The middle of the Bezier: x 0.6875, y 0.3125.
    EXPECT_NEAR(root.getScale().x, 1.3125f, 1e-3f);
    // A stepped curve holds the first angle until the next key's time. The alpha runs straight
    // from 1 to 0, so at 0.6875 it is 0.3125.
    EXPECT_EQ(root.getRotation(), 0);
    EXPECT_EQ(skeleton.getSlot(0).color.a, 0.3125f);
    EXPECT_EQ(skeleton.getAttachment(0), nullptr);
}

TEST_F(Hen, HigherTracksOverrideOnlyWhatTheyKey) {
    root.setRotation(33);
    play(0, "idle", PlayMode::loop);
    // Each pass skips past the present count and leaves empty tracks in between. Every shoot holds
    // its last angle once it is over, so clearing the top one still leaves 130 from the next
    // below.
    for (int i = 0; i < 3; ++i)
        play(getTrackCount() + 4, "shoot");
    advance(7);
    EXPECT_EQ(arm.getRotation(), 130);
    EXPECT_EQ(root.getPosition().y, 10);
    EXPECT_EQ(root.getRotation(), 33);

    clearTrack(getTrackCount() - 1);
    advance(1);
    EXPECT_EQ(arm.getRotation(), 130);
}

TEST_F(Hen, EventsFireOnceAndBeforeTheirCompletion) {
    play(2, "shoot", PlayMode::loop);
    EXPECT_EQ(hear(0), "");
    EXPECT_EQ(hear(0.75f), "cock pew ");
    // From 0.75 to 3.25 the loop ends at 1, 2 and 3; each time the completion comes before the
    // cock that opens the next cycle.
    EXPECT_EQ(hear(2.5f), "2 cock pew 2 cock pew 2 cock ");

    play(2, "shoot").setTime(0.25f).setTimeScale(2);
    EXPECT_EQ(hear(0.5f), "pew 2 ");
    EXPECT_EQ(hear(5), "");

    play(2, "still", PlayMode::loop);
    // An animation without length completes once, even when looped.
    EXPECT_EQ(hear(5), "2 ");
}

TEST_F(Hen, PlayingDropsTheQueueAndSilencesWhatItReplaces) {
    play(0, "shoot");
    queue(0, "blink");
    hear(0.25f);
    setMix("shoot", "idle", 1);
    // Pew would come at 0.5, within the 1 second mix, but the replaced shoot is no longer heard.
    // Idle then ends at 2 and stays, since the queued blink was dropped.
    play(0, "idle");
    EXPECT_EQ(hear(1.5f), "");
    EXPECT_EQ(hear(9), "0 ");
    EXPECT_TRUE(isPlaying(0, "idle"));
}

TEST_F(Hen, AQueuedEntryFollowsThePresentCycleLessItsMix) {
    setMix("shoot", "idle", 0.75f);
    play(0, "shoot", PlayMode::loop);
    hear(1.125f);
    queue(0, "idle", PlayMode::loop);
    EXPECT_EQ(hear(0.5f), "pew ");
    // The present cycle ends at 2, so with a mix of 0.75 idle starts at 1.25 and at 1.625 is 0.375
    // in, half way through the mix. Shoot, at 0.625, stands at 90 + 25 = 115 against idle's 70.
    // Unlike an entry replaced by play, shoot still reports its end at 2.
    EXPECT_EQ(getPlayback(0)->getTime(), 0.375f);
    EXPECT_FLOAT_EQ(root.getPosition().y, 5);
    EXPECT_FLOAT_EQ(arm.getRotation(), (115 + 70) / 2.0f);
    EXPECT_EQ(hear(1), "0 ");
    EXPECT_EQ(arm.getRotation(), 70);
}

TEST_F(Hen, AQueueDelayIsThePeriodOfARepeat) {
    play(0, "shoot").setDelay(0.3f);
    // The delay counts from one start to the next, so the last pew comes at 0.3 + 10 * 1.51 + 0.5
    // = 15.9 seconds. A period is 90.6 ticks; if each start were rounded up to a whole tick, ten
    // of them would drift by 4 ticks and miss the tolerance of 1.
    for (int i = 0; i < 10; ++i)
        queue(0, "shoot", PlayMode::once, 1.51f);
    queue(1, "blink", PlayMode::once, 2);
    int tick = 0;
    std::vector<int> shots;
    setEventListener([&](const std::string& event) {
        if (event == "pew")
            shots.push_back(tick);
    });
    for (tick = 1; tick <= 1200; ++tick) {
        advance(1 / 60.0f);
        // Tick 120 is left out because the added float steps may land on either side of 2 seconds.
        if (tick == 119 || tick == 121) {
            EXPECT_EQ(getPlayback(1)->getTime() > 0, tick > 120);
        }
    }
    ASSERT_EQ(shots.size(), 11u);
    EXPECT_NEAR(shots.front(), 0.8 * 60, 1);
    EXPECT_NEAR(shots.back(), 15.9 * 60, 1);
}

TEST_F(Hen, AFadeOutUncoversTheTrackBelowAndIsNeverHeard) {
    play(0, "idle");
    play(1, "shoot");
    hear(3);
    queueFadeOut(1, 0.5f);
    EXPECT_FALSE(isPlaying(1, "shoot"));
    EXPECT_EQ(hear(0.25f), "");
    // Shoot is long over and holds 130, so the fade starts at once; half way it gives the mean of
    // 130 and the 70 of the track below.
    EXPECT_FLOAT_EQ(arm.getRotation(), 100);
    EXPECT_EQ(hear(0.25f), "");
    EXPECT_EQ(getPlayback(1), nullptr);
    EXPECT_EQ(arm.getRotation(), 70);

    fadeOutTrack(0, 0);
    advance(0);
    EXPECT_EQ(arm.getRotation(), 90);
}

TEST_F(Hen, AListenerMayReplaceItselfAndChangeTracks) {
    // The closure reads its own string after it has been replaced, the tracks cleared and a far
    // higher one added, so a running listener has to stay alive, and the walk over the tracks has
    // to bear changes to them.
    setCompleteListener([this, next = std::string(40, '-')](int) {
        setCompleteListener([this](int track) { heard += "then " + std::to_string(track); });
        clearTracks();
        play(500, "blink");
        advance(0);
        heard += next.substr(39);
    });
    play(0, "shoot");
    EXPECT_EQ(hear(1), "cock pew -");
    EXPECT_EQ(hear(1), "then 500");
}

} // namespace
} // namespace torvane
