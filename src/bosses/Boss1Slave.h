#pragma once

#include "objects/GameObject.h"
#include "objects/PhysicsBody.h"

namespace torvane {

class Bone;
class SkeletonNode;

/// A minion of `Boss1`, which hurts birds and cannot be shot. A hung one follows a bone of the boss, unless it has been
/// thrown to hunt the flock. A free one crosses the screen once.
class Boss1Slave : public GameObject {
public:
    static Boss1Slave* create() { return make<Boss1Slave>(nullptr, nullptr); }
    static Boss1Slave* create(const Bone* hook, Node* carrier) { return make<Boss1Slave>(hook, carrier); }
    void init(const Bone* hook, Node* carrier);
    void createBody();

    void update(float dt) override;
    void BeginContact(GameObject* other, b2Contact* contact) override;

    void getThrownAndStartKamikaze();
    /// Returns to its bone.
    void goBack();
    /// Flutters off harmlessly, and goes.
    void goDie();
    /// For a free one: waits, flies by that much, and goes.
    void startRandomKamikaze(float wait, Vec2 move);

    bool isThrown = false;

private:
    Vec2 hookPosition() const;
    /// From now on, whenever it is well out of sight it turns and dashes at the flock.
    void startKamikaze();
    void checkEdges(Size view);
    void aimAndShoot(Vec2 from, float duration);

    SkeletonNode* skeleton = nullptr;
    /// Lasts as long as the `boss`.
    const Bone* bone = nullptr;
    WeakRef<Node> boss;
    PhysicsBody body;
    bool isDying = false;
};

} // namespace torvane
