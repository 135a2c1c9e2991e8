#pragma once

#include <string_view>

namespace torvane {

/// What a level script can send in: one variation of one enemy class, named after its definition.
/// Scripts know enemies only by kind, so a level can be built and counted without a scene.
enum class EnemyKind {
    // Crows and swarms
    e_crowWeak,
    e_crow,
    e_shooterCrow,
    e_upShooterCrow,
    e_downShooterCrow,
    e_wirlingBird,
    e_swarm,
    e_swarmAggresive,
    e_swarmVeryWeak,
    e_swarmWeak,
    e_swarmJerk,
    e_dummy,

    // Launchers, farm animals and snakes
    e_ostrichAiming,
    e_ostrichFast,
    e_ostrichStrong,
    e_aligator,
    e_aimingCock,
    e_bangingPig,
    e_erectingCow,
    e_airMine,
    e_target,
    e_snake,
    e_snakeWeak,
    e_snakeFast,
    e_snakeHoming,

    // The jungle
    e_fly,
    e_flyStrong,
    e_flyMechanical,
    e_swarmShielded,
    e_hedgehog,
    e_hiveWild,
    e_mushroom,
    e_monkey,
    e_gorilla,
    e_shieldThrower,
    e_straightHuman,

    // Under the sea
    e_fishWeak,
    e_fish,
    e_fishFast,
    e_fishSwarm,
    e_whale,
    e_jellyfish,
    e_squid,
    e_puffer,
    e_diver,
    e_seaAligator,
    e_seaMine,
    e_seaSnake,

    // Bosses
    e_aimingCockBoss,
    e_aimingCockBossFinal,
    e_bossFat,
    e_bossFatFinal,
    e_seaBoss,
    e_seaBossFinal,
    e_finalBoss,
};

/// The key of the kind's definition, which is also the name of its nodes and of their layer.
std::string_view objectName(EnemyKind kind);

} // namespace torvane
