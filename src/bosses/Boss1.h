#pragma once

#include "bosses/Boss.h"
#include "objects/PhysicsBody.h"

#include <array>

namespace torvane {

class Bone;
class Boss1Slave;
class SkeletonNode;

/// The boss of the sea: a hovering gunner with two minions. He works through a list of phases, each of which lasts a
/// share of his hit points. His rig is part of the logic: its events fire the weapons and it draws the laser, while
/// the angle of the bone "arm" belongs to the code.
class Boss1 : public Boss {
public:
    enum Phase {
        e_start,
        e_idle,
        e_pattern0,
        e_unstable1,
        e_pattern1,
        e_unstable2,
        e_pattern2,
        e_pattern3,
        e_destruction,
    };

    /// The minions go into `parent`; the boss belongs into a node of his own in there.
    static Boss1* create(Node* parent) { return make<Boss1>(parent); }
    void init(Node* parent);
    /// Call when he has been placed.
    void createBody();

    void update(float dt) override;
    /// Stops at the end of the present phase, so that no hit can skip one.
    void setObjectHp(float value) override;
    void damageEffect() override;
    void BeginContact(GameObject* other, b2Contact* contact) override;

    Phase getPhase() const { return currentState().id; }

    /// Each starts a weapon's animation by hand, whatever the phase.
    void shootAnimation() { startShooting(); }
    void chargedShootAnimation() { shootCharged(); }
    void shotgunShootAnimation() { shootShotgun(); }

    bool isBossRush = false;

private:
    struct state {
        Phase id;
        float hpShare;
        void (Boss1::*enter)() = nullptr;
        void (Boss1::*exit)() = nullptr;
    };

    static const std::array<state, 9> stateList;

    static constexpr int bodyTrack = 0;
    static constexpr int weaponTrack = 1;
    static constexpr int throwTrack = 2;
    static constexpr int aimingTag = 0;
    static constexpr int steppingTag = 1;

    // Boss1.cpp: the phase machine, the entry and the death
    const state& currentState() const { return stateList.at(currentStateIndex); }
    void hpManager();
    void goToNextState();
    static float hpAfterState(std::size_t index);
    static Vec2 home();
    void idleState();
    void destructionState();
    void collapse();
    void leave();
    void addSweatParticle();
    void updateSweatParticlePosition();
    void removeSweatParticle();
    void addExplosionAnimation(Vec2 where);
    void generateCoins(Vec2 where, int value);

    // Boss1Patterns.cpp
    void pattern0State();
    void pattern0StateEnd();
    void unstable1State();
    void unstable1StateEnd();
    void pattern1State();
    void pattern1StateEnd();
    void unstable2State();
    void unstable2StateEnd();
    void pattern2State();
    void pattern2StateEnd();
    void pattern3State();
    void pattern3StateEnd();
    void beginFightingPhase();
    IntervalPtr goHome();
    IntervalPtr stepToNextHeight(float duration);
    void startShotgunSteps(bool cluster);
    /// Throws the minion, and starts to sweat and then calls back when the throw is over.
    void loseComposure(std::function<void()> afterThrow = {});
    IntervalPtr swingArm(float duration, float fromDegrees, float toDegrees);
    void jitterArm(float dt);
    void startAimingCharged();
    void aimAtFlock();
    void startKamikazes();
    /// `side` is 1 for the upper lane and -1 for the lower.
    void addRandomKamikaze(int side, float interval);
    void sendKamikaze(int side);

    // Boss1Weapons.cpp
    void onRigEvent(std::string_view event);
    void startShooting();
    void shootShotgun();
    void shootCharged();
    void stopShooting();
    void stopMovement() { stopAllActionsByTag(steppingTag); }
    void stopAiming() { stopAllActionsByTag(aimingTag); }
    Bone& arm() const;
    /// In counter-clockwise radians.
    float gunAngle() const;
    Bullet* fire(float direction, std::string_view picture, float bulletDamage);
    void createBullet();
    void createBulletShotgun(bool cluster);
    void addLaserBody();
    void placeLaserBody();
    void removeLaserBody();

    std::size_t currentStateIndex = 0;
    /// The hit points at which the present phase ends.
    float nextStateHp = 0;
    /// While this is clear the phase goes on even so, which gives each a least length.
    bool hpManagerEnabled = true;

    SkeletonNode* skeleton = nullptr;
    /// The minion that is thrown, and the one that stays.
    WeakRef<Boss1Slave> slave;
    WeakRef<Boss1Slave> rightSlave;
    PhysicsBody body;
    PhysicsBody laserBody;

    /// The height of his latest step, and whether that is above (1) or below (-1) the middle.
    float targetY = 0;
    int verticalSide = 0;
    bool shotgunCluster = false;
    /// One burst of the sweeping gun.
    IntervalPtr aimSequence;
    float jitterTimer = 0;
    float jitterInterval = 0;
    /// The arm's angle while it aims the laser, and the angle that it is easing to; radians.
    float aimAngle = 3 * pi / 2;
    float aimTargetAngle = pi;
};

} // namespace torvane
