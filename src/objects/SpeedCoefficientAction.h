#pragma once

#include "objects/WrappingAction.h"

#include <functional>

namespace torvane {

/// Runs an action at a speed that a function sets anew in every frame.
class SpeedCoefficientAction : public WrappingAction {
public:
    /// `elapsed` does not yet include the frame's `dt`.
    using SpeedFunction = std::function<float(float elapsed, float dt)>;

    /// Null for a null action.
    static Ref<SpeedCoefficientAction> create(const ActionPtr& action, SpeedFunction speedFunction);
    bool initWithAction(const ActionPtr& action, SpeedFunction function);

    void step(float dt) override;
    ActionPtr clone() const override { return create(inner().clone(), speedFunction); }
    ActionPtr reverse() const override { return nullptr; }

private:
    SpeedFunction speedFunction;
    float elapsed = 0;
};

} // namespace torvane
