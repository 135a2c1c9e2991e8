/*
 * Sets up the enemy and keeps its gun and head turned to the flock. Both act and openFire aim
 * through aimCock, which stores the angle that shootBullet fires at. For the two bosses the health
 * bar also decides when they can be hurt, and their explosion sends an event that moves the game
 * on.
 */
#include "enemies/AimingCock.h"

#include "core/Events.h"
#include "core/Game.h"
#include "objects/Motion.h"

#include <array>

namespace torvane {
namespace {

// Indexed by VariationEnum, so the order must match: kind 1, e_aimingCockBoss, gives
// "aimingCockBoss".
constexpr std::array objectNames{"aimingCock", "aimingCockBoss", "aimingCockBossFinal", "gunnerUnshielded"};
constexpr Debris drumsticks{Debris::chunks, "drumstick_particle.png", 5, 10, 60};

constexpr const char* headName = "head";
/// The head follows the gun only this many degrees from straight ahead.
constexpr float neckReach = 20;
constexpr float vulnerableAbovePercent = 95;
constexpr int secondsToResults = 8;

} // namespace

void AimingCock::init(VariationEnum kind, std::string_view movementName) {
    variation = kind;
    const bool isBoss = kind == e_aimingCockBoss || kind == e_aimingCockBossFinal;
    define({objectNames.at(kind), e_continuousDamage, drumsticks, "cluck_pop"}, movementName);
    muzzlePoint = readMark("gun", "muzzle");
    looks = {"bodyAnimation"};
    addLoop("bodyAnimation");
    addHead(isBoss ? Vec2{-190, 45} : Vec2{-140, 20});
    arm(mountedGun, [this] { shootBullet(); });
    if (isBoss)
        addBossHpBarListener();
}

void AimingCock::addBossHpBarListener() {
    // Set before the bar arrives, so that the boss is covered until the first report. A report of
    // 95 percent still protects it, and 96 does not.
    invulnerable = true;
    hpBar.arrive(*this, [this](float percent) { invulnerable = percent <= vulnerableAbovePercent; });
}

void AimingCock::addHead(Vec2 lowerLeft) {
    Sprite* head = addTrimming(headName, "cock_head.png", lowerLeft);
    head->setScale(pictureScale());
    // The anchor moves to the lower right corner, which the head then turns about. Shifting the
    // position right by the scaled width keeps the picture in place: at scale 0.5, a head 100 wide
    // with its left edge at -140 is positioned at -90.
    head->setAnchorPoint(1, 0);
    head->setPositionX(lowerLeft.x + pictureScale() * head->getContentSize().width);
}

// In a memory game the gun does not track the flock here; it turns only when openFire aims it.
void AimingCock::act() {
    if (!game().isMemoryGame)
        aimCock();
}

void AimingCock::openFire() {
    startShooting();
    aimCock();
}

void AimingCock::aimCock() {
    angleToFlock = aimAngle(offsetToFlock());
    const float tilt = mirrorHeading(angleToFlock);
    weaponPicture().setRotation(tilt);
    // Past the reach the head keeps its last angle: a tilt of 19 turns it, while one of 25 moves
    // the gun alone.
    if (std::abs(tilt) < neckReach)
        getChildByName(headName)->setRotation(tilt);
}

void AimingCock::setObjectHp(float value) {
    hp = value;
    hpBar.showHitPoints(*this);
}

// The final variation takes its bar away and calls for the next boss, while the other boss
// completes the level. All variations then go through the shared explosion.
void AimingCock::Explosion() {
    if (variation == e_aimingCockBossFinal) {
        hpBar.leave();
        dispatch(events::sendBoss1);
    } else if (variation == e_aimingCockBoss) {
        dispatch(events::levelComplete, secondsToResults);
    }
    Enemy::Explosion();
}

} // namespace torvane
