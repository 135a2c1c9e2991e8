// The patterns whose whole path is known when they start.

#include "objects/AIComponent.h"

#include "engine/base/Random.h"
#include "objects/SpeedCoefficientAction.h"
#include "objects/Stage.h"

namespace torvane {
namespace {

/// A straight flight of this length never ends inside the play area.
constexpr float driveLength = 10000;
/// How far beyond the play area the exits lie.
constexpr float exitMargin = 100;
/// How long the jump out of the play area takes that ends a path already off the screen.
constexpr float vanishDuration = 0.1f;
constexpr float leftOfScreen = -500;
constexpr float rightOfScreen = stage::width + 200;

float percentOfWidth(float percent) {
    return percent * stage::width / 100;
}

float percentOfDesignHeight(float percent) {
    return percent * stage::designHeight / 100;
}

// Takes a signed distance, so a single axis of a way can be passed in. The pace must be above
// zero, because it is the divisor.
float secondsFor(float distance, float pace) {
    return std::abs(distance) / (pace * speedUnit);
}

IntervalPtr flyBy(Vec2 offset, float pace) {
    return moveBy(secondsFor(offset.length(), pace), offset);
}

/// Timed for the way from `from`, but ends on `to` even if something else has moved the owner meanwhile.
IntervalPtr flyTo(Vec2 from, Vec2 to, float pace) {
    return moveTo(secondsFor(from.distanceTo(to), pace), to);
}

IntervalPtr thereAndBack(const IntervalPtr& move) {
    return sequence(move, reversed(move));
}

} // namespace

void AIComponent::straightMovement(float pace) {
    start(straightDrive(pace));
}

void AIComponent::aimingMovement(float pace) {
    const Vec2 toFlock = stage::flockPosition() - object().convertToWorldSpace({});
    // Only the direction of the flock counts. The length is fixed, so the enemy flies on past the
    // place it aimed at.
    start(flyBy(Vec2::fromAngle(toFlock.angle()) * driveLength, pace));
}

void AIComponent::burstMovement(float pace, float burstDistance) {
    speed = pace;
    faceAngle();
    // Each burst overshoots its end a little and settles back, and the next one continues from
    // there along the same angle.
    start(forever(easeBackOut(flyBy(Vec2::fromAngle(object().angle) * burstDistance, pace))));
}

void AIComponent::waveMovement(float pace, float amplitude, float period) {
    // The wave goes through `start` and the drive through `run`. In the other order `start` would
    // stop the drive.
    start(wave(amplitude, period));
    run(straightDrive(pace));
}

void AIComponent::easeWaveMovement(float pace, float amplitude, float period, Easing easing) {
    start(wave(amplitude, period));
    run(eased(straightDrive(pace), easing));
}

void AIComponent::randomWaveMovement(float pace, float amplitude, float period) {
    // Every later wave is drawn around this height. Using the current height each time would let
    // the path wander off.
    waveCentreY = object().getPositionY();
    // Done here and not in `addWaveAction`, which calls itself again for each period and would
    // otherwise stop the drive.
    object().stopActionByTag(movementTag);
    addWaveAction(amplitude, period);
    run(straightDrive(pace));
}

void AIComponent::addWaveAction(float amplitude, float period) {
    // Half the amplitude lies on each side of the centre, so 20 percent means at most 10 up and 10
    // down.
    const float reach = percentOfVisibleHeight(amplitude / 2);
    const float firstY = waveCentreY + randomFloat(-reach, reach);
    const float secondY = waveCentreY + randomFloat(-reach, reach);
    // The first move is measured from where the owner is now, the second from the first goal. From
    // 500 with goals of 560 and 430 they are +60 and -130. The final call draws the next two
    // goals.
    run(sequence(easeSineInOut(moveBy(period / 2, {0, firstY - object().getPositionY()})),
                 easeSineInOut(moveBy(period / 2, {0, secondY - firstY})),
                 call([=, this] { addWaveAction(amplitude, period); })));
}

void AIComponent::enterWaitExitMovement(float pace, float stopX, float waitDuration, bool isDestinationAbsolute,
                                        float travel) {
    const Vec2 from = object().getPosition();
    const Vec2 stop{percentOfWidth(stopX), from.y};
    // A relative entry flies `travel` percent of the width along x, where a negative value means
    // to the left. It may end somewhere other than `stop`; the exit still takes the time of the
    // way from `stop`.
    const IntervalPtr entry =
        isDestinationAbsolute ? flyTo(from, stop, pace) : flyBy({percentOfWidth(travel), 0}, pace);
    start(sequence(easeSineOut(entry), delay(waitDuration), easeSineIn(flyTo(stop, {leftOfScreen, from.y}, pace))));
}

void AIComponent::enterWaitGoBackMovement(float pace, float stopX, float waitDuration) {
    const Vec2 from = object().getPosition();
    const Vec2 stop{percentOfWidth(stopX), from.y};
    // Entry and exit share the height, and `removeSelf` ends the enemy without waiting for the
    // play-area check.
    start(sequence(easeSineOut(flyTo(from, stop, pace)), delay(waitDuration),
                   easeIn(flyTo(stop, {rightOfScreen, from.y}, pace), 10), removeSelf()));
}

void AIComponent::dropWaitGoUpMovement(float pace, float stopY, float waitDuration) {
    const Vec2 from = object().getPosition();
    const Vec2 stop{from.x, percentOfDesignHeight(stopY)};
    // The exit is vertical, at an unchanged x, up to 100 above the upper removal limit: 2100 with
    // the default of 2000.
    start(sequence(easeElasticOut(flyTo(from, stop, pace), 0.6f), delay(waitDuration),
                   easeElasticIn(flyTo(stop, {from.x, exitY(true)}, pace), 10), removeSelf()));
}

void AIComponent::swoopMovement(float pace, float destinationX, float destinationY) {
    crossThrough(pace, destinationX, destinationY, easeSineOut);
}

void AIComponent::soarMovement(float pace, float destinationX, float destinationY) {
    crossThrough(pace, destinationX, destinationY, easeBackIn);
}

void AIComponent::crossThrough(float pace, float destinationX, float destinationY,
                               IntervalPtr (*ease)(const IntervalPtr&)) {
    const Vec2 destination{percentOfWidth(destinationX), percentOfVisibleHeight(destinationY)};
    const Vec2 way = destination - object().getPosition();
    // Both axes take the time of the horizontal way, so x runs evenly while the easing bends y.
    // From x = 1000 to 400 the way is -600; with the default limit the second leg then goes to
    // -700, which is -1100 from there, at the height reached.
    start(sequence(parallel(ease(moveBy(secondsFor(way.x, pace), {0, way.y})), flyBy({way.x, 0}, pace)),
                   flyBy({exitX(way.x > 0) - destination.x, 0}, pace)));
}

void AIComponent::straightStopMovement(float pace, float destinationX, float destinationY) {
    const Vec2 destination{percentOfWidth(destinationX), percentOfVisibleHeight(destinationY)};
    // The way is a straight line, slowing down to rest on the destination.
    start(easeCubicOut(flyBy(destination - object().getPosition(), pace)));
}

void AIComponent::verticalSweepMovement(float pace, float stopX, float sweepHeight, int oscillations) {
    const Vec2 from = object().getPosition();
    const Vec2 stop{percentOfWidth(stopX), from.y};
    const float height = percentOfDesignHeight(sweepHeight);
    const IntervalPtr rise = easeSineInOut(flyBy({0, height}, pace));
    // Covers the full swing and returns. With a height of 100 the enemy rises 100, then goes down
    // 200 and up 200 in each oscillation, and the reversed rise brings it back to the height of
    // `stop`, where the exit begins.
    const IntervalPtr sweep = thereAndBack(easeSineInOut(flyBy({0, -2 * height}, pace)));
    start(sequence(easeSineOut(flyBy(stop - from, pace)), rise, repeat(sweep, oscillations), reversed(rise),
                   easeSineIn(flyTo(stop, {exitX(true), from.y}, pace))));
}

void AIComponent::enterTurnGoBackMovement(float pace, float stopX, float leaveY) {
    const Vec2 from = object().getPosition();
    const Vec2 way = Vec2{percentOfWidth(stopX), percentOfVisibleHeight(leaveY)} - from;
    const IntervalPtr turn = thereAndBack(easeSineOut(flyBy({way.x, 0}, pace)));
    // The vertical move lasts as long as the way in and back together, so the turn comes at half
    // the height difference. The last move jumps to the side it came from, so `leaveY` should lie
    // off the screen or the jump can be seen.
    start(sequence(parallel(turn, moveBy(2 * secondsFor(way.x, pace), {0, way.y})),
                   moveTo(vanishDuration, {exitX(from.x > stage::width / 2), 0})));
}

void AIComponent::enterHorizontallyExitVerticallyMovement(float pace, float leaveX, int topOrBottom) {
    // With the default limits 1 gives 2100 and 0 gives -1100.
    const float y = mix(exitY(false), exitY(true), static_cast<float>(topOrBottom));
    const Vec2 way = Vec2{percentOfWidth(leaveX), y} - object().getPosition();
    // As long as a quarter of the circle with the same mean square radius.
    const float radius = std::sqrt(way.lengthSquared() / 2);
    // For a way of 300 by 400 the radius is about 354 and the arc about 555, which at this pace
    // sets the time for both axes.
    const float seconds = secondsFor(radius * pi / 2, pace);
    // A sine that slows down on x and one that speeds up on y together draw a quarter of an
    // ellipse: level at first, vertical at the end.
    start(parallel(easeSineOut(moveBy(seconds, {way.x, 0})), easeSineIn(moveBy(seconds, {0, way.y}))));
}

void AIComponent::enterRotateGoBackMovement(float pace, float centreX, float centreY, int rotations) {
    const Vec2 toCentre = Vec2{percentOfWidth(centreX), percentOfVisibleHeight(centreY)} - object().getPosition();
    // The enemy flies in level until it is right above or below the centre, so its height
    // difference from the centre is the radius.
    const float radius = std::abs(toCentre.y);
    const float quarterLap = secondsFor(radius * pi / 2, pace);
    // Half a circle: x swings out by the radius and back while y crosses to the opposite side.
    // With a centre 500 to the left and 100 up, side 1 bulges 100 further left and climbs 200, and
    // side -1 bulges right and comes down again.
    const auto halfLap = [&](float side) {
        const Vec2 bulge{side * std::copysign(radius, toCentre.x), 0};
        return parallel(thereAndBack(easeSineOut(moveBy(quarterLap, bulge))),
                        easeSineInOut(moveBy(2 * quarterLap, {0, side * 2 * toCentre.y})));
    };
    const IntervalPtr entry = flyBy({toCentre.x, 0}, pace);
    // The extra half lap leaves the enemy on the far side of the circle, so two rotations make two
    // and a half laps. It then flies the entry backwards at that height and leaves on the side it
    // came from.
    start(sequence(entry, repeat(sequence(halfLap(1), halfLap(-1)), rotations), halfLap(1), reversed(entry),
                   moveTo(vanishDuration, {exitX(toCentre.x < 0), 0})));
}

ActionPtr AIComponent::eased(const IntervalPtr& action, Easing easing) {
    // The factor depends on the time elapsed. With a coefficient of 0.5, a hold of 2 and a
    // transition of 4 it is 0.5 at first, 0.75 after 4 seconds and 1 from 6 on. A transition of 0
    // skips the blend, so nothing is divided by zero.
    return SpeedCoefficientAction::create(action, [easing](float elapsed, float) {
        if (elapsed < easing.hold)
            return easing.coefficient;
        if (elapsed < easing.hold + easing.transition)
            return mix(easing.coefficient, 1, (elapsed - easing.hold) / easing.transition);
        return 1.0f;
    });
}

IntervalPtr AIComponent::straightDrive(float pace) const {
    return flyBy(Vec2::fromAngle(object().angle) * driveLength, pace);
}

IntervalPtr AIComponent::wave(float amplitude, float period) const {
    // The swing goes from the starting height to one side by the full amplitude and back, not to
    // both sides. There and back takes one period.
    return forever(thereAndBack(easeSineInOut(moveBy(period / 2, {0, percentOfVisibleHeight(amplitude)}))));
}

float AIComponent::exitX(bool onTheRight) const {
    // The margin puts the exit beyond the limit that `checkPlayArea` tests, so an enemy that
    // arrives there is removed by the next check.
    return onTheRight ? removalMaxX + exitMargin : removalMinX - exitMargin;
}

float AIComponent::exitY(bool atTheTop) const {
    return atTheTop ? removalMaxY + exitMargin : removalMinY - exitMargin;
}

float AIComponent::percentOfVisibleHeight(float percent) const {
    // With a design height of 1000 and a visible height of 1200 the ratio is 1.2, so 50 percent is
    // 600 here and 500 in `percentOfDesignHeight`.
    return percentOfDesignHeight(percent) * heightRatio;
}

void AIComponent::faceAngle() {
    object().setRotation(mirrorHeading(toDegrees(object().angle)));
}

} // namespace torvane
