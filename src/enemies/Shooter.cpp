/*
 * The shooting animation's component doubles as the state: while it exists the enemy is firing.
 * startShooting swaps it in with the shot as its frame callback, and idle swaps it out again after
 * a cycle or when the cycles are done. arm must run first, since both read the stored weapon.
 */
#include "enemies/Shooter.h"

#include "core/Game.h"
#include "objects/Stage.h"

namespace torvane {

void Shooter::arm(const Weapon& carried, std::function<void()> shot) {
    weapon = carried;
    fireShot = std::move(shot);
    hasShootingWindow = true;
    looks.emplace_back(weapon.shooting);
    if (weapon.idle) {
        looks.emplace_back(weapon.idle);
        show(weapon.idle, weapon.idlesInCycles);
    }
}

void Shooter::startShooting() {
    if (isFiring())
        return;
    if (weapon.idle)
        removeComponent(weapon.idle);
    const auto afterCycle = [this] {
        // Another cycle needs both a true finishShot and an open window. finishShot is asked
        // first, so it runs after each cycle even when the window has closed.
        if (!finishShot() || !isShooting)
            idle();
    };
    show(weapon.shooting, true, {.onFrame = fireShot, .onCycle = afterCycle, .onDone = [this] { idle(); }});
}

void Shooter::idle() {
    // The removal tells whether it was shooting, so a second call does not add another idle
    // picture.
    if (removeComponent(weapon.shooting) && weapon.idle)
        show(weapon.idle, weapon.idlesInCycles);
}

bool Shooter::isFiring() const {
    return getComponent(weapon.shooting) != nullptr;
}

void Shooter::show(const char* entryName, bool inCycles, CycleCallbacks callbacks) {
    if (weapon.mount)
        addComponent(AnimationComponent::createPartAnimation(this, entryName, *weapon.mount, std::move(callbacks)));
    else if (inCycles)
        addCycles(entryName, std::move(callbacks))->setVisible(weapon.idle != nullptr);
    else
        addLoop(entryName);
    weaponChanged();
}

Node& Shooter::weaponPicture() const {
    if (!weapon.idle)
        return *pictureOf("bodyAnimation");
    return *pictureOf(isFiring() ? weapon.shooting : weapon.idle);
}

Vec2 Shooter::offsetToFlock() const {
    return stage::flockPosition() - weaponPicture().getWorldPosition();
}

void Shooter::fireGun(float degrees) {
    const Vec2 from = muzzlePosition();
    if (!stage::isWithinWidth(from))
        return;
    fireBullet(from, toRadians(degrees));
    playSound("gun_shot");
}

} // namespace torvane
