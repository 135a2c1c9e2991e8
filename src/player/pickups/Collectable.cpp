#include "player/pickups/Collectable.h"

#include "core/Events.h"
#include "engine/base/Random.h"
#include "objects/Frames.h"
#include "objects/Motion.h"
#include "objects/Stage.h"
#include "player/Effects.h"
#include "player/PowerUpFactors.h"
#include "ui_kit/CoinParticle.h"

namespace torvane {
namespace {

constexpr float reach = 150;
constexpr float magnetStrength = 10000;
constexpr Vec2 farewellRise{0, 200};

/// The share of the gap to the flock that a pickup closes in a sixtieth of a second. Without the magnet that is next
/// to nothing from afar, and a snap within 200 pixels.
float pullAt(float distanceSquared) {
    if (game().isMagnetActive)
        return magnetStrength / distanceSquared;
    return std::pow(reach * reach / distanceSquared, 4.0f);
}

/// A second draw out of one: the digits of `roll` after it is shifted by a power of ten, spread from -1 to 1.
float laterDigits(float roll, float shift) {
    const float shifted = roll * shift;
    return (shifted - std::floor(shifted)) * 2 - 1;
}

} // namespace

void Collectable::appear(bool pops) {
    initAnimation();
    if (pops)
        initMovement();
    scheduleUpdate();
}

void Collectable::loopFrames(std::string_view framePattern) {
    const auto frames = collectFrames(framePattern);
    setFrame(*frames.front());
    runAction(forever(animate(frames, 0.05f)));
}

void Collectable::initMovement() {
    const float roll = randomFloat();
    const float rise = 100 + 250 * roll;
    const float riseTime = std::sqrt(rise * 0.28f / 100);
    const float fall = rise + laterDigits(roll, 10) * 100;
    const float sideways = laterDigits(roll, 100) * 400;

    runAction(sequence(easeSineOut(moveBy(riseTime, {0, rise})),
                       easeBounceOut(moveBy(2 * riseTime * fall / rise, {0, -fall}))));
    runAction(easeSineOut(moveBy(3 * riseTime, {sideways, 0})));
}

void Collectable::update(float dt) {
    if (isAcquired)
        return;
    if (!flock)
        flock = stage::flock();

    const Vec2 gap = flock->getPosition() - getPosition();
    if (gap.lengthSquared() < reach * reach) {
        aquisition();
        isAcquired = true;
    } else if (getPositionX() < leftBound) {
        removeFromParent();
    } else {
        const float drift = scrollsWithLevel ? scrollSpeed * game().scrollSpeedFactor * -speedUnit / 60 : 0;
        const float frames = dt * 60 / timeFactor();
        setPosition(getPosition() + (gap * pullAt(gap.lengthSquared()) + Vec2{drift, 0}) * frames);
    }
}

void Collectable::aquisition() {
    dispatch(events::powerUpGrabbed, static_cast<PowerUpCode>(getTag()));
    powerupAquisitionAnimation();
    aquisitionParticle(goldSparkle);
}

void Collectable::aquisitionAnimation() {
    stopAllActions();
    // It may have been caught in the middle of a blink.
    setVisible(true);
    setPicture("flippingCoin.png");
    runAction(fadeOut(0.5f));
    runAction(sequence(parallel(easeCircleOut(moveBy(0.3f, farewellRise)), rotateBy(0.3f, 1440)), removeSelf()));
}

void Collectable::powerupAquisitionAnimation() {
    stopAllActions();
    runAction(sequence(parallel(fadeOut(0.5f), easeSineOut(scaleBy(0.5f, 3)), easeSineOut(moveBy(0.5f, farewellRise))),
                       removeSelf()));
}

void Collectable::aquisitionParticle(ColorF sparkle) {
    if (!effects::isBurstDue())
        return;
    auto* burst = CoinParticle::create(10, 30, true, sparkle, "circle.png");
    burst->setPosition(getPosition());
    stage::layer(stage::Layer::stuffParticle)->addChild(burst);
}

} // namespace torvane
