#pragma once

#include "enemies/Enemy.h"

#include <optional>

namespace torvane {

/// An enemy that swaps an idle animation for a shooting one while it is in its shooting window. It fires once in each
/// cycle of that animation, and goes back to idle when it has left the window or the cycles have run out.
class Shooter : public Enemy {
protected:
    /// The definition entries of the two animations.
    struct Weapon {
        /// Null when the shooting animation is only a hidden timer beside a "bodyAnimation".
        const char* idle;
        const char* shooting;
        /// The idle animation plays in timed cycles too, instead of looping.
        bool idlesInCycles;
        std::optional<Mount> mount;
    };

    static constexpr Weapon wholeBody{"bodyAnimationIdle", "bodyAnimationShoot", false, {}};
    static constexpr Weapon wholeBodyInCycles{"bodyAnimationIdle", "bodyAnimationShoot", true, {}};
    static constexpr Weapon mountedGun{"gunAnimationIdle", "gunAnimationShoot", true, Mount{"gun", "pivot"}};
    static constexpr Weapon hiddenTimer{nullptr, "bodyAnimationShoot", false, {}};

    /// Shows the weapon idle, and adds its animations to the `looks`. `shot` runs at the shooting animation's
    /// "callbackFrame".
    void arm(const Weapon& carried, std::function<void()> shot);

    void openFire() override { startShooting(); }
    /// Does nothing while it shoots already.
    void startShooting();
    /// Does nothing while it is idle already.
    void idle();
    bool isFiring() const;

    /// Asked after each cycle: whether it has a reason, beside the window, for another.
    virtual bool finishShot() { return true; }
    /// The weapon has just got a new picture.
    virtual void weaponChanged() {}

    /// The weapon as it shows now.
    Node& weaponPicture() const;
    Vec2 muzzlePosition() const { return locate(muzzlePoint, weaponPicture()); }
    /// From the weapon to the flock.
    Vec2 offsetToFlock() const;
    /// Fires a bullet from the muzzle with a bang, unless the muzzle is off the screen.
    void fireGun(float degrees);

    Vec2 muzzlePoint;

private:
    void show(const char* entryName, bool inCycles, CycleCallbacks callbacks = {});

    Weapon weapon{};
    std::function<void()> fireShot;
};

} // namespace torvane
