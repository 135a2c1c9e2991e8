/*
 * Drives a gun by its animations instead of a timer. shoot() starts the first one, events inside
 * them create the bullets, and the end of each on the gun track starts the next or makes the bird
 * ready again.
 */
#include "player/birds/MagazineTookan.h"

#include "engine/skeleton/SkeletonNode.h"

namespace torvane {
namespace {

constexpr int gunTrack = 1;

} // namespace

void MagazineTookan::initGunner(std::string_view birdName) {
    initBird(birdName);
    roundsLeft = magazineSize;
    initializeShooting();
}

void MagazineTookan::initializeShooting() {
    skeleton->setEventListener([this](const std::string&) {
        if (isFlying)
            createBullet();
    });
    skeleton->setCompleteListener([this](int track) {
        if (track != gunTrack)
            return;
        // An empty magazine is reloaded even after the trigger is released; the bird becomes ready
        // only when the reload has ended.
        if (isFiring || roundsLeft < 1)
            shootAnimation();
        else
            isReadyToFire = true;
    });
}

void MagazineTookan::shoot() {
    if (pullTrigger())
        shootAnimation();
}

void MagazineTookan::shootAnimation() {
    if (roundsLeft < 1) {
        skeleton->play(gunTrack, "reload");
        // Filled as the reload starts, so that its end finds rounds and does not lead to another
        // reload.
        roundsLeft = magazineSize;
        onReloadStarted();
    } else {
        setAnimationWithAttackSpeed(gunTrack, "shoot");
        onShotStarted();
    }
}

} // namespace torvane
