/*
 * Checks what follows when enemies, bullets and the bird touch: who is hurt, how often, who dies
 * and what the enemy's group is paid. A test places its enemies in the quiet level of
 * EnemyFixture, lets game time pass with tick(), run() or runUntil(), and then compares hit
 * points, counters and components. Enemies are held by weak references, so one that has left the
 * game reads as null. The fixture makes the bird invulnerable, so tests that measure its damage
 * call exposeBird() first.
 */
#include "enemies/AirMine.h"
#include "enemies/EnemyFixture.h"
#include "enemies/ErectingCow.h"
#include "enemies/Flyer.h"
#include "enemies/Jellyfish.h"
#include "enemies/Monkey.h"
#include "enemies/Shield.h"
#include "enemies/ShieldThrower.h"
#include "enemies/Snake.h"
#include "objects/Frames.h"
#include "objects/QueueManager.h"

#include <algorithm>

namespace torvane {
namespace {

class ContactTest : public EnemyFixture {
protected:
    // normalizedHp is the share of health left, so a bird of 200 hitpoints at 0.7 has taken 60.
    // The sum covers all hits since full health, not just the last.
    static float damageTaken() { return (1 - bird().normalizedHp) * bird().hitpoints; }
    static Vec2 birdPlace() { return stage::fromWorld(bird().body.getPosition()); }

    static WeakRef<ErectingCow> addCow(int group, Vec2 place) {
        auto* cow = ErectingCow::create(ErectingCow::e_erectingCow, "AI");
        // Set before the cow enters the game, because the group number decides which cows share a
        // herd and which counter its death lowers.
        cow->spawnId = group;
        bringIn(cow, place);
        return cow;
    }
};

TEST_F(ContactTest, TwoFatalHitsInOneStepPayOnce) {
    const auto crow = hold<Flyer>(Flyer::e_crow);
    crow->spawnId = openGroup(5);
    // Either bullet alone is enough to kill, and both barely move, so they strike together. The
    // group must fall from 5 to 4, not to 3.
    for (int i = 0; i < 2; ++i)
        Bullet::create(midScreen, 0.0001f, 0, 1, "coin_0.png", "e_playerBullet")->damage = crow->hp;
    ASSERT_TRUE(runUntil([&] { return !crow; }));
    EXPECT_EQ(game().waveEnemiesRemaining.back(), 4);
    EXPECT_EQ(game().enemiesKilled, 1);
}

TEST_F(ContactTest, ARammingFlyDiesOnTheBirdAndACrowDoesNot) {
    exposeBird();
    const auto crow = hold<Flyer>(Flyer::e_crow, birdPlace());
    const auto fly = hold<Flyer>(Flyer::e_flyMechanical, birdPlace());
    // Read before the collision, since the fly is gone afterwards. The bird must take both
    // damages, though only the fly dies of the contact.
    const float damage = crow->damage + fly->damage;
    run(2);
    EXPECT_TRUE(crow);
    EXPECT_FALSE(fly);
    EXPECT_NEAR(damageTaken(), damage, 0.1);
}

TEST_F(ContactTest, AWhaleHurtsBySecondsUntilItIsGone) {
    // For an enemy that hurts by time, damage is an amount per second: one second of touch costs
    // 60, and the second after the whale's removal must add nothing.
    tune("whale", "properties", {{"damage", 60}});
    exposeBird();
    const auto whale = hold<Flyer>(Flyer::e_whale, birdPlace());
    run(1);
    // Removed in the middle of the touch, so the contact has to end without the two moving apart.
    whale->removeFromParent();
    run(1);
    EXPECT_NEAR(damageTaken(), 60, 3);
}

TEST_F(ContactTest, AShieldedSwarmBirdCracksInStages) {
    const auto armoured = hold<Flyer>(Flyer::e_swarmShielded);
    const auto* look = armoured->getComponent<AnimationComponent>("bodyAnimation");
    const auto stages = static_cast<float>(look->crackNumber);
    for (int crack = 0; crack < look->crackNumber; ++crack) {
        // Aims at the middle of each stage's share of health, away from the borders where rounding
        // could pick the neighbour. With 4 stages and 100 hp the steps are 87.5, 62.5, 37.5 and
        // 12.5.
        armoured->setObjectHp(armoured->maxHp * (stages - static_cast<float>(crack) - 0.5f) / stages);
        run(0.3f);
        const auto frames = collectFrames(formatName(armoured->entry("bodyAnimation")["frames"].asString(), crack));
        EXPECT_EQ(std::ranges::count(frames, dynamic_cast<Sprite&>(*look->displayNode).getFrame()), 1) << crack;
    }
}

TEST_F(ContactTest, AMineShotFromAfarStillBlastsABirdInItsRadius) {
    // The mine sits 380 from the bird, just inside this radius, so the blast can reach it though
    // the two never touch.
    tune("airMine", "physics", {{"explosionRadius", 400}});
    exposeBird();
    const auto mine = hold<AirMine>(AirMine::e_airMine, birdPlace() + Vec2{380, 0});
    const float damage = mine->damage;
    hit(*mine, mine->hp);
    // The blast does not come with the shot: after 0.55 s the bird is still unhurt, and the damage
    // arrives by the time the mine is gone.
    run(0.55f);
    EXPECT_EQ(damageTaken(), 0);
    ASSERT_TRUE(runUntil([&] { return !mine; }));
    EXPECT_NEAR(damageTaken(), damage, 0.1);
}

// The mine lies on the bird, so both the touch and the blast could hurt it; together they may cost
// its damage only once.
TEST_F(ContactTest, ABirdThatSetsAMineOffIsHurtOnlyOnce) {
    exposeBird();
    const auto mine = hold<AirMine>(AirMine::e_seaMine, birdPlace());
    const float damage = mine->damage;
    ASSERT_TRUE(runUntil([&] { return !mine; }));
    EXPECT_NEAR(damageTaken(), damage, 0.1);
}

TEST_F(ContactTest, ACowsDeathEnragesItsOwnHerdWhichBurstsByItself) {
    const int herd = openGroup(2);
    const auto victim = addCow(herd, {1500, 200});
    const auto mate = addCow(herd, {1500, 900});
    const auto stranger = addCow(openGroup(), {1800, 576});
    // Starting from 1 hp shows that rage sets the health to twice the maximum, whatever was left
    // before.
    mate->setObjectHp(1);
    hit(*victim, victim->hp);
    EXPECT_EQ(mate->hp, 2 * mate->maxHp);
    EXPECT_EQ(stranger->hp, stranger->maxHp);
    // The normal behaviour ends at once, while the rage behaviour may take up to 5 s to appear.
    EXPECT_FALSE(mate->getComponent("AINormal"));

    ASSERT_TRUE(runUntil([&] { return mate->getComponent("AIRage"); }, 5));
    // An enraged cow bursts after about 10 s: it still has its body at 9.9 s and must be gone
    // within the next 2.
    run(9.9f);
    EXPECT_TRUE(mate->getComponent("body"));
    ASSERT_TRUE(runUntil([&] { return !mate; }, 2));
    // Group numbers start at 1, hence the index herd - 1. The burst lowers the group's counter
    // like a kill, but does not count as one.
    EXPECT_EQ(game().waveEnemiesRemaining.at(herd - 1), 0) << "both have paid";
    EXPECT_EQ(game().enemiesKilled, 1) << "but only one was killed";
}

TEST_F(ContactTest, ADeadCowDoesNotRiseInRage) {
    const int herd = openGroup();
    const auto first = addCow(herd, {1500, 200});
    hit(*first, first->hp);
    // The death of this second cow would enrage its herd, to which the first, already dead cow
    // still belongs.
    addCow(herd, {1500, 900})->setObjectHp(0);
    tick();
    EXPECT_FALSE(first->getComponent("body"));
}

TEST_F(ContactTest, AJellyfishsLightningLastsAsLongAsTheTouch) {
    exposeBird();
    const auto jellyfish = hold<Jellyfish>(Jellyfish::e_jellyfish, birdPlace());
    run(0.6f);
    EXPECT_TRUE(jellyfish->getChildByName("lightning"));
    EXPECT_GT(damageTaken(), 0);
    jellyfish->setPositionX(1800);
    EXPECT_TRUE(runUntil([&] { return !jellyfish->getChildByName("lightning"); }, 1));
    EXPECT_TRUE(bird().contacts.empty());
}

TEST_F(ContactTest, BackingOffAJellyfishIsNoEscapeWhileStillInItsReach) {
    tune("jellyfish", "properties", {{"damage", 60}});
    exposeBird();
    const auto jellyfish = hold<Jellyfish>(Jellyfish::e_jellyfish, birdPlace());
    run(0.5f);
    // Still within reach at a distance of 270, so the damage runs on: 0.5 s and 1 s at 60 per
    // second make 90.
    jellyfish->setPosition(birdPlace() + Vec2{270, 0});
    run(1);
    EXPECT_TRUE(jellyfish->getChildByName("lightning"));
    EXPECT_NEAR(damageTaken(), 90, 3);
}

TEST_F(ContactTest, AMonkeysShieldTurnsBulletsUntilItBreaks) {
    const auto monkey = hold<Monkey>(Monkey::e_monkey);
    // Gives the monkey time to get its shield, which is looked up next.
    tick(2);
    const WeakRef<Shield> shield = monkey->getChildByName<Shield>(Shield::monkeyShieldName);
    const WeakRef<Bullet> bullet = Bullet::create(stage::fromWorld(shield->getWorldPosition()) - Vec2{400, 0}, 5, 0, 3,
                                                  "coin_0.png", "e_playerBullet");
    bullet->damage = 1;
    ASSERT_TRUE(runUntil([&] { return shield->hp < shield->maxHp; }, 2));
    run(0.1f);
    ASSERT_TRUE(bullet);
    // The bullet was fired to the right, so a negative displacement means that it was turned back
    // rather than used up.
    EXPECT_LT(bullet->getDisplacement().x, 0);
    EXPECT_EQ(monkey->hp, monkey->maxHp);

    shield->setObjectHp(0);
    EXPECT_TRUE(runUntil([&] { return !shield; }, 2));
    run(2);
    EXPECT_TRUE(monkey->getComponent("body"));
}

TEST(ShieldTest, OnlyBulletsFromTheFrontBounceOff) {
    for (const float angle : {0.0f, pi / 2, -pi / 2})
        EXPECT_EQ(Shield::deflect(angle), e_reflect) << angle;
    // Half of pi is about 1.5708 and still reflects; 1.58 lies just beyond it and is absorbed.
    for (const float angle : {1.58f, -1.58f, pi})
        EXPECT_EQ(Shield::deflect(angle), e_absorb) << angle;
}

TEST_F(ContactTest, AThrowerIsUnguardedUntilItCatchesItsShieldAndThenThrowsAgain) {
    const auto thrower = hold<ShieldThrower>(ShieldThrower::e_shieldThrower, {1700, 576});
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(thrower->getChildByName("shield"));
        // The thrown shield flies as a bullet, so a shot on the stage means that the thrower has
        // none, and an empty stage that it is back.
        ASSERT_TRUE(runUntil([] { return !shots<Bullet>().empty(); }));
        EXPECT_FALSE(thrower->getChildByName("shield"));
        ASSERT_TRUE(runUntil([] { return shots<Bullet>().empty(); }));
        EXPECT_EQ(thrower->getChildren().size(), 2u) << "one picture and one shield";
    }
}

TEST_F(ContactTest, ADeadThrowersShieldDoesNotComeHome) {
    const auto thrower = hold<ShieldThrower>(ShieldThrower::e_shieldThrower);
    ASSERT_TRUE(runUntil([] { return !shots<Bullet>().empty(); }));
    thrower->setObjectHp(0);
    tick();
    // The flying shield returns to its thrower through this reference, which must be empty once
    // the thrower is dead.
    EXPECT_FALSE(shots<Bullet>().front()->thrower);
}

// Part 0 is not among the rewarded members, so the snake proper runs from 1 to 5. Killing 1, 5 and
// 3 leaves 2 as the new head and 4 as the new tail, which close up to one part length. Part 0 is
// never killed here but must vanish with the last of the others for the stage to be clean.
TEST_F(ContactTest, ACutSnakeGrowsNewEndsAndPaysForTheWhole) {
    const EventCount groupRewards(events::allWaveMembersKilled);
    const auto snake = bringInSnake([] { return Snake::create(Snake::e_seaSnake, holding); }, 6, {900, 576});
    run(1);
    EXPECT_TRUE(snake[2]->getChildByName(segment::finName));
    for (const int index : {1, 5, 3})
        snake[index]->setObjectHp(0);
    run(1);
    EXPECT_TRUE(snake[2]->getComponent(segment::head) && !snake[2]->getChildByName(segment::finName));
    EXPECT_TRUE(snake[4]->getComponent(segment::tail) && !snake[4]->getChildByName(segment::finName));
    EXPECT_NEAR(snake[2]->getPosition().distanceTo(snake[4]->getPosition()),
                dynamic_cast<Snake&>(*snake[2]).snakePartLength, 1);

    for (const int index : {2, 4})
        snake[index]->setObjectHp(0);
    EXPECT_TRUE(runUntil([&] { return isClean(); }));
    EXPECT_EQ(groupRewards(), 1);
}

TEST_F(ContactTest, ASnakesHeadBitesOnceAndDies) {
    const auto snake =
        bringInSnake([] { return Snake::create(Snake::e_snake, holding); }, 2, birdPlace() + Vec2{50, 0});
    const float damage = snake[1]->damage;
    // The bird is still invulnerable during this second, and the head must keep its one bite until
    // afterwards, or no damage would be measured.
    run(1);
    exposeBird();
    EXPECT_TRUE(runUntil([&] { return !snake[1]; }, 2));
    EXPECT_NEAR(damageTaken(), damage, 0.1);
}

} // namespace
} // namespace torvane
