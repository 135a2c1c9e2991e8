#pragma once

#include "objects/Motion.h"
#include "objects/ObjectComponent.h"

#include <functional>
#include <string>

namespace torvane {

class QueueManager;
class SwarmManager;

/// The ways in which an enemy can move. The "type" of a movement entry holds one of these names.
enum class MovementType {
    straightMovement,
    enterWaitExitMovement,
    enterWaitGoBackMovement,
    swoopMovement,
    aimingMovement,
    homingMovement,
    verticalSweepMovement,
    waveMovement,
    queueHoming,
    swarmHoming,
    enterTurnGoBackMovement,
    enterHorizontallyExitVerticallyMovement,
    enterRotateGoBackMovement,
    soarMovement,
    straightStopMovement,
    verticalFollowMovement,
    dropWaitGoUpMovement,
    randomWaveMovement,
    easeWaveMovement,
    easeHomingMovement,
    homingLeaveFromLeftMovement,
    burstMovement,
};

/// The node name of the `SwarmManager` or `QueueManager` of a spawn group.
std::string groupManagerName(int spawnId);

/// Moves an enemy as one movement entry of its definition says, turns it to face its way, tells it when it may shoot,
/// and removes it once it has left the play area. It works through actions and timers on its owner, which run from
/// its creation until its removal. Homing and facing need the owner to call `updateOldPosition` in every frame.
class AIComponent : public ObjectComponent {
public:
    /// A start at another speed: `coefficient` times the usual one for `hold` seconds, then a blend into the usual.
    struct Easing {
        float coefficient;
        float hold;
        float transition;
    };

    /// How a snake's segment follows the part ahead.
    struct Following {
        /// While it closes a gap its reach starts at `speed` pixels a frame, and grows by `acceleration`.
        float acceleration;
        float speed;
        /// How much it takes over the heading of the part ahead.
        float stiffness;
        /// How much of the rest it turns toward that part.
        float friction;
    };

    static AIComponent* create(GameObject* owner, std::string_view name) { return make<AIComponent>(owner, name); }
    void init(GameObject* owner, std::string_view name);
    void onRemove() override;

    /// Calls back with true when the owner comes between the entry's "endShootingX" and "startShootingX", and with
    /// false when it leaves again. The window opens only once.
    void initShootingCallBack(std::function<void(bool)> callback);
    void stopShootingCallBack();

    /// Turns the owner along its path.
    void makeTangentToPath();
    /// Turns it over when it flies to the right, so that it is not upside down.
    void makeHeadUp();
    /// Mirrors it when it changes direction.
    void makeFaceDirection();

    // The patterns. Speeds are in `speedUnit`s, and places in percent of the screen's width or height.

    void straightMovement(float pace);
    /// Straight at where the flock is now.
    void aimingMovement(float pace);
    void burstMovement(float pace, float burstDistance);

    void waveMovement(float pace, float amplitude, float period);
    void easeWaveMovement(float pace, float amplitude, float period, Easing easing);
    void randomWaveMovement(float pace, float amplitude, float period);

    void enterWaitExitMovement(float pace, float stopX, float waitDuration, bool isDestinationAbsolute, float travel);
    void enterWaitGoBackMovement(float pace, float stopX, float waitDuration);
    void dropWaitGoUpMovement(float pace, float stopY, float waitDuration);
    void swoopMovement(float pace, float destinationX, float destinationY);
    void soarMovement(float pace, float destinationX, float destinationY);
    void straightStopMovement(float pace, float destinationX, float destinationY);
    void verticalSweepMovement(float pace, float stopX, float sweepHeight, int oscillations);
    void enterTurnGoBackMovement(float pace, float stopX, float leaveY);
    void enterHorizontallyExitVerticallyMovement(float pace, float leaveX, int topOrBottom);
    void enterRotateGoBackMovement(float pace, float centreX, float centreY, int rotations);

    /// Chases the flock, ever faster and more tightly as its rage grows.
    void homingMovement(float pace, float power, float rage);
    void easeHomingMovement(float pace, float power, float rage, Easing easing);
    /// Homes loosely near its target, so that it flies through and comes round again.
    void homingMovementPassThrough(float pace, float power, float rage);
    /// Flies straight while it drifts toward the flock's height.
    void verticalFollowMovement(float pace, float power);
    /// Has a homing owner give up after so long, and leave to the left.
    void setLifeTime(float lifeTime);

    void joinSwarm(float pace, float power, float rage);
    void joinQueue(Following following);
    /// Makes the owner part of its spawn group's snake for the play-area check, as the leader must be.
    QueueManager& bindToQueue();

    MovementType movementType = MovementType::straightMovement;
    /// The homing patterns and swarms read these in every frame.
    float speed = 0;
    float homingPower = 0;
    float ragePower = 0;

    // The play area.
    float removalMinX = -600;
    float removalMaxX = 4000;
    float removalMinY = -1000;
    float removalMaxY = 2000;

private:
    static constexpr int movementTag = 1317;
    static constexpr int lifeTimeTag = 1318;
    static constexpr int queueTag = 117;
    static constexpr int swarmTag = 137;
    static constexpr int noLeader = -2;
    static constexpr int caughtUp = -1;

    void startPattern(const Value& entry);
    void startFacing(const Value& entry);
    void turnOver(int direction, bool vertically);
    void checkPlayArea();

    /// Replaces the running movement; `run` adds to it.
    void start(const ActionPtr& action);
    void run(const ActionPtr& action);
    static ActionPtr eased(const IntervalPtr& action, Easing easing);
    IntervalPtr straightDrive(float pace) const;
    IntervalPtr wave(float amplitude, float period) const;
    void addWaveAction(float amplitude, float period);
    void crossThrough(float pace, float destinationX, float destinationY, IntervalPtr (*ease)(const IntervalPtr&));
    float exitX(bool onTheRight) const;
    float exitY(bool atTheTop) const;
    float percentOfVisibleHeight(float percent) const;
    void faceAngle();

    void setHoming(float pace, float power, float rage);
    void homingStep(float rage, float weight, float dt);

    void swarmHoming();
    Vec2 homingMovementUpdate() const;
    void queueHoming(Following following);
    void becomeHead();
    void followingMovementQueue(Following following);
    void followingStep(Following following, float distance);
    Vec2 limitReach(Vec2 from, Vec2 to, Following following);
    void leaveQueue();

    /// The visible height over the design height.
    float heightRatio = 1;
    float waveCentreY = 0;
    bool isShooting = false;
    /// -1 is left.
    int facing = -1;
    WeakRef<Node> target;
    /// The far target that `setLifeTime` has put up.
    WeakRef<Node> exitMark;

    /// Held, because a member may outlive its manager's place in the scene.
    Ref<SwarmManager> swarmManager;
    Ref<QueueManager> queueManager;
    int leaderIndex = noLeader;
    int catchUpStep = 0;
};

} // namespace torvane
