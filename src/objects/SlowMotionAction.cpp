/*
 * Wraps an action and passes time on to it at a chosen rate, either along with the game's time
 * scale or independent of it.
 */
#include "objects/SlowMotionAction.h"

#include "engine/scene/Director.h"

namespace torvane {

Ref<SlowMotionAction> SlowMotionAction::create(const ActionPtr& action, float speed) {
    const auto wrapper = makeRef<SlowMotionAction>();
    return wrapper->initWithAction(action, speed) ? wrapper : nullptr;
}

bool SlowMotionAction::initWithAction(const ActionPtr& action, float factor) {
    speed = factor;
    return WrappingAction::initWithAction(action);
}

void SlowMotionAction::step(float dt) {
    // At speed 0.5, a dt of 0.02 advances the action by 0.01. Dividing by the time scale undoes
    // the scaling of dt: 0.01 at a scale of 0.5 counts as 0.02 again.
    inner().step(speed * dt / (followsTimeScale ? 1 : director().getFrameTimeScale()));
}

Ref<SlowMotionAction> realTime(const ActionPtr& action, float speed) {
    Ref<SlowMotionAction> wrapper = SlowMotionAction::create(action, speed);
    // Creation gives null when the wrapped action is not accepted.
    if (wrapper)
        wrapper->followsTimeScale = false;
    return wrapper;
}

} // namespace torvane
