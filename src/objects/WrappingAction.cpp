#include "objects/WrappingAction.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace torvane {

bool WrappingAction::canWrap(const ActionPtr& action) {
    if (!action)
        logError("cannot wrap a null action");
    return action != nullptr;
}

void WrappingAction::onStart() {
    if (target)
        inner().start(target);
    else
        logError("cannot start a wrapped action: target {}, action {}", fmt::ptr(target), fmt::ptr(&inner()));
}

} // namespace torvane
