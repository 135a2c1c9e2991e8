/*
 * Runs the life of an action: start sets the target, steps add time until the duration is reached,
 * and stop runs its hook. A step shows the state at the elapsed time or, when time is up, the
 * exact end. An action of length 0 therefore finishes on its first step.
 */
#include "engine/actions/Action.h"

#include <stdexcept>

namespace torvane {

void Action::start(Node* node) {
    target = node;
    started = true;
    onStart();
}

void Action::stop() {
    if (std::exchange(started, false))
        onStop();
}

ActionPtr Action::reverse() const {
    throw std::logic_error("this action cannot be reversed");
}

ActionPtr Action::claim(const ActionPtr& action) {
    if (!action)
        throw std::logic_error("a null action cannot be part of another");
    ActionPtr free = action->claimed ? action->clone() : action;
    free->claimed = true;
    return free;
}

void IntervalAction::onStart() {
    elapsed = 0;
    firstStep = true;
    done = false;
}

void IntervalAction::step(float dt) {
    if (done)
        return;
    if (!std::exchange(firstStep, false))
        elapsed += dt;
    done = elapsed >= duration;
    if (done)
        finish();
    else
        seek(elapsed);
}

void IntervalAction::seek(double time) {
    // An instant action has no length to divide by, so seeking it shows nothing.
    if (duration > 0)
        update(time / duration);
}

} // namespace torvane
