#pragma once

#include "enemies/Enemy.h"

namespace torvane {

class SkeletonNode;

/// An enemy drawn as a skeleton, its "bodyAnimation", whose events fire its shots.
class RiggedEnemy : public Enemy {
protected:
    static constexpr const char* rigName = "bodyAnimation";

    /// Shows the skeleton as one of its `looks`.
    void addRig();
    bool hasRig() const;
    AnimationComponent& rig() const;
    SkeletonNode& skeleton() const;

    virtual void shootBullet() = 0;
    /// Plays "shoot" as often as the skeleton's entry says, and goes back to idle once the window is left.
    void openFire() override;
    void idle();
    /// Where the bone "muzzle" is in the world.
    Vec2 muzzleInWorld() const;
};

} // namespace torvane
