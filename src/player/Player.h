#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Node.h"
#include "objects/PhysicsBody.h"

#include <functional>
#include <vector>

namespace torvane {

class ParticleSystem;
class Sprite;
class Tookan;

/// The flock: the squad's birds, of which one flies at this node's origin while the others are parked out of sight.
/// A finger on the left half of the screen steers it, one on the right half fires, and lifting the first slows time.
class Player : public Node {
public:
    static constexpr int noTouch = -1;
    static constexpr int shiftKey = 12;
    static constexpr const char* particleLayerName = "playerParticle";
    static constexpr const char* overLayerName = "playerOver";

    static Player* create() { return make<Player>(); }
    void init();
    void update(float dt) override;

    Tookan* getFlyingTookan() const { return tookans[currentTookanIndex]; }
    void pickTookan(int index);
    /// The move of the steering finger that makes `steerVelocity` this in the next frame.
    Vec2 dragFor(Vec2 velocity) const;
    /// The puff in which one bird turns into another.
    static ParticleSystem* createPoofParticle();

    /// Ramps the game's time scale there, at an even pace in real time.
    void setSlowMotionTo(float target);
    /// Whether a lifted finger holds the game almost still, or is about to.
    bool isTimeSlowed() const { return slowed; }

    // Each starts a power-up, or gives a running one its full time again.
    void startDoubleCoin();
    void startSuperTookan();
    void startMagnet();
    void startInvulnerable();
    void startSlowMotion();

    /// Hand the controls to the player, or take them away, as if the steering finger had come down or been lifted.
    void forceTouchBegin();
    void forceTouchEnd();
    void resetAllTouches();

    /// For a host with a keyboard: Shift fires.
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);

    static bool containsTouchLocation(const Touch& touch, const Node* node, Vec2 offset, float radius);
    static bool containsTouchLocation(const Touch& touch, const Sprite* sprite);

    TouchListener* touchListener = nullptr;
    int moveTouchId = noTouch;
    int shootTouchId = noTouch;
    /// Where the flock heads under direct control.
    Vec2 steerTarget;
    /// The steering finger's move in this frame.
    Vec2 steerDelta;
    /// In pixels a sixtieth of a second.
    Vec2 steerVelocity;
    /// In squad order. They are children of this node.
    std::vector<Tookan*> tookans;
    int currentTookanIndex = 0;
    /// The time scale while the steering finger is down.
    float normalTimeScale = 1;
    /// Catches enemy bullets while the shield power-up runs.
    PhysicsBody shieldBody;
    bool isLevelRunning = true;
    bool canMove = true;
    bool canShoot = true;
    bool isSlowMotionEnabled = true;

private:
    // Player.cpp
    void initializeAllTookans();
    void addBubble();
    void glide(float frames);
    void followWhirlpool(float frames);
    void slowTimeDown();
    void speedTimeUp();

    // PlayerTouches.cpp
    void initTouches();
    void onTouchesBeganController(const Touch& touch);
    void onTouchesMovedController(const Touch& touch);
    void onTouchesEndedController(const Touch& touch);
    void onTouchesCancelledController(const Touch& touch);
    void onTouchesBeganDirect(const Touch& touch);
    void onTouchesMovedDirect(const Touch& touch);
    void onTouchesEndedDirect(const Touch& touch);
    void onTouchesCancelledDirect(const Touch& touch);
    void takeSteeringFinger(const Touch& touch);
    void offerFiringFinger(const Touch& touch);
    void releaseSteeringFinger();
    void releaseFiringFinger();
    void forgetFingers();

    // PlayerEvents.cpp
    void addEventListenerTookanChanged();
    void addEventListenerLevelComplete();
    void addLockListeners();
    void flyOff();

    // PlayerPowerUps.cpp
    void initPowerUps();
    void runPowerUp(PowerUpCode code, const std::function<void(bool on)>& apply);
    void raiseShield();
    void dropShield();
    void setAllInvulnerable(bool on);

    Node* particleLayer = nullptr;
    Node* overLayer = nullptr;
    WeakRef<Node> bubble;
    WeakRef<Node> shield;
    bool slowed = false;
};

} // namespace torvane
