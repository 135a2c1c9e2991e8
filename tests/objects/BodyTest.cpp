/*
 * Builds physics bodies from JSON definitions and steps the world to see whom they touch, what a
 * touch costs and what remains when a body or its owner goes. The enemy's body lives in a
 * B2Component and the bird's in the fixture, so that a test can end either side, or an owner
 * before its body. New contacts show after stepWorld, while the removal of a component or a body
 * clears them at once. The last two tests turn to the objects themselves, their count of kills and
 * their drops.
 */
#include "engine/base/AssetError.h"
#include "objects/B2Component.h"
#include "objects/ObjectFixture.h"

#include <box2d/box2d.h>
#include <gmock/gmock.h>

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Each polygon or circle has its scale under its own key: 2 for the body, 0.5 for the arm. The
// blast radius stays at 300 whatever the scale is.
constexpr const char* enemy = R"({"physics": {"plist": "shapes", "body": "ball", "scale": 2, "arm": "plank",
    "armScale": 0.5, "blastRadius": 300, "collisionType": "enemyBodyCollidePlayerBodyAndBullet"}})";

class BodyTest : public ObjectFixture {
protected:
    /// A bird at the flock's place, touched by an enemy that hurts continuously.
    void touchBirdWithEnemy() {
        bird = addProbe("{}", flockPlace);
        birdBody = PhysicsBody(bird, flockPlace);
        birdBody.addCircle(40, collision::playerBody);
        foe = addProbe(enemy, flockPlace);
        foe->damage = 30;
        foe->addComponent(B2Component::createBody(foe, "body"));
        stepWorld();
        ASSERT_THAT(bird->contacts, ElementsAre(foe));
        // A sixtieth of the damage of 30, which is the share of one frame at 60 a second.
        ASSERT_FLOAT_EQ(bird->dotDamage(), 0.5f);
    }

    Probe* bird = nullptr;
    Probe* foe = nullptr;
    // Not a component of the bird, so it outlives the bird's removal and lasts until it is reset
    // or the test ends.
    PhysicsBody birdBody;
};

TEST_F(BodyTest, ShapesAreScaledByTheirOwnKeyAndFollowTheOwner) {
    Probe* owner = addProbe(enemy, {1000, 500});
    const PhysicsBody& ball = owner->addComponent(B2Component::createBody(owner, "body"))->body;
    const PhysicsBody& arm = owner->addComponent(B2Component::createBody(owner, "arm", "hitBox", {0, 30}))->body;
    const PhysicsBody& blast = owner->addComponent(B2Component::createCircleBody(owner, "blast"))->body;

    EXPECT_TRUE(ball.contains({1099, 500}) && !ball.contains({1101, 500}));
    EXPECT_TRUE(blast.contains({1299, 500}) && !blast.contains({1301, 500}));
    EXPECT_TRUE(arm.contains({1099, 530}) && !arm.contains({1103, 530})) << "only the last polygon, at half size";
    EXPECT_TRUE(ball.getFixture()->IsSensor()) << "whatever the file says";

    owner->setPosition(700, 500);
    owner->setRotation(90);
    tick();
    // The turn carries the offset along: (0, 30) above the owner becomes (30, 0) beside it, and
    // 700 + 30 is 730.
    EXPECT_TRUE(isNear(arm.getPosition(), {730, 500}));
    EXPECT_TRUE(arm.contains({730, 410})) << "a clockwise quarter turn points it down";
}

TEST_F(BodyTest, OnlyInstantDamageFromTheScreenHurts) {
    struct Case {
        DamageType type;
        float x;
        float hpLeft;
    };
    // The screen ends at 2048, so 2047.9 is a hit and 2048 is not. A hit takes 10 - 25 = -15: hit
    // points are not held at zero.
    for (const Case& hit : {Case{e_instantDamage, 2047.9f, -15},
                            {e_instantDamage, 2048, 10},
                            {e_continuousDamage, 100, 10},
                            {e_noContactDamage, 100, 10}}) {
        Probe* victim = addProbe(enemy, {});
        victim->hp = 10;
        Probe* attacker = addProbe("{}", {hit.x, 0});
        attacker->damageType = hit.type;
        attacker->damage = 25;
        // Calling beginContact directly needs neither a step nor an overlap, so the attacker can
        // stand anywhere while the victim stays at the origin.
        victim->addComponent(B2Component::createBody(victim, "body"))->beginContact(attacker, nullptr);
        EXPECT_EQ(victim->hp, hit.hpLeft) << hit.type << " at " << hit.x;
    }
}

TEST_F(BodyTest, RemovingTheComponentEndsTheContactForBoth) {
    touchBirdWithEnemy();
    foe->removeComponent("body");
    EXPECT_EQ(bird->contactsEnded, 1);
    EXPECT_EQ(foe->contactsEnded, 1);
    EXPECT_EQ(PhysicsBody::countAlive(), 1);
}

TEST_F(BodyTest, AFreedEnemyStopsHurtingWithoutAContactEnd) {
    touchBirdWithEnemy();
    foe->removeFromParent();
    EXPECT_THAT(bird->contacts, IsEmpty());
    // Unlike the removal of the component, freeing the enemy empties the list without an end
    // callback, so clean-up that is tied to the callback does not run here.
    EXPECT_EQ(bird->contactsEnded, 0);
    EXPECT_EQ(PhysicsBody::countAlive(), 1);
}

TEST_F(BodyTest, ABirdThatLosesItsBodyForgetsWhatItTouched) {
    touchBirdWithEnemy();
    birdBody.reset();
    EXPECT_THAT(bird->contacts, IsEmpty());
    EXPECT_THAT(foe->contacts, IsEmpty());
}

TEST_F(BodyTest, ABodyThatOutlivesItsOwnerReachesNobody) {
    touchBirdWithEnemy();
    bird->removeFromParent();
    // Moving away ends the overlap with a body whose owner is gone. The step must get through this
    // without telling the foe.
    foe->setPosition(2000, 0);
    stepWorld();
    EXPECT_EQ(foe->contactsEnded, 0);
}

TEST_F(BodyTest, AGrowingFixtureMeetsNewcomersButKeepsOldContacts) {
    touchBirdWithEnemy();
    Probe* farBird = addProbe("{}", {});
    // 400 from the foe is out of reach for radii of 100 + 40 but within 400 + 40. The place of the
    // body decides, not that of its probe at the origin.
    PhysicsBody farBody(farBird, flockPlace + Vec2{400, 0});
    farBody.addCircle(40, collision::playerBody);
    stepWorld();
    ASSERT_EQ(farBird->contactsBegun, 0);

    PhysicsBody& blast = foe->getComponent<B2Component>("body")->body;
    blast.setRadius(400);
    blast.setFilter(collision::enemyBullet);
    stepWorld();
    EXPECT_EQ(farBird->contactsBegun, 1);
    // Still 1: the new radius and filter must not make the existing contact begin a second time.
    EXPECT_EQ(bird->contactsBegun, 1);
}

TEST_F(BodyTest, BrokenDefinitionsAreNamed) {
    const auto build = [this](const char* json, const char* name, const char* fixture) {
        // Captures by copy, since the parameters of build are gone when the matcher calls the
        // returned lambda.
        return [=, this] { B2Component::createBody(addProbe(json, {}), name, fixture); };
    };
    EXPECT_THAT(build(enemy, "leg", "hitBox"), ThrowsMessage<AssetError>(HasSubstr("legScale")));
    EXPECT_THAT(build(enemy, "body", "nose"), ThrowsMessage<AssetError>(HasSubstr("nose")));
    EXPECT_THAT(build(R"({"physics": {"collisionType": "ghost"}})", "body", "hitBox"),
                ThrowsMessage<AssetError>(HasSubstr("collisionType")));
    EXPECT_EQ(PhysicsBody::countAlive(), 0);
}

using GameObjectTest = ObjectFixture;

TEST_F(GameObjectTest, OnlyDeadEnemiesCountAsKilledAndOnlyOnceFreed) {
    const auto free = [](const char* type, float hp) {
        const int before = game().enemiesKilled;
        GameObject* object = GameObject::create();
        object->setObjectType(type);
        object->setObjectHp(hp);
        EXPECT_EQ(game().enemiesKilled, before);
        // The object was never given a parent, so the tick frees it, and this is when the count
        // moves. Zero hit points alone change nothing, as the check before shows.
        tick();
        return game().enemiesKilled - before;
    };
    EXPECT_EQ(free("e_enemy", 0), 1);
    EXPECT_EQ(free("e_enemy", 0.5f), 0);
    EXPECT_EQ(free("e_player", 0), 0);
    EXPECT_EQ(free("e_ENEMY", 0), 0);
}

TEST_F(GameObjectTest, PowerUpsDropOnlyOnLevelsThatAllowThem) {
    Probe* dying = addProbe("{}", {10, 20});
    // Both calls drop a coin, one at the object's own place and one at the given place. Level 0
    // adds no power-up, level 10 does.
    game().currentLevel = 0;
    dying->valueRelease();
    game().currentLevel = 10;
    dying->valueReleaseWithPosition({30, 40});
    EXPECT_THAT(drops->coins, ElementsAre(Vec2{10, 20}, Vec2{30, 40}));
    EXPECT_THAT(drops->powerUps, ElementsAre(Vec2{30, 40}));
}

} // namespace
} // namespace torvane
