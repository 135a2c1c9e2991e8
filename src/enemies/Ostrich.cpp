/*
 * The ball rolls by the distance moved at each act, while listeners on the skeleton drive the
 * shooting. openFire plays the pop-out and queues a looping attack, whose events fire the bullets.
 * Once the window has closed, the next completed animation sends the bird back in, and then to
 * idle. The aimed kinds store their angle in act, and shootBullet reads it when an event arrives.
 */
#include "enemies/Ostrich.h"

#include "core/Game.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/B2Component.h"
#include "objects/Motion.h"
#include "objects/Stage.h"
#include "player/Bullet.h"

#include <array>

namespace torvane {
namespace {

constexpr std::array objectNames{"ostrichAiming", "ostrichFast", "ostrichStrong"};
constexpr Debris plumes{Debris::feathers, "ostrich_feather.png", 10, 20, 50};
constexpr float ballRadius = 100;

} // namespace

void Ostrich::init(VariationEnum kind, std::string_view movementName) {
    variation = kind;
    define({objectNames.at(kind), e_continuousDamage, plumes, "cluck_pop"}, movementName);
    hasShootingWindow = true;
    addRig();
    idle();
    if (game().isMemoryGame) {
        runAction(forever(rotateBy(10, -360)));
        popInOut();
    }
}

void Ostrich::popInOut() {
    skeleton().play(0, "pop_out");
    // Each listener takes the place of the one before, so the end of pop_out leads to pop_in, and
    // the end of that to a rest of one second before the next round.
    skeleton().setCompleteListener([this](int) {
        skeleton().play(0, "pop_in");
        skeleton().setCompleteListener([this](int) { runAction(after(1, [this] { popInOut(); })); });
    });
}

void Ostrich::addBody() {
    addComponent(B2Component::createBody(this, bodyName, "hitBox_body"));
}

void Ostrich::act() {
    rotateBody();
    if (isShooting && variation != e_ostrichFast)
        aim();
}

void Ostrich::rotateBody() {
    Bone& ball = skeleton().getBone("body");
    // Distance over radius is the turn in radians. A step of -100 gives -1, so about 57.3 degrees
    // are added and the ball turns counter-clockwise as it rolls left.
    ball.setRotation(ball.getRotation() - toDegrees(getDisplacement().x / ballRadius));
}

void Ostrich::aim() {
    angleToFlock = toDegrees((stage::flockPosition() - getPosition()).angle());
    Bone& launcher = skeleton().getBone("rotator");
    launcher.setRotation(angleToFlock);
    // The launcher is mirrored when it points to the right: an angle of 45 gives -1, while 135 and
    // exactly 90 give 1.
    launcher.setScaleY(std::abs(angleToFlock) < 90 ? -1 : 1);
}

void Ostrich::openFire() {
    skeleton().play(0, "pop_out");
    skeleton().queue(0, variation == e_ostrichStrong ? "attack_multi" : "attack", PlayMode::loop);
    skeleton().setEventListener([this](const std::string&) {
        if (variation == e_ostrichStrong)
            shootMoreBullet();
        else
            shootBullet();
    });
    // This runs at the end of pop_out too, which first sets hasPoppedOut and so lets the timer of
    // the fast kind act.
    skeleton().setCompleteListener([this](int) {
        hasPoppedOut = true;
        if (!isShooting)
            popIn();
    });
    if (variation == e_ostrichFast)
        startAttackTimer();
}

void Ostrich::popIn() {
    skeleton().play(0, "pop_in");
    // Replaces the listener of openFire, which would see the closed window at the end of pop_in
    // and pop in again.
    skeleton().setCompleteListener([this](int) { idle(); });
}

void Ostrich::startAttackTimer() {
    runAction(everyFrame([this, interval = entry("bullet")["interval"].asFloat()](float dt) {
        attackTimer += dt;
        // hasRig is asked first because skeleton() dereferences the rig's component.
        if (attackTimer >= interval && hasPoppedOut && hasRig()) {
            attackTimer = 0;
            skeleton().play(0, "attack", PlayMode::loop);
        }
    }));
}

void Ostrich::shootMoreBullet() {
    fireSeries([this] { shootBullet(); });
}

void Ostrich::shootBullet() {
    const Vec2 muzzle = muzzleInWorld();
    if (muzzle.x <= 0)
        return;
    // The fast kind skips aim, so its angle keeps the initial 180 and its bullets go straight
    // left.
    Bullet* bullet = fireBullet(stage::fromWorld(muzzle), toRadians(angleToFlock));
    if (variation == e_ostrichStrong)
        bullet->runAction(forever(rotateBy(1, -400)));
    playSound("gun_shot");
}

} // namespace torvane
