#pragma once

#include "player/Bullet.h"
#include "support/LevelFixture.h"

namespace torvane {

/// The flock alone in an empty level, with no HUD to switch its birds or end its game.
class FlockFixture : public LevelFixture {
protected:
    using Layer = stage::Layer;

    static inline const std::vector<std::string> trio{"parsia", "nokBala", "ghatreTala"};

    /// No bird's hits are critical unless the test says so.
    static void fly(const std::vector<std::string>& squad = {}, int level = plainLevel) {
        startEmptyLevel(level, squad);
        removeForeground();
        for (Tookan* member : flock().tookans)
            member->critChance = member->critChanceAuto = 0;
        tick(2);
    }

    static std::vector<Bullet*> bullets() { return allIn<Bullet>(Layer::bullet); }

    static void acquire(PowerUpCode code) {
        dispatch(events::powerUpAcquired, code);
        tick();
    }

    /// A slow enemy bullet that is about to reach the flock.
    static Bullet* shootAtFlock(float damage) {
        Bullet* bullet =
            Bullet::create(flock().getPosition() + Vec2{250, 0}, 5, pi, 2, "bullet_player.png", "e_enemyBullet");
        bullet->damage = damage;
        return bullet;
    }
};

} // namespace torvane
