/*
 * Makes enemies, bosses and coins from kinds and plain values. A table pairs each kind with two
 * functions, one that creates the object and one that gives it a body, and both public calls for
 * enemies go through the same lookup. The caller must use the same kind for both steps, since the
 * second casts the object back to the class that the kind stands for. Boss1 and coins bypass the
 * table and have methods of their own.
 */
#include "levels/EnemyFactory.h"

#include "bosses/Boss1.h"
#include "bosses/BossFat.h"
#include "bosses/FinalBoss.h"
#include "bosses/SeaBoss.h"
#include "enemies/AimingCock.h"
#include "enemies/AirMine.h"
#include "enemies/Aligator.h"
#include "enemies/Dummy.h"
#include "enemies/ErectingCow.h"
#include "enemies/Flyer.h"
#include "enemies/FlyerShooter.h"
#include "enemies/FlyerVerticalShooter.h"
#include "enemies/Gorilla.h"
#include "enemies/Gunner.h"
#include "enemies/GunnerFlipping.h"
#include "enemies/HiveWild.h"
#include "enemies/Jellyfish.h"
#include "enemies/Monkey.h"
#include "enemies/Mushroom.h"
#include "enemies/Ostrich.h"
#include "enemies/Pig.h"
#include "enemies/Puffer.h"
#include "enemies/ShieldThrower.h"
#include "enemies/Snake.h"
#include "enemies/Squid.h"
#include "enemies/Target.h"
#include "enemies/WirlingBird.h"
#include "player/pickups/Coin.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace torvane {
namespace {

using enum EnemyKind;

// Plain function pointers suffice, as the rows carry no state beyond their kind.
struct EnemyClass {
    EnemyKind kind;
    GameObject* (*create)(const std::string& aiName);
    void (*createBody)(GameObject& enemy, Vec2 worldPosition, float angle);
};

// The variation is a template argument so that the lambdas need no capture; only then do they turn
// into function pointers. `classOf<Flyer, Flyer::e_crow>(e_crow)` thus gives a row whose first
// function calls Flyer::create with Flyer::e_crow.
template <class Class, auto variation>
EnemyClass classOf(EnemyKind kind) {
    // The declared return type turns the class's own pointer into a GameObject pointer, which the
    // function pointer's type demands.
    return {kind, [](const std::string& aiName) -> GameObject* { return Class::create(variation, aiName); },
            [](GameObject& enemy, Vec2 at, float angle) { static_cast<Class&>(enemy).createBody(at.x, at.y, angle); }};
}

// The order of the rows doesn't matter, but a kind needs one here before a level can send it in,
// besides its name in EnemyKind.cpp. In each row the qualified enumerator is the class's variation
// and the bare one the EnemyKind. The table is filled at run time, during static initialisation,
// so other static objects must not create enemies while they are being set up.
const std::vector<EnemyClass> enemyClasses = {
    classOf<Flyer, Flyer::e_crowWeak>(e_crowWeak),
    classOf<Flyer, Flyer::e_crow>(e_crow),
    classOf<Flyer, Flyer::e_swarm>(e_swarm),
    classOf<Flyer, Flyer::e_swarmAggresive>(e_swarmAggresive),
    classOf<Flyer, Flyer::e_swarmVeryWeak>(e_swarmVeryWeak),
    classOf<Flyer, Flyer::e_swarmWeak>(e_swarmWeak),
    classOf<Flyer, Flyer::e_swarmJerk>(e_swarmJerk),
    classOf<Flyer, Flyer::e_swarmShielded>(e_swarmShielded),
    classOf<Flyer, Flyer::e_fly>(e_fly),
    classOf<Flyer, Flyer::e_flyStrong>(e_flyStrong),
    classOf<Flyer, Flyer::e_flyMechanical>(e_flyMechanical),
    classOf<Flyer, Flyer::e_fishWeak>(e_fishWeak),
    classOf<Flyer, Flyer::e_fish>(e_fish),
    classOf<Flyer, Flyer::e_fishFast>(e_fishFast),
    classOf<Flyer, Flyer::e_fishSwarm>(e_fishSwarm),
    classOf<Flyer, Flyer::e_whale>(e_whale),
    classOf<FlyerShooter, FlyerShooter::e_shooterCrow>(e_shooterCrow),
    classOf<FlyerVerticalShooter, FlyerVerticalShooter::e_upShooterCrow>(e_upShooterCrow),
    classOf<FlyerVerticalShooter, FlyerVerticalShooter::e_downShooterCrow>(e_downShooterCrow),
    classOf<WirlingBird, WirlingBird::e_wirlingBird>(e_wirlingBird),
    classOf<Dummy, Dummy::e_dummy>(e_dummy),
    classOf<Target, Target::e_target>(e_target),
    classOf<AimingCock, AimingCock::e_aimingCock>(e_aimingCock),
    classOf<AimingCock, AimingCock::e_aimingCockBoss>(e_aimingCockBoss),
    classOf<AimingCock, AimingCock::e_aimingCockBossFinal>(e_aimingCockBossFinal),
    classOf<Gunner, Gunner::e_straightHuman>(e_straightHuman),
    classOf<Gunner, Gunner::e_diver>(e_diver),
    classOf<GunnerFlipping, GunnerFlipping::e_hedgehog>(e_hedgehog),
    classOf<Aligator, Aligator::e_aligator>(e_aligator),
    classOf<Aligator, Aligator::e_seaAligator>(e_seaAligator),
    classOf<Ostrich, Ostrich::e_ostrichAiming>(e_ostrichAiming),
    classOf<Ostrich, Ostrich::e_ostrichFast>(e_ostrichFast),
    classOf<Ostrich, Ostrich::e_ostrichStrong>(e_ostrichStrong),
    classOf<ShieldThrower, ShieldThrower::e_shieldThrower>(e_shieldThrower),
    classOf<Monkey, Monkey::e_monkey>(e_monkey),
    classOf<Gorilla, Gorilla::e_gorilla>(e_gorilla),
    classOf<HiveWild, HiveWild::e_hiveWild>(e_hiveWild),
    classOf<Mushroom, Mushroom::e_mushroom>(e_mushroom),
    classOf<Puffer, Puffer::e_puffer>(e_puffer),
    classOf<Pig, Pig::e_bangingPig>(e_bangingPig),
    classOf<AirMine, AirMine::e_airMine>(e_airMine),
    classOf<AirMine, AirMine::e_seaMine>(e_seaMine),
    classOf<ErectingCow, ErectingCow::e_erectingCow>(e_erectingCow),
    classOf<Jellyfish, Jellyfish::e_jellyfish>(e_jellyfish),
    classOf<Snake, Snake::e_snake>(e_snake),
    classOf<Snake, Snake::e_snakeWeak>(e_snakeWeak),
    classOf<Snake, Snake::e_snakeFast>(e_snakeFast),
    classOf<Snake, Snake::e_snakeHoming>(e_snakeHoming),
    classOf<Snake, Snake::e_seaSnake>(e_seaSnake),
    classOf<Squid, Squid::e_squid>(e_squid),
    classOf<BossFat, BossFat::e_bossFat>(e_bossFat),
    classOf<BossFat, BossFat::e_bossFatFinal>(e_bossFatFinal),
    classOf<SeaBoss, SeaBoss::e_seaBoss>(e_seaBoss),
    classOf<SeaBoss, SeaBoss::e_seaBossFinal>(e_seaBossFinal),
    classOf<FinalBoss, FinalBoss::e_finalBoss>(e_finalBoss),
};

// A linear search, where the first matching row would win. The reference stays good because the
// table never changes.
const EnemyClass& findClass(EnemyKind kind) {
    const auto row = std::ranges::find(enemyClasses, kind, &EnemyClass::kind);
    if (row == enemyClasses.end())
        throw std::logic_error("No class is registered for the enemy \"" + std::string(objectName(kind)) + '"');
    return *row;
}

} // namespace

GameObject* EnemyFactory::create(EnemyKind kind, const std::string& aiName) const {
    return findClass(kind).create(aiName);
}

// The cast in the row is unchecked: `enemy` must come from `create` with this kind.
void EnemyFactory::createBody(EnemyKind kind, GameObject& enemy, Vec2 worldPosition, float angle) const {
    findClass(kind).createBody(enemy, worldPosition, angle);
}

GameObject* EnemyFactory::createBoss1(Node& parent, bool isBossRush) const {
    Boss1* boss = Boss1::create(&parent);
    // Set after creation, so nothing that runs inside Boss1::create sees the value yet.
    boss->isBossRush = isBossRush;
    return boss;
}

// `boss` must be what createBoss1 returned, for the cast checks nothing.
void EnemyFactory::createBoss1Body(GameObject& boss) const {
    static_cast<Boss1&>(boss).createBody();
}

Node* EnemyFactory::createCoin(float value, float scrollFactor) const {
    Coin* coin = Coin::create(value, Coin::frames, false);
    coin->scrollSpeed = scrollFactor;
    return coin;
}

} // namespace torvane
