// The flock's two control schemes. A finger keeps the role that it got where it went down.

#include "player/Player.h"

#include "core/Game.h"
#include "engine/scene/Director.h"
#include "objects/Stage.h"
#include "player/Tookan.h"

namespace torvane {
namespace {

constexpr float screenMiddle = stage::width / 2;
/// Under direct control, a touch this near takes hold of the flock.
constexpr float grabRadius = 300;

} // namespace

void Player::initTouches() {
    // The scheme is read once, here. A later change of the setting doesn't reach the handlers
    // bound below.
    const bool direct = game().isDirectControl;
    touchListener = listenToTouches({
        .began =
            [this, direct](const Touch& touch) {
                direct ? onTouchesBeganDirect(touch) : onTouchesBeganController(touch);
                return true;
            },
        .moved = std::bind_front(direct ? &Player::onTouchesMovedDirect : &Player::onTouchesMovedController, this),
        .ended = std::bind_front(direct ? &Player::onTouchesEndedDirect : &Player::onTouchesEndedController, this),
        .cancelled =
            std::bind_front(direct ? &Player::onTouchesCancelledDirect : &Player::onTouchesCancelledController, this),
        .order = TouchOrder::last,
    });
}

// A second finger on the left is passed on as well, but `offerFiringFinger` turns it down, as it
// does a touch exactly on the middle line.
void Player::onTouchesBeganController(const Touch& touch) {
    if (touch.location.x < screenMiddle && moveTouchId == noTouch)
        takeSteeringFinger(touch);
    else
        offerFiringFinger(touch);
}

void Player::onTouchesMovedController(const Touch& touch) {
    if (canMove && touch.id == moveTouchId)
        steerDelta = touch.delta();
}

// A finger that got no role matches neither id, so lifting it changes nothing.
void Player::onTouchesEndedController(const Touch& touch) {
    if (touch.id == moveTouchId)
        releaseSteeringFinger();
    else if (touch.id == shootTouchId)
        releaseFiringFinger();
}

// Either finger's cancellation ends both roles here, while direct control ends just one.
void Player::onTouchesCancelledController(const Touch&) {
    releaseFiringFinger();
    releaseSteeringFinger();
}

// Nearness to the flock decides before the screen half does, so a close touch on the right steers
// instead of firing. A nearer finger also takes over from one that is already steering.
void Player::onTouchesBeganDirect(const Touch& touch) {
    if (containsTouchLocation(touch, this, {}, grabRadius))
        takeSteeringFinger(touch);
    else
        offerFiringFinger(touch);
}

void Player::onTouchesMovedDirect(const Touch& touch) {
    if (canMove && touch.id == moveTouchId)
        steerTarget = touch.location;
}

void Player::onTouchesEndedDirect(const Touch& touch) {
    onTouchesEndedController(touch);
}

void Player::onTouchesCancelledDirect(const Touch& touch) {
    if (touch.id == moveTouchId)
        releaseSteeringFinger();
    else
        releaseFiringFinger();
}

// The finger gets its role even while `disableMove` holds, but then time keeps its pace and the
// move handlers ignore it until `canMove` is set again.
void Player::takeSteeringFinger(const Touch& touch) {
    moveTouchId = touch.id;
    if (isSlowMotionEnabled)
        speedTimeUp();
}

void Player::offerFiringFinger(const Touch& touch) {
    if (touch.location.x <= screenMiddle || shootTouchId != noTouch)
        return;
    // The role is taken even when shooting is locked. `enableShoot` only sets the flag, so a
    // finger already resting there has to come down again to fire.
    shootTouchId = touch.id;
    if (canShoot)
        getFlyingTookan()->shoot();
}

void Player::releaseSteeringFinger() {
    // Clearing both keeps the last drag from carrying on after the finger is gone.
    steerDelta = steerVelocity = {};
    moveTouchId = noTouch;
    if (isSlowMotionEnabled)
        slowTimeDown();
}

void Player::releaseFiringFinger() {
    getFlyingTookan()->idle();
    shootTouchId = noTouch;
}

void Player::forgetFingers() {
    moveTouchId = shootTouchId = noTouch;
}

// No finger id is set, so the next touch that qualifies can still take the steering role.
void Player::forceTouchBegin() {
    touchListener->enabled = true;
    speedTimeUp();
}

// Time slows here whatever `isSlowMotionEnabled` says, unlike in `releaseSteeringFinger`. With the
// ids forgotten, a finger still on the glass has to come down again to get a role.
void Player::forceTouchEnd() {
    touchListener->enabled = false;
    slowTimeDown();
    forgetFingers();
}

void Player::resetAllTouches() {
    // This sets the normal pace at once, with no ramp.
    director().setTimeScale(1);
    slowed = false;
    steerDelta = {};
    forgetFingers();
    getFlyingTookan()->idle();
}

void Player::keyPressed(int keyCode) {
    if (keyCode == shiftKey && canShoot)
        getFlyingTookan()->shoot();
}

void Player::keyReleased(int keyCode) {
    if (keyCode == shiftKey)
        getFlyingTookan()->idle();
}

bool Player::containsTouchLocation(const Touch& touch, const Node* node, Vec2 offset, float radius) {
    return touch.location.distanceTo(node->convertToWorldSpace({}) + offset) < radius;
}

// The sprite's origin is taken as the middle of the rectangle: at (400, 300) with a content size
// of 100 by 60, it spans 350 to 450 across and 270 to 330 up.
bool Player::containsTouchLocation(const Touch& touch, const Sprite* sprite) {
    const Size size = sprite->getContentSize();
    return Rect(sprite->convertToWorldSpace({}) - size.center(), size).contains(touch.location);
}

} // namespace torvane
