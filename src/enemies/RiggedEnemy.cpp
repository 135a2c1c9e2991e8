/*
 * Holds the skeleton as a component found by name, and hangs the enemy's shots and its return to
 * idle on that skeleton's listeners. addRig must come before the other calls, since rig()
 * dereferences what it finds.
 */
#include "enemies/RiggedEnemy.h"

#include "engine/skeleton/SkeletonNode.h"

namespace torvane {

void RiggedEnemy::addRig() {
    addComponent(AnimationComponent::createSpineAnimation(this, rigName));
    looks.emplace_back(rigName);
}

bool RiggedEnemy::hasRig() const {
    return getComponent(rigName) != nullptr;
}

AnimationComponent& RiggedEnemy::rig() const {
    return *getComponent<AnimationComponent>(rigName);
}

SkeletonNode& RiggedEnemy::skeleton() const {
    return rig().getSkeleton();
}

void RiggedEnemy::openFire() {
    rig().setSpineAnimationWithDelay(0, "shoot", true);
    skeleton().setEventListener([this](const std::string&) { shootBullet(); });
    skeleton().setCompleteListener([this](int) {
        // Checked only when an animation completes, so a closing window does not cut a shot short.
        if (!isShooting)
            idle();
    });
}

void RiggedEnemy::idle() {
    skeleton().play(0, "idle", PlayMode::loop);
}

Vec2 RiggedEnemy::muzzleInWorld() const {
    return rig().bonePositionWorld("muzzle");
}

} // namespace torvane
