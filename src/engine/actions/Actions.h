#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

// The vocabulary of motion. Times are seconds; an action takes its start values when it is reached. Where a member or
// a parameter hides one of these names, write `actions::delay(delay)`.

namespace torvane {

struct SpriteFrame;

/// The frames of `animate`. They are read live: replacing them changes an animation that is running.
using FrameList = std::shared_ptr<std::vector<const SpriteFrame*>>;

inline namespace actions {

// Moves and jumps add to the position, so several stack.
IntervalPtr moveBy(float duration, Vec2 offset);
IntervalPtr moveTo(float duration, Vec2 position);
IntervalPtr jumpBy(float duration, Vec2 offset, float height, int jumps);
IntervalPtr jumpTo(float duration, Vec2 position, float height, int jumps);

IntervalPtr scaleTo(float duration, float scale);
IntervalPtr scaleTo(float duration, float x, float y);
IntervalPtr scaleBy(float duration, float factor);
IntervalPtr scaleBy(float duration, float x, float y);
/// Takes the shorter way round.
IntervalPtr rotateTo(float duration, float degrees);
IntervalPtr rotateTo(float duration, Vec3 degrees);
IntervalPtr rotateBy(float duration, float degrees);
IntervalPtr rotateBy(float duration, Vec3 degrees);
IntervalPtr skewTo(float duration, float xDegrees, float yDegrees);

IntervalPtr tintTo(float duration, Color color);
IntervalPtr fadeTo(float duration, int opacity);
IntervalPtr fadeIn(float duration);
IntervalPtr fadeOut(float duration);
IntervalPtr blink(float duration, int blinks);

/// For a sprite: shows frame k from k x `frameDelay`, and stays on the last.
IntervalPtr animate(FrameList frames, float frameDelay);
IntervalPtr animate(std::vector<const SpriteFrame*> frames, float frameDelay);
/// For a node that is a `Progress`.
IntervalPtr progressTo(float duration, float percent);
IntervalPtr progressFromTo(float duration, float from, float to);
/// Calls back on every step, and last with exactly `to`. The dts add up to the duration.
IntervalPtr tween(float duration, float from, float to, std::function<void(float value, float dt)> callback);
IntervalPtr tween(float duration, float from, float to, std::function<void(float value)> callback);

IntervalPtr delay(float duration);
IntervalPtr call(std::function<void()> callback);
/// As `call`, with the node that the action runs on.
IntervalPtr callWith(std::function<void(Node&)> callback);
IntervalPtr place(Vec2 position);
IntervalPtr show();
IntervalPtr hide();
IntervalPtr toggleVisibility();
IntervalPtr removeSelf();

/// One after the other, with leftover time carried over. An empty list gives null, which `runAction` ignores.
IntervalPtr sequence(const std::vector<IntervalPtr>& members);
template <class... More>
IntervalPtr sequence(IntervalPtr first, IntervalPtr second, More... more) {
    return sequence(std::vector<IntervalPtr>{std::move(first), std::move(second), std::move(more)...});
}

/// All at once, for as long as the longest lasts.
IntervalPtr parallel(const std::vector<IntervalPtr>& members);
template <class... More>
IntervalPtr parallel(IntervalPtr first, IntervalPtr second, More... more) {
    return parallel(std::vector<IntervalPtr>{std::move(first), std::move(second), std::move(more)...});
}

IntervalPtr repeat(const IntervalPtr& action, int times);
/// May also be the last member of a sequence.
IntervalPtr forever(const IntervalPtr& action);
/// Runs the action on another node, which it keeps alive.
IntervalPtr targeted(Node* node, const IntervalPtr& action);
Ref<SpeedAction> atSpeed(const ActionPtr& action, float speed);
IntervalPtr reversed(const IntervalPtr& action);
/// A delay and then a call.
IntervalPtr after(float seconds, std::function<void()> callback);

// Easings. Overshoot reaches the inner action unclamped.
IntervalPtr easeSineIn(const IntervalPtr& action);
IntervalPtr easeSineOut(const IntervalPtr& action);
IntervalPtr easeSineInOut(const IntervalPtr& action);
IntervalPtr easeBackIn(const IntervalPtr& action);
IntervalPtr easeBackOut(const IntervalPtr& action);
IntervalPtr easeBackInOut(const IntervalPtr& action);
IntervalPtr easeCubicIn(const IntervalPtr& action);
IntervalPtr easeCubicOut(const IntervalPtr& action);
IntervalPtr easeCircleIn(const IntervalPtr& action);
IntervalPtr easeCircleOut(const IntervalPtr& action);
IntervalPtr easeElasticIn(const IntervalPtr& action, float period = 0.3f);
IntervalPtr easeElasticOut(const IntervalPtr& action, float period = 0.3f);
/// t^rate.
IntervalPtr easeIn(const IntervalPtr& action, float rate);
/// t^(1/rate).
IntervalPtr easeOut(const IntervalPtr& action, float rate);
IntervalPtr easeQuadraticInOut(const IntervalPtr& action);
IntervalPtr easeQuinticOut(const IntervalPtr& action);
IntervalPtr easeBounceOut(const IntervalPtr& action);

} // namespace actions
} // namespace torvane
