/*
 * Drives real enemies through whole lives in a running level: entering, attacking, being killed or
 * removed, and leaving no nodes or bodies behind. Two tables feed two parameterised suites, one
 * for enemies that are sent in and one for projectiles that are set loose towards the bird. In the
 * first, `engage` spawns the row's enemy and waits until a hit counts, and the fighting and
 * removal tests go on from there. Enemies are held by weak references, so an empty reference tells
 * that the object is gone. The dummy has its own test, as it has no body to hit.
 */
#include "enemies/AimingCock.h"
#include "enemies/AirMine.h"
#include "enemies/Aligator.h"
#include "enemies/Dummy.h"
#include "enemies/EnemyFixture.h"
#include "enemies/ErectingCow.h"
#include "enemies/Flyer.h"
#include "enemies/FlyerShooter.h"
#include "enemies/FlyerVerticalShooter.h"
#include "enemies/Gorilla.h"
#include "enemies/Gunner.h"
#include "enemies/GunnerFlipping.h"
#include "enemies/HiveWild.h"
#include "enemies/Jellyfish.h"
#include "enemies/Missile.h"
#include "enemies/Monkey.h"
#include "enemies/Mushroom.h"
#include "enemies/Ostrich.h"
#include "enemies/Pig.h"
#include "enemies/Puffer.h"
#include "enemies/ShieldThrower.h"
#include "enemies/Snake.h"
#include "enemies/Squid.h"
#include "enemies/Target.h"
#include "enemies/Wasp.h"
#include "enemies/WirlingBird.h"
#include "objects/AIComponent.h"
#include "objects/SwarmManager.h"
#include "player/pickups/Collectable.h"

namespace torvane {
namespace {

// Bit flags, so each new one needs the next power of two. A row may join them: `armed |
// needsProvoking` is 1 + 8 = 9, which is an int and not a `Trait`, hence the type of
// `Life::traits`.
enum Trait { unarmed = 0, armed = 1, swarms = 2, slithers = 4, needsProvoking = 8 };

// One row of a table. Rows are filled by position, so a new field belongs at the end with a
// default, or every row has to change.
struct Life {
    const char* name;
    // A plain function pointer, so that one table can hold factories of different classes.
    Enemy* (*create)(std::string_view movement);
    const char* movement;
    // Compared with the enemy's `damageType` once it is on the screen.
    DamageType touch;
    int traits = unarmed;
    // The default lies beyond the right edge at mid height, and the default heading points left.
    Vec2 from{2448, 576};
    float heading = pi;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of `Life`.
// Without it a failing row is printed as raw bytes.
void PrintTo(const Life& life, std::ostream* out) {
    *out << life.name;
}

// Binds a class and one of its variations at compile time. Each instantiation is an ordinary
// function that returns the base pointer, so its address fits `Life::create`.
template <class Class, auto variation>
Enemy* a(std::string_view movement) {
    return Class::create(variation, movement);
}

constexpr DamageType once = e_instantDamage;
constexpr DamageType steady = e_continuousDamage;
constexpr DamageType harmless = e_noContactDamage;

// clang-format off
const Life lives[] = {
    {"crowWeak", a<Flyer, Flyer::e_crowWeak>, "AIStraight", once},
    {"crow", a<Flyer, Flyer::e_crow>, "AISwoopToTop", once},
    {"swarm", a<Flyer, Flyer::e_swarm>, "AIHoming", steady, swarms},
    {"swarmAggresive", a<Flyer, Flyer::e_swarmAggresive>, "AIHoming", steady, swarms},
    {"swarmVeryWeak", a<Flyer, Flyer::e_swarmVeryWeak>, "AIStraight", steady, swarms},
    {"swarmWeak", a<Flyer, Flyer::e_swarmWeak>, "AIStraight", steady, swarms},
    {"swarmJerk", a<Flyer, Flyer::e_swarmJerk>, "AIStraight", steady, swarms},
    {"swarmShielded", a<Flyer, Flyer::e_swarmShielded>, "AIHoming", steady, swarms},
    {"fly", a<Flyer, Flyer::e_fly>, "AIStraight", once},
    {"flyStrong", a<Flyer, Flyer::e_flyStrong>, "AIStraight", once},
    {"flyMechanical", a<Flyer, Flyer::e_flyMechanical>, "AI", once},
    {"fishWeak", a<Flyer, Flyer::e_fishWeak>, "AI", once},
    {"fish", a<Flyer, Flyer::e_fish>, "AIStraight", once},
    {"fishFast", a<Flyer, Flyer::e_fishFast>, "AIStraight", once},
    {"fishSwarm", a<Flyer, Flyer::e_fishSwarm>, "AIHoming", steady, swarms},
    {"whale", a<Flyer, Flyer::e_whale>, "AIStraight", steady},
    {"shooterCrow", a<FlyerShooter, FlyerShooter::e_shooterCrow>, "AIStraight", once, armed},
    {"upShooterCrow", a<FlyerVerticalShooter, FlyerVerticalShooter::e_upShooterCrow>, "AIRandomWave", once, armed, {2448, 133}},
    {"downShooterCrow", a<FlyerVerticalShooter, FlyerVerticalShooter::e_downShooterCrow>, "AIRandomWave", once, armed, {2448, 1019}},
    {"wirlingBird", a<WirlingBird, WirlingBird::e_wirlingBird>, "AITurnTop", once, unarmed, {2253, 1267}},
    {"wirlingBirdStrong", a<WirlingBird, WirlingBird::e_wirlingBirdStrong>, "AICircle", once, unarmed, {2448, 976}},
    {"target", a<Target, Target::e_target>, "AIStraight", once, unarmed, {1280, 432}},
    {"aimingCock", a<AimingCock, AimingCock::e_aimingCock>, "AI", steady, armed},
    {"aimingCockBoss", a<AimingCock, AimingCock::e_aimingCockBoss>, "AI", steady, armed},
    {"aimingCockBossFinal", a<AimingCock, AimingCock::e_aimingCockBossFinal>, "AI", steady, armed},
    {"gunnerUnshielded", a<AimingCock, AimingCock::e_gunnerUnshielded>, "AI", steady, armed},
    {"rocketLauncherHoming", a<Gunner, Gunner::e_rocketLauncherHoming>, "AIVerticalFollow", once, armed},
    {"straightHuman", a<Gunner, Gunner::e_straightHuman>, "AIVerticalFollow", once, armed},
    {"diver", a<Gunner, Gunner::e_diver>, "AIVerticalFollow", once, armed},
    {"hedgehog", a<GunnerFlipping, GunnerFlipping::e_hedgehog>, "AIStraight", harmless, armed},
    {"aligator", a<Aligator, Aligator::e_aligator>, "AI", steady, armed},
    {"seaAligator", a<Aligator, Aligator::e_seaAligator>, "AI", steady, armed},
    {"ostrichAiming", a<Ostrich, Ostrich::e_ostrichAiming>, "AI", steady, armed},
    {"ostrichFast", a<Ostrich, Ostrich::e_ostrichFast>, "AI", steady, armed},
    {"ostrichStrong", a<Ostrich, Ostrich::e_ostrichStrong>, "AI", steady, armed},
    {"shieldThrower", a<ShieldThrower, ShieldThrower::e_shieldThrower>, "AIVerticalSweep", once, armed},
    {"monkey", a<Monkey, Monkey::e_monkey>, "AI", harmless, armed},
    {"gorilla", a<Gorilla, Gorilla::e_gorilla>, "AI", steady, armed, {2448, 776}},
    {"hiveWild", a<HiveWild, HiveWild::e_hiveWild>, "AIDropWaitGoUp", once, armed | needsProvoking, {1538, 2304}},
    {"mushroom", a<Mushroom, Mushroom::e_mushroom>, "AI", harmless, armed},
    {"puffer", a<Puffer, Puffer::e_puffer>, "AIStraight", harmless, armed},
    {"bangingPig", a<Pig, Pig::e_bangingPig>, "AI", steady, armed},
    {"airMine", a<AirMine, AirMine::e_airMine>, "AI", once},
    {"seaMine", a<AirMine, AirMine::e_seaMine>, "AI", once},
    {"erectingCow", a<ErectingCow, ErectingCow::e_erectingCow>, "AI", once},
    {"jellyfish", a<Jellyfish, Jellyfish::e_jellyfish>, "AIBurst", steady, unarmed, {1200, -100}, pi / 2},
    {"snake", a<Snake, Snake::e_snake>, "AIHomingEase", once, slithers},
    {"snakeWeak", a<Snake, Snake::e_snakeWeak>, "AISinEase", once, slithers},
    {"snakeFast", a<Snake, Snake::e_snakeFast>, "AISin", once, slithers},
    {"snakeHoming", a<Snake, Snake::e_snakeHoming>, "AIHomingEase", once, slithers},
    {"seaSnake", a<Snake, Snake::e_seaSnake>, "AISinEase", once, slithers},
    {"squid", a<Squid, Squid::e_squid>, "AIStraight", steady, armed, {-500, 576}, 0},
};

// These rows use no traits, place or heading, because `ProjectileLifeTest` places its projectiles
// itself.
const Life projectiles[] = {
    {"missileFast", a<Missile, Missile::e_missileFast>, "AI", harmless},
    {"missileHoming", a<Missile, Missile::e_missileHoming>, "AI", harmless},
    {"missile", a<Missile, Missile::e_missile>, "AI", harmless},
    {"seaMissileHoming", a<Missile, Missile::e_seaMissileHoming>, "AI", harmless},
    {"wasp", a<Wasp, Wasp::e_wasp>, "AI", once},
};
// clang-format on

/// Long enough for the slowest platform to leave the play area.
constexpr float clearingTime = 120;

// An ASSERT inside `engage` leaves that method but not the test, so callers wrap it in
// ASSERT_NO_FATAL_FAILURE. Otherwise they would go on with an enemy that may be null.
class EnemyLifeTest : public EnemyFixture, public testing::WithParamInterface<Life> {
protected:
    /// Sends the enemy in, and waits until it is on the screen and, if it is armed, has fired.
    void engage() {
        spawn();
        ASSERT_EQ(enemy->getName(), life.name);
        // A vanished enemy also ends the wait, so that the next line can report it instead of this
        // one running into its time limit.
        ASSERT_TRUE(runUntil([&] { return !enemy || Rect(150, 0, 1750, 1152).contains(enemy->getPosition()); }));
        ASSERT_TRUE(enemy) << "never came onto the screen";
        // Some rows start on the screen, such as `target` at {1280, 432}, and pass the wait above
        // at once. The extra time lets them move before their place is compared with the start.
        run(0.2f);
        EXPECT_NE(enemy->getPosition(), life.from);
        EXPECT_EQ(enemy->damageType, life.touch);

        // A hive lets out nothing at full health. At 70 percent it has lost three tenths, which is
        // enough to make it attack.
        if (life.traits & needsProvoking)
            enemy->setObjectHp(enemy->maxHp * 0.7f);
        if (life.traits & armed) {
            ASSERT_TRUE(runUntil([] { return !shots().empty(); })) << "never attacked";
            EXPECT_GT(shots().front()->damage, 0);
        }
        // Hits do not count before this point: a boss, for instance, is invulnerable for a while
        // after it enters. An enemy that dies during the wait keeps the condition false, so the
        // wait fails.
        ASSERT_TRUE(runUntil([&] { return enemy && !enemy->invulnerable && enemy->getPositionX() < 1900; }));
    }

    // googletest sets the parameter before it constructs the fixture, so a member initialiser may
    // read it.
    const Life& life = GetParam();
    WeakRef<Enemy> enemy;

private:
    void spawn() {
        if (life.traits & slithers) {
            // A snake is built from several parts by the same factory. The test follows the last
            // one, and `bringInSnake` takes the place of the group and entry steps below.
            enemy = bringInSnake([&] { return life.create(life.movement); }, 2, life.from).back();
            return;
        }
        enemy = life.create(life.movement);
        // The group has one rewarded member, so killing this enemy completes it. The number must
        // be set before the swarm manager below, whose node name is made from it.
        enemy->spawnId = openGroup(1);
        if (life.traits & swarms) {
            // A swarm flyer gets a manager in the enemies' layer, with the flock as its target and
            // the flyer as its single member.
            auto* swarm =
                stage::layer(stage::Layer::enemies)->addChild(SwarmManager::create(), groupManagerName(enemy->spawnId));
            swarm->setTarget(&flock());
            swarm->members.emplace_back(enemy.get());
        }
        bringIn(enemy, life.from, life.heading);
    }
};

// Kills the enemy in two hits, then waits for rewards, effects and shots to go. The second wait
// matters: the counts checked after it would also show a reward or a countdown that came twice.
TEST_P(EnemyLifeTest, FightsDiesPaysAndLeavesNothing) {
    ASSERT_NO_FATAL_FAILURE(engage());
    const float hpBefore = enemy->hp;
    // A hit of 1 must cost exactly 1, which shows that neither armour nor scaling changes the
    // damage.
    hit(*enemy, 1);
    EXPECT_EQ(enemy->hp, hpBefore - 1);

    // A fraction of a coin is only a chance of one.
    const bool surelyDropsCoins = enemy->coin >= 1;
    // The counter has to exist before the deadly hit, or it would miss the event.
    const EventCount groupRewards(events::allWaveMembersKilled);
    // This is one point more than is left. With 10 points at first, 9 remain and the hit takes 10.
    hit(*enemy, hpBefore);
    EXPECT_TRUE(runUntil([&] { return groupRewards() > 0; }, 1));
    // The group's reward is one collectable. A `coin` of 1 or more adds at least another, so two
    // are expected then, and one otherwise.
    EXPECT_GE(allIn<Collectable>(stage::Layer::stuffOver).size(), surelyDropsCoins ? 2u : 1u) << "gold bar and coins";
    EXPECT_FALSE(allIn(stage::Layer::explosion).empty());

    EXPECT_TRUE(runUntil([&] { return isClean(); }, clearingTime));
    EXPECT_FALSE(enemy);
    EXPECT_EQ(groupRewards(), 1);
    // `openGroup(1)` started the count at 1, so a second countdown would show as -1.
    EXPECT_EQ(game().waveEnemiesRemaining.back(), 0) << "it is counted down once";
    EXPECT_GT(game().enemiesKilled, 0);
}

// Removal is not a kill, so the group still counts its one member. Shots already under way may
// need the long wait to leave.
TEST_P(EnemyLifeTest, CanBeRemovedInMidAttack) {
    ASSERT_NO_FATAL_FAILURE(engage());
    enemy->removeFromParent();
    EXPECT_TRUE(runUntil([&] { return isClean(); }, clearingTime));
    EXPECT_FALSE(enemy);
    EXPECT_EQ(game().waveEnemiesRemaining.back(), 1) << "it pays nothing";
}

TEST_P(EnemyLifeTest, IsOnlyAPictureInTheMemoryGame) {
    // The switch takes effect in the following tick. The new scene has no level, so the body count
    // below must be zero altogether, not merely unchanged.
    director().replaceScene(Scene::create());
    tick();
    // The flag is set before the enemy is created, so that it holds during creation too.
    game().isMemoryGame = true;
    enemy = scene()->addChild(life.create("AI"));
    run(5);
    EXPECT_TRUE(enemy);
    EXPECT_EQ(PhysicsBody::countAlive(), 0);
}

// Sets one projectile loose at the bird's height, flying left from x 1000. The bird stays
// untouchable unless a test exposes it, which decides between a hit and a miss.
class ProjectileLifeTest : public EnemyFixture, public testing::WithParamInterface<Life> {
protected:
    // The level is ready here and `projectile` already exists, because base classes and member
    // initialisers run before this body.
    ProjectileLifeTest() {
        projectile->setLoose({1000, bird().body.getPosition().y}, pi);
        tick();
    }

    WeakRef<Enemy> projectile = GetParam().create(GetParam().movement);
};

TEST_P(ProjectileLifeTest, IgnoresBulletsHurtsABirdOnceAndPaysNothing) {
    EXPECT_EQ(projectile->getName(), GetParam().name);
    EXPECT_EQ(projectile->damageType, GetParam().touch);
    const float damage = projectile->damage;
    // A hit as large as its full health would destroy it if bullets counted.
    hit(*projectile, projectile->maxHp);
    EXPECT_EQ(projectile->hp, projectile->maxHp);

    exposeBird();
    EXPECT_TRUE(runUntil([&] { return !projectile; }));
    // Turns the lost share into points: a bird of 100 points at 0.9 has lost 10. A second hit
    // would double the loss and miss the tolerance.
    EXPECT_NEAR((1 - bird().normalizedHp) * bird().hitpoints, damage, 0.1);
    EXPECT_TRUE(allIn<Collectable>(stage::Layer::stuffOver).empty());
    EXPECT_TRUE(runUntil([&] { return isClean(); }));
}

// The short run lets it fly for a while first, so that what it leaves behind is part of the check.
TEST_P(ProjectileLifeTest, TakesItsTrailAlongWhenRemoved) {
    run(0.3f);
    projectile->removeFromParent();
    EXPECT_TRUE(runUntil([&] { return isClean(); }, 3));
}

TEST_P(ProjectileLifeTest, EndsByItselfWhenItMisses) {
    EXPECT_TRUE(runUntil([&] { return isClean(); }, clearingTime));
}

// googletest appends this to the test's name, so row names must be unique within a table and hold
// only letters, digits and underscores.
std::string nameOf(const testing::TestParamInfo<Life>& row) {
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cast, EnemyLifeTest, testing::ValuesIn(lives), nameOf);
INSTANTIATE_TEST_SUITE_P(Cast, ProjectileLifeTest, testing::ValuesIn(projectiles), nameOf);

using DummyTest = EnemyFixture;

// The body count is taken before creation and compared after entry, so a body added at either step
// would show.
TEST_F(DummyTest, LeadsAcrossTheScreenWithoutABodyAndLeaves) {
    const int bodies = PhysicsBody::countAlive();
    const WeakRef<Enemy> dummy = Dummy::create(Dummy::e_dummy, "AIAggro");
    bringIn(dummy, {2448, 576});
    EXPECT_EQ(PhysicsBody::countAlive(), bodies);
    EXPECT_TRUE(runUntil([&] { return dummy && dummy->getPositionX() < 1500; }));
    EXPECT_TRUE(runUntil([&] { return isClean(); }, clearingTime));
    EXPECT_EQ(game().enemiesKilled, 0);
}

} // namespace
} // namespace torvane
