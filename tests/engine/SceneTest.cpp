/*
 * Checks the order in which a frame, a scene change and a touch reach their callbacks, and how
 * long nodes live while that happens. Most tests let callbacks append words to a shared diary and
 * compare the whole of it, so an extra, missing or misplaced call fails alike. Frames advance only
 * when a test ticks, runs or sends touches, which makes frame counts and distances exact at 60
 * frames a second. The last test checks coordinate conversion alone.
 */
#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace torvane {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

constexpr Event<int> ping{"ping"};

/// Writes down what happens to it.
class Witness : public Scene {
public:
    // Has to run before anything is written, since even the destructor writes through the diary
    // pointer, which is null until then. Scheduling the update here also makes the order of
    // creation the order of updates.
    void init(Diary* target, std::string_view who) {
        diary = target;
        setName(who);
        scheduleUpdate();
    }
    ~Witness() override { write("freed"); }

    void onEnter() override { write("enter"); }
    void onEnterFinished() override { write("entered"); }
    void onExitStarted() override { write("exiting"); }
    void onExit() override { write("exit"); }
    void update(float) override {
        if (onUpdate)
            onUpdate();
    }
    void write(const std::string& what) { diary->push_back(getName() + " " + what); }

    std::function<void()> onUpdate;

private:
    Diary* diary = nullptr;
};

class SceneTest : public EngineFixture {
protected:
    // Frees the scenes while the diary still exists. Members are destroyed before the base class,
    // so a witness that lived until the fixture's own teardown would write "freed" into a dead
    // vector.
    ~SceneTest() override { director().shutDown(); }

    Diary diary;
};

TEST_F(SceneTest, AReplacementFreesTheOldSceneBeforeTheNewEnters) {
    director().replaceScene(make<Witness>(&diary, "old"));
    tick();
    diary.clear();
    // The change waits until the action is over, which is why "asked" comes first. Of two requests
    // in one frame the later wins, and the plain scene in between never enters.
    scene()->runAction(call([this] {
        director().replaceScene(Scene::create());
        director().replaceScene(make<Witness>(&diary, "new"));
        diary.push_back("asked");
    }));
    tick();
    EXPECT_THAT(diary, ElementsAre("asked", "old exiting", "old exit", "old freed", "new enter", "new entered"));
}

TEST_F(SceneTest, AFrameRunsActionsUpdatesTimersThenPostedFunctions) {
    // Created first but added second, so the expected updates show that they follow creation and
    // not the order of the children.
    auto* first = make<Witness>(&diary, "first");
    auto* second = scene()->addChild(make<Witness>(&diary, "second"));
    scene()->addChild(first);
    diary.clear();
    // The join makes sure the function is queued before the frame starts; it still runs last.
    std::thread([this] { director().post([this] { diary.push_back("posted"); }); }).join();
    second->timers().scheduleOnce(
        "key", [=] { second->write("timer"); }, 0);
    for (Witness* witness : {first, second})
        witness->onUpdate = [=] { witness->write("update"); };
    second->runAction(call([=] { second->write("action"); }));
    tick();
    EXPECT_THAT(diary, ElementsAre("second action", "first update", "second update", "second timer", "posted"));
}

TEST_F(SceneTest, AnyCallbackMayRemoveItsOwnNode) {
    using Install = std::function<void(Witness&, std::function<void()>)>;
    // The five ways are an action, the update, a timer, an event listener and a touch listener.
    // The interval of 0.001 s fits about 16 times into one frame, so the action and the timer
    // would fire again within that frame if removal did not stop them.
    const Install ways[] = {
        [](Witness& node, auto callback) { node.runAction(forever(sequence(call(callback), delay(0.001f)))); },
        [](Witness& node, auto callback) { node.onUpdate = callback; },
        [](Witness& node, auto callback) { node.timers().schedule("key", callback, 0.001f); },
        [](Witness& node, auto callback) { node.listen(events::frameDrawn, callback); },
        [](Witness& node, auto callback) { node.listenToTouches({.ended = [=](const Touch&) { callback(); }}); },
    };
    for (const Install& install : ways) {
        auto* node = scene()->addChild(make<Witness>(&diary, "node"));
        tick();
        diary.clear();
        // Forty characters are too many for the usual in-place string storage, so the text lives
        // on the heap and is lost if the closure is destroyed while it runs. The callback uses
        // both text and node after the removal, so "!" must come before "freed".
        install(*node, [node, farewell = std::string(40, '!')] {
            node->removeFromParent();
            node->write(farewell.substr(0, 1));
        });
        tap({10, 10});
        tick();
        EXPECT_THAT(diary, ElementsAre("node exiting", "node exit", "node !", "node freed"));
    }
}

TEST_F(SceneTest, ANodeNeverAddedIsFreedWithAllItScheduled) {
    // Nothing but the pointer here refers to the node, and it never enters a scene, so its action,
    // timer and listener must stay silent until it is freed.
    auto* stray = make<Witness>(&diary, "stray");
    stray->runAction(call([=] { stray->write("action"); }));
    stray->timers().schedule(
        "key", [=] { stray->write("timer"); }, 0);
    stray->listen(ping, [=] { stray->write("event"); });
    dispatch(ping, 1);
    tick(2);
    dispatch(ping, 1);
    EXPECT_THAT(diary, ElementsAre("stray freed"));
}

TEST_F(SceneTest, RemovalWithoutCleanupOnlyPauses) {
    for (const bool withCleanup : {false, true}) {
        // The strong reference keeps the parent, and with it the child, alive while it is out of
        // the scene.
        const Ref<Node> parent = scene()->addChild(Node::create());
        Node* child = parent->addChild(Node::create());
        child->runAction(moveBy(1, {60, 0}));
        // An action spends its first tick at time 0, so 11 ticks move the child by 10. The second
        // spent outside adds nothing, and the ten ticks after the return add 10 more only if the
        // action was kept.
        tick(11);
        parent->removeFromParent(withCleanup);
        run(1);
        scene()->addChild(parent);
        tick(10);
        EXPECT_NEAR(child->getPositionX(), withCleanup ? 10 : 20, 0.01);
    }
}

TEST_F(SceneTest, TimersFireAfterTheirDelayThenByIntervalOnScaledTime) {
    Timers timers;
    std::vector<int> frames;
    director().setTimeScale(0.5f);
    const auto start = director().getFrameCount();
    // An interval of 0.25, two repeats and a delay of 1 make three calls. At half speed the delay
    // lasts 120 frames and each interval 30, and the run of 5 s is long enough to expose a fourth
    // call.
    timers.schedule(
        "key", [&] { frames.push_back(static_cast<int>(director().getFrameCount() - start)); }, 0.25f, 2, 1);
    run(5);
    EXPECT_THAT(frames, ElementsAre(120, 150, 180));
    EXPECT_FALSE(timers.isScheduled("key"));
}

TEST_F(SceneTest, APausedDirectorStillDeliversTouchesAndPosts) {
    scene()->runAction(call([this] { diary.push_back("action"); }));
    scene()->listenToTouches({.ended = [this](const Touch&) { director().post([this] { diary.push_back("post"); }); }});
    director().pause();
    tap({1, 1});
    EXPECT_THAT(diary, ElementsAre("post"));
}

TEST_F(SceneTest, AListenerAddedDuringADispatchMissesIt) {
    std::vector<int> heard;
    // The listener replaces itself while it runs and must still finish, to record 1. Had the new
    // one heard the same event, -1 would appear; had the old one stayed, 2 would.
    scene()->listen(ping, [&](int value) {
        scene()->stopListening(ping);
        scene()->listen(ping, [&](int later) { heard.push_back(-later); });
        heard.push_back(value);
    });
    dispatch(ping, 1);
    dispatch(ping, 2);
    EXPECT_THAT(heard, ElementsAre(1, -2));
}

TEST_F(SceneTest, TouchesGoFromTheTopDownUntilSwallowedAndStayWithTheirTaker) {
    // With the default of 0 a listener takes any touch and swallows none; with a limit it takes
    // and swallows touches to the left of it. Its moves are logged with the distance in x.
    const auto listener = [this](const std::string& who, int z, TouchOrder order, float swallowsBelowX = 0) {
        scene()
            ->addChild(Node::create(), z)
            ->listenToTouches(
                {.began = [=](const Touch& touch) { return swallowsBelowX == 0 || touch.location.x < swallowsBelowX; },
                 .moved = [=,
                           this](const Touch& touch) { diary.push_back(who + std::to_string(int(touch.delta().x))); },
                 .swallows = swallowsBelowX > 0,
                 .order = order});
    };
    listener("last", 9, TouchOrder::last);
    listener("top", 5, TouchOrder::byNode);
    listener("button", 0, TouchOrder::byNode, 100);
    listener("first", -9, TouchOrder::first);
    touchDown({50, 0}, 1);
    touchDown({500, 0}, 2);
    // Both fingers are already down, so even the topmost swallowing listener gets none of their
    // moves.
    listener("modal", 99, TouchOrder::byNode, 9999);
    // Two moves of one finger within a frame arrive as one, from 50 to 57, hence 7 and not 1 and
    // 6.
    for (const float x : {51.0f, 57.0f})
        director().touches().push(TouchPhase::moved, 1, {x, 0});
    touchMove({503, 0}, 2);
    // Order counts before height: "first" lies lowest and "last" highest. The button swallows
    // finger 1 before "last" sees it, but declines finger 2 at x 500, which goes on to "last".
    EXPECT_THAT(diary, ElementsAre("first7", "top7", "button7", "first3", "top3", "last3"));
}

// Fingers that end and begin in one frame: each new one goes to the overlay of its moment, which the one before may
// have replaced or closed.
TEST_F(SceneTest, ATouchGoesToTheOverlayThatTheTouchBeforeItLeft) {
    const auto logger = [this](const std::string& name) {
        return [this, name](const Touch&) {
            diary.push_back(name);
            return true;
        };
    };
    scene()->listenToTouches({.began = logger("scene")});
    const Ref<Node> second = Node::create();
    second->listenToTouches(
        {.began = logger("second"), .ended = [](const Touch&) { director().setOverlay(nullptr); }, .swallows = true});
    const Ref<Node> first = Node::create();
    first->listenToTouches({.began = logger("first"),
                            .ended = [&second](const Touch&) { director().setOverlay(second.get()); },
                            .swallows = true});
    director().setOverlay(first.get());

    touchDown({10, 10}, 1);
    // Each round queues an end and a beginning for a single frame. The end of finger 1 puts up the
    // second overlay, which finger 2 then meets; the end of finger 2 closes it, so finger 3
    // reaches the scene.
    for (const int finger : {1, 2}) {
        director().touches().push(TouchPhase::ended, finger, {10, 10});
        director().touches().push(TouchPhase::began, finger + 1, {10, 10});
        tick();
    }
    touchUp({10, 10}, 3);
    EXPECT_THAT(diary, ElementsAre("first", "second", "scene"));
}

TEST_F(SceneTest, ConversionHonoursAnchorRotationMirroringAndZeroScale) {
    Node* parent = Node::create();
    parent->setContentSize({100, 40});
    parent->setAnchorPoint(0.5f, 0.5f);
    parent->setPosition(1000, 500);
    parent->setRotation(90);
    Node* child = parent->addChild(Node::create());
    child->setContentSize({10, 10});
    child->setRotation3D({0, 180, 0});
    child->setScale(2);
    // The point doubles to 10,10 and is mirrored to -10,10 in the parent, which is -60,-10 from
    // the parent's centre at 50,20. A quarter turn clockwise makes that -10,60, added to 1000,500.
    EXPECT_TRUE(isNear(child->convertToWorldSpace({5, 5}), {990, 560}));
    EXPECT_TRUE(child->containsWorldPoint({990, 560}));

    parent->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint({1000, 500}));
    // A scale of 0 cannot be inverted, so the result is the origin instead of infinite or
    // undefined numbers.
    EXPECT_EQ(child->convertToNodeSpace({3, 4}), Vec2{});
}

} // namespace
} // namespace torvane
