// The final boss's four phases, and the rings of bullets that it fires in them.

#include "bosses/FinalBoss.h"

#include "core/Game.h"
#include "engine/base/Random.h"
#include "objects/Stage.h"
#include "player/Bullet.h"

namespace torvane {
namespace {

/// A running pattern is tagged with its index, and one that is about to start with this much more.
constexpr int pendingTagOffset = 4;
constexpr float pauseBetweenPhases = 1;
constexpr int wanderingPhase = 2;
constexpr float wanderDegreesPerSecond = 150;
/// The share of its life over which a wandering bullet fades out.
constexpr float fadingShare = 0.1f;

// The tween counts down from lifeTime to 0, so its value is the time the bullet has left. Each
// frame has a one in ten chance of reversing the turn, and the bullet then turns by 0 to 150
// degrees a second, in tenths.
IntervalPtr wander(Bullet* bullet, float lifeTime) {
    return tween(lifeTime, lifeTime, 0, [bullet, lifeTime, turnSign = 1.0f](float timeLeft, float dt) mutable {
        if (randomInt(1, 10) == 1)
            turnSign = -turnSign;
        const float strength = static_cast<float>(randomInt(0, 10)) / 10;
        bullet->bulletAngle += turnSign * strength * toRadians(wanderDegreesPerSecond) * dt;
        // With a life of 10 the fade fills the last second: with 0.5 seconds left, fade is 0.5 and
        // the opacity 127.
        if (const float fade = timeLeft / (lifeTime * fadingShare); fade < 1)
            bullet->setOpacity(static_cast<int>(fade * 255));
    });
}

} // namespace

// The phases end below 3/4, 2/4 and 1/4 of maxHp: in phase 0 three phases are left, so the bound
// is 3/4, and exactly 3/4 is not yet enough. The last phase never ends here.
bool FinalBoss::isPhaseOver() const {
    const int phasesLeft = phaseCount - 1 - phase;
    const bool isBelowItsQuarter = hp < maxHp * static_cast<float>(phasesLeft) / phaseCount;
    // Only the last phase is entered even by a deadly hit.
    return phasesLeft > 0 && isBelowItsQuarter && (hp > 0 || phasesLeft == 1);
}

void FinalBoss::startNextPhase() {
    // This must come before the increment, since stopShooting finds its tags by the current phase.
    stopShooting();
    ++phase;
    runAction(after(pauseBetweenPhases, [this] { startShootingPattern(phase); }), pendingTagOffset + phase);
}

void FinalBoss::stopShooting() {
    // The second tag catches a phase that ends during its opening pause, before its first ring.
    stopTags({phase, pendingTagOffset + phase});
}

void FinalBoss::startShootingPattern(int index) {
    runAction(forever(after(patterns.at(index).interval, [this, index] { shootCirclePattern(index); })), index);
}

void FinalBoss::shootCirclePattern(int index) {
    RingPattern& ring = patterns.at(index);
    // Ten bullets stand 36 degrees apart. A parity of 5 turns the first ring by 90 degrees; after
    // that parity alternates between 0 and 1, a turn of 0 or 18. In a ring with a gap, the bullet
    // at gapIndex and its two neighbours are left out, so 27 of 30 fly.
    const float step = 360 / static_cast<float>(ring.bulletCount);
    const float turn = step * static_cast<float>(ring.parity) / 2;
    for (int i = 0; i < ring.bulletCount; ++i)
        if (!ring.hasGap() || std::abs(i - ring.gapIndex) >= 2)
            shootBullet(step * static_cast<float>(i) + turn, muzzleOffset, ring.speed);
    ring.advance();
}

void FinalBoss::RingPattern::advance() {
    if (!hasGap()) {
        parity = (parity + 1) % 2;
        return;
    }
    // With 30 bullets and bounds of 0.4 and 0.6 the gap turns back at 18 and at 11, the first
    // index below 12.
    gapIndex += gapStep;
    const float place = static_cast<float>(gapIndex) / static_cast<float>(bulletCount);
    if (place >= gapHigh)
        gapStep = -1;
    else if (place < gapLow)
        gapStep = 1;
}

void FinalBoss::shootBullet(float angleDegrees, Vec2 offset, float speed) {
    const Value& shot = entry("bullet");
    const float lifeTime = phase == wanderingPhase ? 10 : 5;
    Bullet* bullet =
        Bullet::createModifiable(stage::fromWorld(convertToWorldSpace(offset)), speed, toRadians(angleDegrees),
                                 lifeTime, "final_boss_bullet.png", shot["type"].asString());
    bullet->setOpacity(200);
    bullet->damage = shot["damage"].asFloat();
    // 0.769 is about 1 / 1.3, so each pulse ends at the size it began with and the bullet doesn't
    // grow over its life.
    bullet->runAction(forever(sequence(easeSineOut(scaleBy(0.4f, 1.3f)), easeSineIn(scaleBy(0.2f, 0.769f)))));
    if (phase == wanderingPhase)
        bullet->runAction(wander(bullet, lifeTime));
}

} // namespace torvane
