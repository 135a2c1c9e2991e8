/*
 * Refuses a null action before it is stored, and starts the inner action only when there is a
 * target to run it on.
 */
#include "objects/WrappingAction.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace torvane {

bool WrappingAction::initWithAction(const ActionPtr& action) {
    if (!action) {
        logError("cannot wrap a null action");
        return false;
    }
    setInnerAction(action);
    return true;
}

void WrappingAction::onStart() {
    if (target)
        inner().start(target);
    else
        logError("cannot start a wrapped action: target {}, action {}", fmt::ptr(target), fmt::ptr(&inner()));
}

} // namespace torvane
