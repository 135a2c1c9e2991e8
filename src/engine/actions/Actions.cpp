/*
 * Builds the simple actions, most of them over one class that runs a plan. When such an action
 * starts, its plan reads the node and returns a function that shows the node at a given progress;
 * updates just call that function. Start values are therefore those of the moment an action is
 * reached, not of its creation. Progress can leave the range 0 to 1 under an easing, so the
 * helpers extrapolate, and clamp where a value would not fit its type.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace torvane {
namespace {

/// Shows a node at some progress.
using Show = std::function<void(double progress)>;
/// Looks at the node when the action is reached, and gives the way to show it from then on.
using Plan = std::function<Show(Node&)>;
using WayBack = std::function<IntervalPtr()>;

/// Every simple action: what sets them apart is their plan.
class Change : public Cloneable<Change, IntervalAction> {
public:
    Change(double duration, Plan plan, WayBack wayBack)
        : Cloneable(duration), plan(std::move(plan)), wayBack(std::move(wayBack)) {}

    // Without a way back this goes to the base, which throws. Moves and fades to a fixed value are
    // of this kind, as their start is not known until they run.
    ActionPtr reverse() const override { return wayBack ? ActionPtr(wayBack()) : Action::reverse(); }

private:
    void onStart() override {
        IntervalAction::onStart();
        // A restart plans again and so gets fresh start values: a repeated move by 10 goes on from
        // where the last one ended.
        show = plan(*target);
    }
    void update(double progress) override { show(progress); }

    Plan plan;
    WayBack wayBack;
    Show show;
};

class Delay : public Cloneable<Delay, IntervalAction> {
public:
    using Cloneable::Cloneable;
    ActionPtr reverse() const override { return clone(); }
};

class Call : public Cloneable<Call, IntervalAction> {
public:
    explicit Call(std::function<void(Node&)> callback) : Cloneable(0), callback(std::move(callback)) {}

    // The callback hangs on finish and not on update, so seeking does not fire it.
    void finish() override { callback(*target); }
    ActionPtr reverse() const override { return clone(); }

private:
    std::function<void(Node&)> callback;
};

IntervalPtr change(double duration, Plan plan, WayBack wayBack = {}) {
    return makeRef<Change>(duration, std::move(plan), std::move(wayBack));
}

// The end is returned as it stands, since the sum may round to something near it. Outside 0 to 1
// the line goes on: 0 to 10 at progress 1.1 gives 11.
float between(double from, double to, double progress) {
    return static_cast<float>(progress == 1 ? to : from + (to - from) * progress);
}

// Clamps before the cast, as 0 to 255 at progress 1.1 gives 280.5, which a byte cannot hold. The
// fraction is cut off.
std::uint8_t channelBetween(int from, int to, double progress) {
    return static_cast<std::uint8_t>(std::clamp(between(from, to, progress), 0.0f, 255.0f));
}

/// A straight move plus `jumps` arcs. Whatever else has moved the node between two steps shifts the whole path.
Show travel(Node& node, double dx, double dy, float height = 0, int jumps = 0) {
    Vec2 last = node.getPosition();
    return [=, &node, startX = double{last.x}, startY = double{last.y}](double progress) mutable {
        // A difference from the last position set here was made by something else, so it is added
        // to the start. If this set x to 10 and the node is now at 13, the rest of the path shifts
        // by 3.
        startX += double{node.getPositionX()} - last.x;
        startY += double{node.getPositionY()} - last.y;
        // Splits the progress into jumps: with 2 jumps, progress 0.25 gives an arc of 0.5, where 4
        // x 0.5 x 0.5 is 1 and the full height is added. At progress 1 the arc is 0, so the node
        // lands on the straight line.
        const double arc = jumps > 0 ? std::fmod(progress * jumps, 1) : 0;
        last = {static_cast<float>(startX + dx * progress),
                static_cast<float>(startY + dy * progress + height * 4 * arc * (1 - arc))};
        node.setPosition(last);
    };
}

Show scaleTowards(Node& node, float x, float y) {
    return [=, &node, fromX = node.getScaleX(), fromY = node.getScaleY()](double progress) {
        node.setScale(between(fromX, x, progress), between(fromY, y, progress));
    };
}

struct Turn {
    float from;
    float by;

    float at(double progress) const { return static_cast<float>(from + by * progress); }
};

// From 350 to 10 the difference is -340, which becomes a turn of 20 the other way. The start is
// first brought within one turn, so 370 counts as 10.
Turn shorterTurn(float from, float to) {
    from = std::fmod(from, 360.0f);
    const float by = to - from;
    return {from, by > 180 ? by - 360 : by < -180 ? by + 360 : by};
}

Show turn(Node& node, Turn z) {
    return [=, &node](double progress) { node.setRotation(z.at(progress)); };
}

Show turn(Node& node, Turn x, Turn y, Turn z) {
    return [=, &node](double progress) { node.setRotation3D({x.at(progress), y.at(progress), z.at(progress)}); };
}

Show fillTowards(Progress& gauge, float from, float to) {
    return [=, &gauge](double progress) { gauge.setPercent(between(from, to, progress)); };
}

/// Puts the node's visibility back when it ends.
class Blink : public Cloneable<Blink, IntervalAction> {
public:
    Blink(float duration, int blinks) : Cloneable(duration), blinks(blinks) {}
    ActionPtr reverse() const override { return clone(); }

private:
    void onStart() override {
        IntervalAction::onStart();
        wasVisible = target->isVisible();
    }
    // Also covers an action that is halted midway, while the node is hidden.
    void onStop() override { target->setVisible(wasVisible); }
    void update(double progress) override {
        // A blink hides the node in its first half and shows it in its second: with 2 blinks it is
        // hidden up to progress 0.25. The end needs its own case because the remainder there is 0,
        // which would hide the node.
        target->setVisible(progress == 1 ? wasVisible : std::fmod(progress * blinks, 1) > 0.5);
    }

    int blinks;
    bool wasVisible = true;
};

} // namespace

inline namespace actions {

IntervalPtr moveBy(float duration, Vec2 offset) {
    // Without jumps there is no arc, so straight moves share the path that puts up with other
    // movers.
    return jumpBy(duration, offset, 0, 0);
}

IntervalPtr moveTo(float duration, Vec2 position) {
    return jumpTo(duration, position, 0, 0);
}

IntervalPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return change(
        duration, [=](Node& node) { return travel(node, offset.x, offset.y, height, jumps); },
        [=] { return jumpBy(duration, -offset, height, jumps); });
}

IntervalPtr jumpTo(float duration, Vec2 position, float height, int jumps) {
    // The position becomes an offset once, at the start. If something pushes the node by 5
    // meanwhile, it ends 5 beyond the position.
    return change(duration, [=](Node& node) {
        return travel(node, double{position.x} - node.getPositionX(), double{position.y} - node.getPositionY(), height,
                      jumps);
    });
}

IntervalPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

IntervalPtr scaleTo(float duration, float x, float y) {
    return change(duration, [=](Node& node) { return scaleTowards(node, x, y); });
}

IntervalPtr scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

IntervalPtr scaleBy(float duration, float x, float y) {
    // Multiplies the scale found at the start: a factor of 2 takes a node from 1.5 to 3, and the
    // way back uses 0.5.
    return change(
        duration, [=](Node& node) { return scaleTowards(node, node.getScaleX() * x, node.getScaleY() * y); },
        [=] { return scaleBy(duration, 1 / x, 1 / y); });
}

IntervalPtr rotateTo(float duration, float degrees) {
    return change(duration, [=](Node& node) { return turn(node, shorterTurn(node.getRotation(), degrees)); });
}

IntervalPtr rotateTo(float duration, Vec3 degrees) {
    return change(duration, [=](Node& node) {
        const Vec3 from = node.getRotation3D();
        return turn(node, shorterTurn(from.x, degrees.x), shorterTurn(from.y, degrees.y),
                    shorterTurn(from.z, degrees.z));
    });
}

IntervalPtr rotateBy(float duration, float degrees) {
    return change(
        duration,
        [=](Node& node) {
            // Nothing is shortened here, so -360 is a full turn and 720 is two.
            return turn(node, {node.getRotation(), degrees});
        },
        [=] { return rotateBy(duration, -degrees); });
}

IntervalPtr rotateBy(float duration, Vec3 degrees) {
    const auto plan = [=](Node& node) {
        const Vec3 from = node.getRotation3D();
        return turn(node, {from.x, degrees.x}, {from.y, degrees.y}, {from.z, degrees.z});
    };
    return change(duration, plan, [=] { return rotateBy(duration, Vec3{-degrees.x, -degrees.y, -degrees.z}); });
}

IntervalPtr skewTo(float duration, float xDegrees, float yDegrees) {
    return change(duration, [=](Node& node) -> Show {
        return [=, &node, from = node.getSkew()](double progress) {
            node.setSkew({between(from.x, xDegrees, progress), between(from.y, yDegrees, progress)});
        };
    });
}

IntervalPtr tintTo(float duration, Color color) {
    return change(duration, [=](Node& node) -> Show {
        return [=, &node, from = node.getColor()](double progress) {
            node.setColor({channelBetween(from.r, color.r, progress), channelBetween(from.g, color.g, progress),
                           channelBetween(from.b, color.b, progress)});
        };
    });
}

IntervalPtr fadeTo(float duration, int opacity) {
    return change(duration, [=](Node& node) -> Show {
        return [=, &node, from = node.getOpacity()](double progress) {
            node.setOpacity(channelBetween(from, opacity, progress));
        };
    });
}

IntervalPtr fadeIn(float duration) {
    // Starts from the opacity the node has, so a node that is already opaque shows no change.
    return fadeTo(duration, 255);
}

IntervalPtr fadeOut(float duration) {
    return fadeTo(duration, 0);
}

IntervalPtr blink(float duration, int blinks) {
    return makeRef<Blink>(duration, blinks);
}

IntervalPtr animate(FrameList frames, float frameDelay) {
    // The count fixes the length at creation. If the list later gets shorter, the timing stays and
    // the index is held to the new last frame.
    const auto count = static_cast<double>(frames->size());
    return change(count * frameDelay, [=](Node& node) -> Show {
        return [=, &sprite = dynamic_cast<Sprite&>(node)](double progress) {
            // Must come before size() - 1, which would wrap round for an empty list.
            if (frames->empty())
                return;
            // The small addition keeps a frame that is due from being lost to rounding, as when
            // 2.9999999 stands for 3. A negative progress is raised to 0, because it cannot be
            // converted to an unsigned index.
            const auto due = static_cast<std::size_t>(std::max(progress * count + 1e-6, 0.0));
            const SpriteFrame* frame = (*frames)[std::min(due, frames->size() - 1)];
            if (frame != sprite.getFrame())
                sprite.setFrame(*frame);
        };
    });
}

IntervalPtr animate(std::vector<const SpriteFrame*> frames, float frameDelay) {
    return animate(std::make_shared<FrameList::element_type>(std::move(frames)), frameDelay);
}

IntervalPtr progressTo(float duration, float percent) {
    return change(duration, [=](Node& node) {
        // Throws `std::bad_cast` if the node is of another kind, when the action starts and not
        // when it is made.
        auto& gauge = dynamic_cast<Progress&>(node);
        return fillTowards(gauge, gauge.getPercent(), percent);
    });
}

IntervalPtr progressFromTo(float duration, float from, float to) {
    return change(duration, [=](Node& node) { return fillTowards(dynamic_cast<Progress&>(node), from, to); });
}

IntervalPtr tween(float duration, float from, float to, std::function<void(float value, float dt)> callback) {
    return change(duration, [=](Node&) -> Show {
        return [=, last = 0.0](double progress) mutable {
            // Turns progress into the time since the last step: over 2 seconds, progress 0.25 and
            // then 1 give 0.5 and 1.5. An easing that swings back gives a negative dt.
            const double gained = progress - std::exchange(last, progress);
            callback(between(from, to, progress), static_cast<float>(gained * duration));
        };
    });
}

IntervalPtr tween(float duration, float from, float to, std::function<void(float value)> callback) {
    return tween(duration, from, to, [callback = std::move(callback)](float value, float) { callback(value); });
}

IntervalPtr delay(float duration) {
    return makeRef<Delay>(duration);
}

IntervalPtr call(std::function<void()> callback) {
    return callWith([callback = std::move(callback)](Node&) { callback(); });
}

IntervalPtr callWith(std::function<void(Node&)> callback) {
    return makeRef<Call>(std::move(callback));
}

IntervalPtr place(Vec2 position) {
    return callWith([position](Node& node) { node.setPosition(position); });
}

IntervalPtr show() {
    return callWith([](Node& node) { node.setVisible(true); });
}

IntervalPtr hide() {
    return callWith([](Node& node) { node.setVisible(false); });
}

IntervalPtr toggleVisibility() {
    return callWith([](Node& node) { node.setVisible(!node.isVisible()); });
}

IntervalPtr removeSelf() {
    // Instant members that follow in a sequence still run after the removal, but one with a length
    // does not.
    return callWith([](Node& node) { node.removeFromParent(); });
}

} // namespace actions
} // namespace torvane
