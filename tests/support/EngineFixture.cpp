/*
 * Sets up a fresh engine for a test, drives it frame by frame and takes it down again. Time passes
 * when the director ticks: running for some seconds is turned into a number of frames, and each
 * touch is queued and then followed by one frame. The director is shared by the whole process, so
 * the constructor sets its sizes and scene anew, and the destructor shuts it down before counting
 * the nodes left.
 */
#include "support/EngineFixture.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Window.h"

#include <cstdlib>

namespace torvane {
namespace {

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "torvane-test-XXXXXX";
    // mkdtemp writes the unique name over the six X's in place, so the string must be one that can
    // be changed.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

int framesIn(float seconds) {
    // Rounded, because a quotient just below a whole number would lose a frame if it were cut off.
    return static_cast<int>(std::lround(seconds / director().getFrameInterval()));
}

void touch(TouchPhase phase, Vec2 place, int finger) {
    director().touches().push(phase, finger, place);
    director().tick();
}

} // namespace

EngineFixture::EngineFixture() : temporaryFolder(makeTemporaryFolder()) {
    seedRandom(1);
    files::setRoot(assetFolder().string());
    files::clearMissingAssets();
    director().setFrameSize({1280, 720});
    director().setDesignResolution({2048, 1152});
    // The count of nodes was taken when the members were initialised, so this scene has to be gone
    // by the time of the check.
    director().replaceScene(Scene::create());
    tick();
}

EngineFixture::~EngineFixture() {
    director().shutDown();
    audio::shutDown();
    EXPECT_EQ(Node::countAlive(), nodesBefore) << "nodes leaked";
    std::error_code ignored;
    // The error code keeps a failed removal from throwing, which in a destructor would end the
    // whole program.
    std::filesystem::remove_all(temporaryFolder, ignored);
}

void EngineFixture::tick(int frames) {
    for (int i = 0; i < frames; ++i)
        director().tick();
}

void EngineFixture::run(float seconds) {
    tick(framesIn(seconds));
}

bool EngineFixture::runUntil(const std::function<bool()>& condition, float limit) {
    for (int left = framesIn(limit); left > 0 && !condition(); --left)
        tick();
    // Asked once more because the last tick may have made it true; the condition can thus run
    // twice in a row and should change nothing.
    return condition();
}

void EngineFixture::touchDown(Vec2 place, int finger) {
    touch(TouchPhase::began, place, finger);
}

void EngineFixture::touchMove(Vec2 place, int finger) {
    touch(TouchPhase::moved, place, finger);
}

void EngineFixture::touchUp(Vec2 place, int finger) {
    touch(TouchPhase::ended, place, finger);
}

void EngineFixture::tap(Vec2 place, int finger) {
    touchDown(place, finger);
    touchUp(place, finger);
}

void EngineFixture::tap(const Node* node, int finger) {
    // A failure here leaves this function alone; the calling test carries on.
    ASSERT_NE(node, nullptr);
    tap(node->convertToWorldSpace(node->getContentSize().center()), finger);
}

Image EngineFixture::screenshot() {
    Window window(director().getFrameSize(), Window::Mode::offscreen);
    window.draw();
    return window.readPixels();
}

std::filesystem::path EngineFixture::assetFolder() {
    return TORVANE_ASSETS;
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance) {
    if (actual.distanceTo(expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

} // namespace torvane
