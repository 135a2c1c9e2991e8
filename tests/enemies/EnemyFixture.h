#pragma once

#include "enemies/Enemy.h"
#include "engine/files/Value.h"
#include "player/Bullet.h"
#include "support/LevelFixture.h"

namespace torvane {

/// A real level with its script stopped and the flock at `flockPlace`, into which a test sends real enemies.
/// The bird cannot be touched until `exposeBird`. The test fails if a picture or a sound is missing.
class EnemyFixture : public LevelFixture {
protected:
    static constexpr Vec2 flockPlace{400, 576};
    static constexpr Vec2 midScreen{1200, 576};
    /// The movement entry that `hold` adds.
    static constexpr const char* holding = "AIHold";

    EnemyFixture();
    ~EnemyFixture() override;

    /// Sends it in as the levels do.
    static void bringIn(Enemy* enemy, Vec2 place, float heading = pi);
    /// Sends one in that stays where it is, with all of the screen as its shooting window.
    template <class Class>
    static WeakRef<Class> hold(typename Class::VariationEnum variation, Vec2 place = midScreen) {
        Class* enemy = Class::create(variation, holding);
        bringIn(enemy, place);
        return enemy;
    }
    /// Numbers a new spawn group.
    static int openGroup(int rewardedMembers = 0);
    /// The leader and the segments of a new snake.
    static std::vector<WeakRef<Enemy>> bringInSnake(const std::function<Enemy*()>& createPart, int parts, Vec2 place);

    /// Changes keys of one entry of a definition, so that a test does not depend on the game's balance.
    static void tune(const std::string& objectName, const std::string& entryName, const ValueMap& keys);

    /// Puts a real bullet of the flock into the middle of a body, and waits until it has hit.
    static void hit(GameObject& object, float damage, std::string_view bodyComponent = "body");
    static void exposeBird() { bird().setInvulnerable(false); }

    /// The enemies' bullets, missiles and wasps that are under way, oldest first.
    template <class T = GameObject>
    static std::vector<T*> shots() {
        std::vector<T*> found = allIn<T>(stage::Layer::bullet);
        std::erase_if(found, [](const T* shot) { return shot->objectType == e_playerBullet; });
        return found;
    }
    /// The directions, in degrees from 0 to 360, of the bullets that are under way once there are any.
    static std::vector<float> awaitShots();
    /// How many shots appear in that time.
    static int countShotsFor(float seconds);

    /// Whether the level holds no more nodes and bodies than at its start.
    bool isClean() const;

private:
    int nodesAtStart = 0;
    int bodiesAtStart = 0;
};

} // namespace torvane
