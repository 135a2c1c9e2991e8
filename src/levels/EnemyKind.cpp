/*
 * Maps enemy kinds to their object names through one constant table, searched from the top on each
 * call. The names are keys: Enemies names its layers by the definitions' keys and finds them again
 * through objectName, and CoinLedger looks up coins the same way. A changed name must therefore
 * change in the definitions too.
 */
#include "levels/EnemyKind.h"

#include <algorithm>
#include <stdexcept>

namespace torvane {
namespace {

using enum EnemyKind;

struct NamedKind {
    EnemyKind kind;
    std::string_view name;
};

// Every new enumerator needs a row, in whatever order. Being constexpr, the table is ready before
// any static object is set up at run time.
constexpr NamedKind objectNames[] = {
    {e_crowWeak, "crowWeak"},
    {e_crow, "crow"},
    {e_shooterCrow, "shooterCrow"},
    {e_upShooterCrow, "upShooterCrow"},
    {e_downShooterCrow, "downShooterCrow"},
    {e_wirlingBird, "wirlingBird"},
    {e_swarm, "swarm"},
    {e_swarmAggresive, "swarmAggresive"},
    {e_swarmVeryWeak, "swarmVeryWeak"},
    {e_swarmWeak, "swarmWeak"},
    {e_swarmJerk, "swarmJerk"},
    {e_dummy, "dummy"},
    {e_ostrichAiming, "ostrichAiming"},
    {e_ostrichFast, "ostrichFast"},
    {e_ostrichStrong, "ostrichStrong"},
    {e_aligator, "aligator"},
    {e_aimingCock, "aimingCock"},
    {e_bangingPig, "bangingPig"},
    {e_erectingCow, "erectingCow"},
    {e_airMine, "airMine"},
    {e_target, "target"},
    {e_snake, "snake"},
    {e_snakeWeak, "snakeWeak"},
    {e_snakeFast, "snakeFast"},
    {e_snakeHoming, "snakeHoming"},
    {e_fly, "fly"},
    {e_flyStrong, "flyStrong"},
    {e_flyMechanical, "flyMechanical"},
    {e_swarmShielded, "swarmShielded"},
    {e_hedgehog, "hedgehog"},
    {e_hiveWild, "hiveWild"},
    {e_mushroom, "mushroom"},
    {e_monkey, "monkey"},
    {e_gorilla, "gorilla"},
    {e_shieldThrower, "shieldThrower"},
    {e_straightHuman, "straightHuman"},
    {e_fishWeak, "fishWeak"},
    {e_fish, "fish"},
    {e_fishFast, "fishFast"},
    {e_fishSwarm, "fishSwarm"},
    {e_whale, "whale"},
    {e_jellyfish, "jellyfish"},
    {e_squid, "squid"},
    {e_puffer, "puffer"},
    {e_diver, "diver"},
    {e_seaAligator, "seaAligator"},
    {e_seaMine, "seaMine"},
    {e_seaSnake, "seaSnake"},
    {e_aimingCockBoss, "aimingCockBoss"},
    {e_aimingCockBossFinal, "aimingCockBossFinal"},
    {e_bossFat, "bossFat"},
    {e_bossFatFinal, "bossFatFinal"},
    {e_seaBoss, "seaBoss"},
    {e_seaBossFinal, "seaBossFinal"},
    {e_finalBoss, "finalBoss"},
};

} // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view objectName(EnemyKind kind) {
    const auto* row = std::ranges::find(objectNames, kind, &NamedKind::kind);
    // Reached by an enumerator without a row or a number cast to the enum.
    if (row == std::end(objectNames))
        throw std::logic_error("An enemy kind has no object name");
    return row->name;
}

} // namespace torvane
