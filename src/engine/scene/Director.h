#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace torvane {

class ActionRunner;
class DrawList;
class Node;
class Scene;
class Scheduler;
class TouchDispatcher;

/// Runs the game one fixed tick at a time: owns the running scene, the clock and the view's measures.
class Director {
public:
    Director();
    ~Director();

    // --- The view

    /// The screen in pixels, set by the host before the application starts.
    void setFrameSize(Size pixels) { frameSize = pixels; }
    Size getFrameSize() const { return frameSize; }
    /// The design width always spans the screen; the visible height follows the screen's aspect.
    void setDesignResolution(Size size) { designResolution = size; }
    Size getDesignResolution() const { return designResolution; }
    Size getVisibleSize() const;
    void setTitle(std::string text) { title = std::move(text); }
    const std::string& getTitle() const { return title; }

    // --- Scenes

    /// The scene takes over once the asking code has returned; the last request of a frame wins. With a fade the old
    /// screen's last picture fades out over the new one.
    void replaceScene(Scene* scene, float crossFadeSeconds = 0);
    Scene* getRunningScene() const { return runningScene; }
    /// A node of the host's own, on stage above every scene; null removes it.
    void setOverlay(Node* node);
    Node* getOverlay() const { return overlay; }

    // --- Time

    void setFrameInterval(float seconds) { frameInterval = seconds; }
    float getFrameInterval() const { return frameInterval; }
    /// Multiplies the time that actions, updates and timers get, from the next frame on.
    void setTimeScale(float scale) { timeScale = scale; }
    float getTimeScale() const { return timeScale; }
    /// The scale that the running frame's dt was made with: divide by this one to get real time.
    float getFrameTimeScale() const { return frameTimeScale; }
    std::uint64_t getFrameCount() const { return frameCount; }

    /// While paused no action, update or timer runs; touches, events, posted functions and drawing go on.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// While the loop is stopped, as in the background, the host does not tick.
    void stopLoop() { looping = false; }
    void startLoop() { looping = true; }
    bool isLooping() const { return looping; }
    /// Asks the host to quit.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    /// Runs the function on the game thread later in this frame or in the next. The only call safe from any thread.
    void post(std::function<void()> function);

    // --- For hosts

    TouchDispatcher& touches() { return *touchDispatcher; }
    /// One frame: input, actions, updates, timers, posted functions.
    void tick();
    /// Collects the picture of the present state. Changes nothing, so it may be left out.
    void draw(DrawList& list) const;
    /// Frees the scenes and whatever is pending, and resets the clock.
    void shutDown();

    // --- For the engine's own use

    Scheduler& scheduler() { return *ownScheduler; }
    ActionRunner& actionRunner() { return *ownActionRunner; }

private:
    static void putOnStage(Node* root);
    static void takeOffStage(Node* root);
    void switchSceneIfAsked();
    void advance();

    std::unique_ptr<Scheduler> ownScheduler;
    std::unique_ptr<ActionRunner> ownActionRunner;
    std::unique_ptr<TouchDispatcher> touchDispatcher;

    Size frameSize{1280, 720};
    Size designResolution{2048, 1152};
    std::string title;

    Ref<Scene> runningScene;
    Ref<Scene> nextScene;
    Ref<Node> overlay;
    Ref<Scene> fadingScene;
    float fadeDuration = 0;
    float fadeLeft = 0;

    float frameInterval = 1.0f / 60;
    float timeScale = 1;
    float frameTimeScale = 1;
    std::uint64_t frameCount = 0;
    bool paused = false;
    bool looping = true;
    bool ended = false;
};

Director& director();

/// The screen in design units. Its origin is always (0, 0).
inline Size visibleSize() {
    return director().getVisibleSize();
}

} // namespace torvane
