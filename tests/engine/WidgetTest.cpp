/*
 * Drives buttons, check boxes, radio groups, sliders, bars and scrolling views with synthetic
 * touches, and compares either a log of what their handlers were told or the colours drawn.
 * Handlers append to one string, which a test takes and empties after each step. A touch may carry
 * a finger number and is finger 0 without one. Widgets that scroll or animate need frames to run
 * before their outcome is read.
 */
#include "PictureFixture.h"
#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/HorizontalLayout.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/RadioButton.h"
#include "engine/widgets/RadioGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"

namespace torvane {
namespace {

constexpr Vec2 inside{500, 500};
constexpr Vec2 outside{1500, 900};

class Widgets : public PictureFixture {
protected:
    template <class T>
    static T* place(T* widget, Node* parent = scene()) {
        // The position is in the parent's coordinates, so on a scrolled inner container it is not
        // the same spot on the screen.
        widget->setPosition(inside);
        return parent->addChild(widget);
    }

    /// Logs the first letter of each Press.
    Button* placeLoggingButton(Node* parent = scene()) {
        auto* button = place(Button::create("flag.png"), parent);
        // The string is indexed by the enum's value, so its letters have to stand in the order of
        // Press.
        button->setTouchHandler([this](Press press) { log += "bmec"[static_cast<int>(press)]; });
        return button;
    }

    static void drag(Vec2 from, Vec2 to) {
        touchDown(from);
        touchMove(to);
        touchUp(to);
    }

    std::string takeLog() { return std::exchange(log, {}); }

    std::string log;
};

TEST_F(Widgets, APressEndsInsideAndIsCancelledOutside) {
    // The picture is 400 wide, and doubled and mirrored here, so a touch 390 from the middle is
    // still inside.
    placeLoggingButton()->setScaleX(-2);
    drag(inside, inside + Vec2{390, 0});
    EXPECT_EQ(takeLog(), "bme");
    drag(inside, outside);
    EXPECT_EQ(takeLog(), "bmc");
    drag(outside, inside);
    EXPECT_EQ(takeLog(), "");
}

// A veil or a button without a handler takes the touch and does nothing with it; the widgets that do something of
// their own, and a bare listener, answer it.
TEST_F(Widgets, ATouchIsAnsweredByWhatDoesSomethingWithItAndNotByWhatOnlyKeepsItFromBelow) {
    const TouchDispatcher& touches = director().touches();
    // Each node is removed after its tap so that it does not cover the next one. The counters run
    // on, so only their differences are compared.
    const auto answered = [&](Node* node) {
        const std::uint64_t begun = touches.countBegun();
        const std::uint64_t before = touches.countAnswered();
        tap(inside);
        node->removeFromParent();
        EXPECT_EQ(touches.countBegun(), begun + 1);
        return touches.countAnswered() - before;
    };
    EXPECT_EQ(answered(place(Button::create("flag.png"))), 0U);
    EXPECT_EQ(answered(placeLoggingButton()), 1U);
    EXPECT_EQ(answered(place(Slider::create("flag.png", "flag.png"))), 1U);
    Node* plain = scene()->addChild(Node::create());
    plain->listenToTouches({});
    EXPECT_EQ(answered(plain), 1U);
    EXPECT_EQ(answered(scene()->addChild(Node::create())), 0U);
}

TEST_F(Widgets, OnlyAButtonThatCanBeTouchedCoversTheOneBelow) {
    placeLoggingButton();
    auto* holder = scene()->addChild(Widget::create());
    auto* veil = place(Button::create("flag.png"), holder);
    // A fully transparent veil still covers what is below, also for a second finger while the
    // first is held on it.
    veil->setOpacity(0);
    touchDown(inside, 1);
    tap(inside);
    touchUp(inside, 1);
    EXPECT_EQ(takeLog(), "");

    const std::function<void(bool)> switches[] = {
        [&](bool on) { veil->setEnabled(on); }, [&](bool on) { veil->setTouchEnabled(on); },
        [&](bool on) { veil->setSwallowTouches(on); }, [&](bool on) { holder->setVisible(on); },
        [&](bool on) { holder->setEnabled(on); }};
    for (const auto& turn : switches) {
        // Each switch alone lets the tap through to the lower button; it is turned back so that
        // the next one is tried on a covering veil.
        turn(false);
        tap(inside);
        EXPECT_EQ(takeLog(), "be");
        turn(true);
    }
}

TEST_F(Widgets, APressAlwaysComesToAnEnd) {
    auto* button = placeLoggingButton();
    touchDown(inside);
    // Disabling the button lets the press under way end normally, while taking its touches away
    // cancels it.
    button->setEnabled(false);
    touchUp(inside);
    EXPECT_EQ(takeLog(), "be");

    button->setEnabled(true);
    touchDown(inside);
    button->setTouchEnabled(false);
    touchUp(inside);
    EXPECT_EQ(takeLog(), "bc");
}

TEST_F(Widgets, AHandlerMayReplaceItselfAndRemoveItsButton) {
    const WeakRef<Button> button = place(Button::create("flag.png"));
    // The captured word is long enough to live on the heap and is read after the button has been
    // removed, so the closure has to be kept alive until it returns.
    button->setTapHandler([&, word = std::string(40, 'x')] {
        button->setTouchHandler({});
        button->removeFromParent();
        log = word;
    });
    tap(inside);
    EXPECT_EQ(log.size(), 40u);
    EXPECT_FALSE(button);
}

TEST_F(Widgets, AButtonShowsThePictureOfItsState) {
    const Vec2 left = inside - Vec2{100, 0};
    auto* button = place(Button::create("flag.png", "", "white.png"));
    button->setTouchEnabled(false);
    EXPECT_EQ(colorAt(left), colors::red);
    button->setEnabled(false);
    EXPECT_EQ(colorAt(left), colors::white);

    button->setEnabled(true);
    button->setTouchEnabled(true);
    touchDown(inside);
    EXPECT_LT(colorAt(left).r, 230);
    touchMove(outside);
    EXPECT_EQ(colorAt(left), colors::red);
}

TEST_F(Widgets, ACheckBoxTogglesOnReleaseInside) {
    auto* box = place(CheckBox::create("flag.png", "white.png"));
    drag(inside, outside);
    EXPECT_NE(colorAt(inside), colors::white);
    tap(box);
    EXPECT_EQ(colorAt(inside), colors::white);
    tap(box);
    EXPECT_FALSE(box->isSelected());
}

TEST_F(Widgets, ARadioGroupReportsChangesAfterTheButtonsHandler) {
    auto* group = scene()->addChild(RadioGroup::create());
    auto* second = place(RadioButton::create({100, 100}));
    group->addButton(RadioButton::create({100, 100}));
    group->addButton(second);
    group->setSelectHandler([this](int index) { log += std::to_string(index); });
    // The handler disables its own button before the group has reported, and the selection still
    // goes through. The second tap finds the button selected already, so it adds only the t.
    second->setTapHandler([&] {
        log += "t";
        second->setEnabled(false);
    });
    tap(second);
    second->setEnabled(true);
    tap(second);
    EXPECT_EQ(takeLog(), "t1t");

    group->selectSilently(0);
    group->select(0);
    // Index 7 is out of range and 0 is already selected, so only the last call reports.
    group->select(7);
    group->select(1);
    EXPECT_EQ(takeLog(), "1");
    EXPECT_TRUE(second->isSelected());
}

TEST_F(Widgets, ASliderFollowsTheFingerInWholePercents) {
    auto* slider = place(Slider::create("flag.png", "white.png"));
    slider->setSlideHandler(
        [this](Slide slide, int percent) { log += "gcrx"[static_cast<int>(slide)] + std::to_string(percent); });
    slider->setPercent(150);
    // The bar runs from 300 to 700 and the handle at 100 percent is centred on 700. Grabbed 15 to
    // the right of its centre, it keeps that distance: 416 - 15 = 401, which is 25.25 percent and
    // becomes 25.
    drag({715, 500}, {416, 900}); // By the edge of the handle that juts out of the bar.
    EXPECT_EQ(takeLog(), "g100c25r25");

    // This lands beside the handle, which is at 400, so the grab reports the old 25 and the handle
    // then jumps to 75. A cancel keeps the last value.
    touchDown({600, 500});
    touchMove({0, 500});
    director().touches().push(TouchPhase::cancelled, 0, {100, 500});
    tick();
    EXPECT_EQ(takeLog(), "g25c75c0x0");
}

TEST_F(Widgets, ALoadingBarCropsItsPicture) {
    auto* bar = place(LoadingBar::create("flag.png", 0));
    bar->setRotation(-90);
    bar->runAction(progressTo(0.1f, 60));
    run(0.2f);
    // Turned by -90, the 400 wide picture runs upwards from 300, red first and then blue. At 60
    // percent it is cut at 300 + 240 = 540, so 560 shows the background.
    EXPECT_EQ(colorAt({500, 480}), colors::red);
    EXPECT_EQ(colorAt({500, 520}), colors::blue);
    EXPECT_EQ(colorAt({500, 560}), colors::black);
}

TEST_F(Widgets, ALayoutLinesUpItsWidgetsAlongTheTop) {
    auto* row = scene()->addChild(HorizontalLayout::create());
    row->setContentSize({100, 300});
    row->addChild(Button::create("flag.png"));
    auto* second = row->addChild(Button::create("white.png"));
    tick();
    // The first button takes 400 in width; the second, 40 high, hangs from the top: 300 - 40 =
    // 260.
    EXPECT_EQ(second->getBoundingBox(), Rect(400, 260, 40, 40));
}

TEST_F(Widgets, AScrollViewFollowsADragOnAButtonAndBouncesBack) {
    auto* view = scene()->addChild(ScrollView::create({1000, 1000}));
    Node* inner = view->getInnerContainer();
    view->setInnerHeight(1200);
    // The inner container starts with its top in view: 1000 - 1200 = -200. The button at 500 on it
    // is thus under a finger at 300, and by not swallowing the touch it leaves the drag to the
    // view as well.
    EXPECT_EQ(inner->getPositionY(), -200);
    placeLoggingButton(inner)->setSwallowTouches(false);
    touchDown({500, 300});
    touchMove({500, 450});
    EXPECT_EQ(inner->getPositionY(), -50);
    touchUp({500, 450});
    EXPECT_EQ(takeLog(), "bme");
    run(2);
    EXPECT_NEAR(inner->getPositionY(), 0, 0.5f);
}

/// Three pages; the log has "~" for each run of scrolling notices, and the page of each settling.
class Pages : public Widgets {
protected:
    Pages() {
        for (int i = 0; i < 3; ++i)
            view->addPage(Widget::create());
        view->setPagingHandler([this](Paging paging) {
            if (paging == Paging::settled)
                log += std::to_string(view->getCurrentPageIndex());
            else if (!log.ends_with('~'))
                log += '~';
        });
    }

    std::string settle() {
        run(1);
        EXPECT_EQ(view->getInnerContainer()->getPositionX(), -1000 * view->getCurrentPageIndex());
        return takeLog();
    }

    PageView* view = scene()->addChild(PageView::create({1000, 1000}));
};

TEST_F(Pages, ASwipeSettlesOnceOnTheRightPage) {
    // A drag of 30 falls back and still settles with a notice, while 3 is not yet a drag. From
    // page 2 a drag of 1400 leaves the content at -600, nearer to page 1, yet it goes on to 0, the
    // way it was moving.
    const struct {
        int from;
        float distance;
        const char* log;
    } rows[] = {{0, -200, "~1"}, {1, 200, "~0"},  {1, 30, "~1"}, {0, 400, "~0"},
                {2, -400, "~2"}, {2, 1400, "~0"}, {1, 3, ""}};
    for (const auto& row : rows) {
        view->jumpToPage(row.from);
        drag(inside, inside + Vec2{row.distance, 0});
        EXPECT_EQ(settle(), row.log) << row.from << " by " << row.distance;
    }
}

TEST_F(Pages, JumpsAreSilentAndScrollsAreNot) {
    view->jumpToPage(2);
    // There is no page 3, so this jump is ignored.
    view->jumpToPage(3);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    EXPECT_EQ(view->getPage(2)->getWorldPosition(), Vec2());
    EXPECT_EQ(settle(), "");
    view->setTouchEnabled(false);
    view->scrollToPage(2);
    // Scrolling to the page already shown settles without any movement before it.
    EXPECT_EQ(settle(), "2");
    view->scrollToPage(0);
    EXPECT_EQ(settle(), "~0");
}

TEST_F(Pages, AnInterruptedDragStillSettlesExactlyOnce) {
    // Each of these cuts in when page 0 has been dragged 400 to the left; the last one lifts the
    // finger and then taps the view as it glides. Lifting the first finger afterwards must not
    // bring a second settling.
    const std::function<void()> interruptions[] = {[] {
                                                       director().touches().push(TouchPhase::cancelled, 0, {100, 500});
                                                   },
                                                   [&] { view->setTouchEnabled(false); },
                                                   [&] { view->jumpToPage(1); },
                                                   [&] { view->scrollToPage(1); },
                                                   [] { tap(inside, 1); },
                                                   [] {
                                                       touchUp({100, 500});
                                                       tap(inside);
                                                   }};
    for (const auto& interrupt : interruptions) {
        view->setTouchEnabled(true);
        view->jumpToPage(0);
        touchDown(inside);
        touchMove({100, 500});
        interrupt();
        EXPECT_EQ(settle(), "~1") << &interrupt - interruptions;
        touchUp({100, 500});
        EXPECT_EQ(settle(), "");
    }
}

} // namespace
} // namespace torvane
