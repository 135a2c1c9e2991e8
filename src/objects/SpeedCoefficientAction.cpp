/*
 * Scales each frame's time by a factor from the caller's function before the wrapped action gets
 * it.
 */
#include "objects/SpeedCoefficientAction.h"

namespace torvane {

Ref<SpeedCoefficientAction> SpeedCoefficientAction::create(const ActionPtr& action, SpeedFunction speedFunction) {
    const auto wrapper = makeRef<SpeedCoefficientAction>();
    return wrapper->initWithAction(action, std::move(speedFunction)) ? wrapper : nullptr;
}

bool SpeedCoefficientAction::initWithAction(const ActionPtr& action, SpeedFunction function) {
    speedFunction = std::move(function);
    return WrappingAction::initWithAction(action);
}

void SpeedCoefficientAction::step(float dt) {
    inner().step(speedFunction(elapsed, dt) * dt);
    // Grows by unscaled time, after the call, so the function sees 0 in the first frame.
    elapsed += dt;
}

} // namespace torvane
