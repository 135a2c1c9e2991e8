/*
 * Runs two weapons on separate animation tracks. The small gun starts in init() and fires at its
 * own events, without the trigger, until the win screen fades it out. The swarm is launched
 * through shoot(), and while it is out the flying medic is not ready again until
 * events::flyReturned reports it home. Parking him ends that wait, because idle() disperses the
 * swarm.
 */
#include "player/birds/SabzeGhaba.h"

#include "core/Events.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonNode.h"
#include "player/Bullet.h"
#include "player/BulletMedic.h"
#include "player/FlockEvents.h"
#include "player/PowerUpFactors.h"

namespace torvane {
namespace {

constexpr int autoGunTrack = 1;
constexpr int swarmTrack = 2;
constexpr float autoSpreadDegrees = 20;

} // namespace

void SabzeGhaba::init() {
    initBird("sabzeGhaba");
    setAnimationWithAttackSpeedAuto(autoGunTrack, "shoot_auto");
    initializeShooting();
    listen(events::showWinScreen, [this] { skeleton->fadeOutTrack(autoGunTrack, 0.2f); });
}

void SabzeGhaba::initializeShooting() {
    listen(events::flyReturned, [this](const MedicReturn& report) {
        // The event is heard by any medic listening, so a report on another bird's swarm is passed
        // over.
        if (report.ownerNumber == static_cast<float>(tookanNumber))
            onSwarmReturned(report);
    });
    skeleton->setEventListener([this](const std::string& event) {
        if (isFlying && event == "pew_auto")
            createBulletAuto();
        else if (isFlying && event == "pew")
            createBullet();
    });
    skeleton->setCompleteListener([this](int track) {
        // The small gun's track also completes, but must not affect the readiness of the swarm.
        if (track == swarmTrack)
            onShotFinished();
    });
}

void SabzeGhaba::shoot() {
    if (pullTrigger())
        shootAnimation();
}

void SabzeGhaba::idle() {
    Tookan::idle();
    if (!isFlying && swarm) {
        isReadyToFire = true;
        // The member is cleared before disperse() runs, so whatever that sets off already finds no
        // swarm out.
        std::exchange(swarm, nullptr)->disperse();
    }
}

void SabzeGhaba::shootAnimation() {
    skeleton->play(swarmTrack, "shoot");
}

void SabzeGhaba::onShotFinished() {
    skeleton->clearTrack(swarmTrack);
    if (!isFlying)
        skeleton->fadeOutTrack(swarmTrack, 0.1f);
    // While he flies with a swarm out, its return makes the medic ready. There is none if he was parked when it was
    // due.
    if (!isFlying || !swarm)
        isReadyToFire = true;
}

void SabzeGhaba::onSwarmReturned(const MedicReturn& report) {
    // lifeSteal reduces only the health given; the full charge goes along as the strength of the
    // effect. A charge of 0.5 with a lifeSteal of 0.2 heals 0.1 and shows 5 hearts.
    dispatch(events::healTookans, {HealRequest::fromMedic, report.charge * lifeSteal, report.charge});
    // onShotFinished() takes a swarm that is set as one still out, and would hold back readiness.
    swarm = nullptr;
    if (isFiring)
        shootAnimation();
    else
        isReadyToFire = true;
}

void SabzeGhaba::createBullet() {
    swarm = BulletMedic::create(getMuzzlePosition(), this);
    swarm->damage = getDamage();
    swarm->setScale(superScale());
    playSound("mosquito_sound");
}

void SabzeGhaba::createBulletAuto() {
    // The draw in hundredths becomes -20 to 20 degrees: 50 gives 10.
    const float stray = static_cast<float>(randomInt(-100, 100)) / 100 * autoSpreadDegrees;
    // The bone's rotation and the stray are both in degrees, so they are added before the
    // conversion.
    const float heading = toRadians(skeleton->getBone("gun").getSummedRotation() + stray);
    Bullet* bullet = Bullet::create(muzzleOnStage("muzzle_auto"), bulletSpeedAuto / timeFactor(), heading,
                                    bulletLifeTimeAuto, "bullet_player.png", "e_playerBullet");
    arm(bullet, getAutoDamage(), critChanceAuto);
    playSound("gun_shot");
}

} // namespace torvane
