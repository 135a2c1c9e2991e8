#pragma once

#include "engine/actions/Action.h"

namespace torvane {

/// Shakes a node by smooth noise: at full strength for half the time, then dying away. Its position is left alone.
class ShakeAction : public IntervalAction {
public:
    /// `speed` is how much noise the whole shake runs through, and `magnitude` the largest offset on each axis.
    static Ref<ShakeAction> create(float duration, float speed, float magnitude);
    static Ref<ShakeAction> createWithRandomStart(float duration, float speed, float magnitude, float seed);
    ShakeAction() : IntervalAction(0) {}
    void initWithDuration(float seconds, float noiseSpeed, float largestOffset, float noiseStart);

    /// The share of the magnitude that is left at that share of the duration.
    static float strengthAt(float progress);

    /// Shakes in its own way, from a new seed.
    ActionPtr clone() const override;
    /// The exact opposite, which holds a child of the shaken node still.
    Ref<ShakeAction> negativeClone() const;

protected:
    void update(double progress) override;
    void onStop() override;

private:
    float speed = 0;
    float magnitude = 0;
    float seed = 0;
};

} // namespace torvane
