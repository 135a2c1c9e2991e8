#pragma once

#include "objects/WrappingAction.h"

namespace torvane {

/// Runs an action at a multiple of game time or, for the interface during slow motion, of real time.
class SlowMotionAction : public WrappingAction {
public:
    /// Null for a null action.
    static Ref<SlowMotionAction> create(const ActionPtr& action, float speed);
    bool initWithAction(const ActionPtr& action, float factor);

    void step(float dt) override;
    /// Both follow the time scale, whatever the original does.
    ActionPtr clone() const override { return create(inner().clone(), speed); }
    ActionPtr reverse() const override { return create(inner().reverse(), speed); }

    float speed = 0;
    bool followsTimeScale = true;
};

/// The action at its own pace, however slow the game is: `panel->runAction(realTime(fadeIn(0.3f)));`
Ref<SlowMotionAction> realTime(const ActionPtr& action, float speed = 1);

} // namespace torvane
