/*
 * Moves the game on by one fixed step per `tick`, and puts scenes on and off stage. A request for
 * a scene is only noted, then taken up at set points of the tick, so that no scene is replaced in
 * the middle of its own actions or updates. `draw` reads the state that the ticks leave, and
 * paints the running scene, then the fading one, then the overlay.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/audio/Audio.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace torvane {

// Never destroyed, as nodes in static storage sign off with it.
Director& director() {
    static Director* instance = new Director;
    return *instance;
}

Director::Director()
    : ownScheduler(std::make_unique<Scheduler>()), ownActionRunner(std::make_unique<ActionRunner>()),
      touchDispatcher(std::make_unique<TouchDispatcher>()) {}

Director::~Director() = default;

Size Director::getVisibleSize() const {
    // Rounded up, so that the height does not fall short of the screen: 1366x768 pixels with a
    // design width of 2048 make 1151.4, hence 1152.
    return {designResolution.width, std::ceil(designResolution.width * frameSize.height / frameSize.width)};
}

void Director::replaceScene(Scene* scene, float crossFadeSeconds) {
    nextScene = scene;
    fadeDuration = crossFadeSeconds;
}

void Director::setOverlay(Node* node) {
    const CallbackScope scope;
    takeOffStage(std::exchange(overlay, node));
    putOnStage(node);
}

void Director::post(std::function<void()> function) {
    ownScheduler->post(std::move(function));
}

void Director::tick() {
    dispatch(events::frameStarted);
    switchSceneIfAsked();
    touchDispatcher->deliver();
    switchSceneIfAsked();
    // Held from here on, so that a scale set by an action or update leaves this frame's dt and
    // `getFrameTimeScale` in agreement.
    frameTimeScale = timeScale;
    if (!paused)
        advance();
    audio::update(frameInterval);
    ownScheduler->runPosted();
    switchSceneIfAsked();
    // The fade counts unscaled time, and goes on while paused.
    if (fadingScene && (fadeLeft -= frameInterval) <= 0)
        fadingScene = nullptr;
    dispatch(events::frameDrawn);
    drainAutoreleasePool();
    ++frameCount;
    dispatch(events::frameEnded);
}

void Director::advance() {
    const float dt = frameInterval * frameTimeScale;
    ownActionRunner->step(dt);
    ownScheduler->runUpdates(dt);
    ownScheduler->runTimers(dt);
}

void Director::draw(DrawList& list) const {
    if (runningScene)
        paint(*runningScene, list);
    if (fadingScene && fadeDuration > 0)
        paint(*fadingScene, list, fadeLeft / fadeDuration);
    if (overlay)
        paint(*overlay, list);
}

void Director::shutDown() {
    setOverlay(nullptr);
    takeOffStage(runningScene);
    runningScene = nextScene = fadingScene = nullptr;
    drainAutoreleasePool();
    touchDispatcher->clear();
    // Comes after the scenes are let go, so that what their callbacks posted is dropped too.
    ownScheduler->discardPending();
    timeScale = frameTimeScale = 1;
    frameCount = 0;
    paused = ended = false;
    looping = true;
}

void Director::switchSceneIfAsked() {
    if (!nextScene)
        return;
    // Taken out first: a scene asked for by the callbacks below stays in `nextScene` for the next
    // switch.
    const Ref<Scene> incoming = std::exchange(nextScene, nullptr);
    takeOffStage(runningScene);
    fadeLeft = fadeDuration;
    fadingScene = fadeDuration > 0 ? runningScene : nullptr;
    runningScene = nullptr;
    runningScene = incoming;
    putOnStage(incoming);
}

void Director::putOnStage(Node* root) {
    if (!root)
        return;
    const CallbackScope scope;
    root->enter();
    root->finishEntering();
}

void Director::takeOffStage(Node* root) {
    if (!root)
        return;
    const CallbackScope scope;
    root->startExiting();
    root->exit();
    root->cleanup();
}

} // namespace torvane
