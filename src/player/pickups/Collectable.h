#pragma once

#include "engine/scene/Sprite.h"

#include <string_view>

namespace torvane {

/// What a killed enemy leaves behind. It pops out, drifts left with the scenery, and is drawn to the flock, which
/// picks it up. Its creator places it and adds it to a layer; it removes itself.
class Collectable : public Sprite {
public:
    /// A bare pickup, which has no look and does not move.
    static Collectable* create() { return make<Collectable>(); }
    void update(float dt) override;

    bool isAcquired = false;
    bool scrollsWithLevel = true;
    /// It is gone for good beyond this x.
    float leftBound = -200;
    /// Multiplies the drift.
    float scrollSpeed = 1;

protected:
    static constexpr ColorF goldSparkle{1, 0.78f, 0, 1};

    /// The end of every kind's `init`: takes on its look, pops out if asked to, and starts to drift.
    void appear(bool pops = true);
    void loopFrames(std::string_view framePattern);

    virtual void initAnimation() {}
    virtual void initMovement();
    /// What picking it up does. Unless overridden, it puts the power-up that the tag names into stock.
    virtual void aquisition();
    /// A coin's flip.
    virtual void aquisitionAnimation();
    /// The swell and fade of all other pickups.
    virtual void powerupAquisitionAnimation();
    virtual void aquisitionParticle(ColorF sparkle);

private:
    WeakRef<Node> flock;
};

} // namespace torvane
