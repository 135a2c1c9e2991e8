#include "objects/SpeedCoefficientAction.h"

namespace torvane {

Ref<SpeedCoefficientAction> SpeedCoefficientAction::create(const ActionPtr& action, SpeedFunction speedFunction) {
    return canWrap(action) ? makeRef<SpeedCoefficientAction>(action, std::move(speedFunction)) : nullptr;
}

void SpeedCoefficientAction::step(float dt) {
    inner().step(speedFunction(elapsed, dt) * dt);
    elapsed += dt;
}

} // namespace torvane
