#pragma once

#include "bosses/Boss.h"
#include "player/Bullet.h"
#include "support/LevelFixture.h"

#include <algorithm>

namespace torvane {

/// A level in which a boss fights a flock that neither shoots nor can be hurt.
class BossFixture : public LevelFixture {
protected:
    static constexpr int jungleBossLevel = 39;
    static constexpr int seaBossLevel = 59;
    static constexpr int underSeaBossLevel = 79;
    static constexpr int rushLevel = 80;

    /// Starts the level with its script, and gives its boss as soon as he is there.
    template <class Class>
    static Class* meet(int level) {
        startLevel(level);
        for (const auto& member : flock().tookans)
            member->setInvulnerable(true);
        holdSteering();
        return await<Class>();
    }

    template <class Class>
    static Class* await() {
        if (!runUntil([] { return !enemiesOf<Class>().empty(); }))
            throw std::runtime_error("The boss did not come");
        return enemiesOf<Class>().front();
    }

    template <class Class>
    static std::vector<Class*> enemiesOf() {
        std::vector<Class*> found = allIn<Class>(stage::Layer::enemies);
        for (Node* group : allIn(stage::Layer::enemies))
            for (Node* member : group->getChildren())
                if (auto* match = dynamic_cast<Class*>(member))
                    found.push_back(match);
        return found;
    }

    /// Hurts him as a beam does, whether he is invulnerable or not.
    static void beamDownTo(GameObject& boss, float share) {
        boss.damageEffect();
        boss.setObjectHp(share * boss.maxHp);
    }

    /// Sends one of the flock's bullets into him, and gives the damage that it did.
    static float shootAt(GameObject& boss, Vec2 offset = {}) {
        const float before = boss.hp;
        Bullet::create(boss.getPosition() + offset, 1, 0, 0.1f, "bullet_2.png", "e_playerBullet")->damage = 10;
        tick(4);
        return before - boss.hp;
    }

    /// Runs until the enemy fires, and gives the headings of that frame's bullets in whole degrees from 0, sorted.
    static std::vector<int> nextVolley(float limit = 5) {
        const std::vector<Ref<Node>> old = stage::layer(stage::Layer::bullet)->getChildren();
        std::vector<int> headings;
        runUntil(
            [&] {
                headings.clear();
                for (Bullet* bullet : allIn<Bullet>(stage::Layer::bullet))
                    if (bullet->objectType == e_enemyBullet && std::ranges::count(old, bullet, &Ref<Node>::get) == 0)
                        headings.push_back((static_cast<int>(std::lround(toDegrees(bullet->angle))) % 360 + 360) % 360);
                return !headings.empty();
            },
            limit);
        std::ranges::sort(headings);
        return headings;
    }

    static Node* healthBar() { return stage::hud()->getChildByName("bossHpBar"); }

    /// The seconds that "levelComplete" asked for, each time it was sent.
    std::vector<int> wins;

private:
    Ref<EventListener> winListener = subscribe(events::levelComplete, [this](int wait) { wins.push_back(wait); });
};

} // namespace torvane
