/*
 * Sizes, draws and pays out gifts. A drawn bundle is a plain value that changes nothing in the
 * save; `grantBundle` adds it with its coins, `grantPowerUps` without them, and each further call
 * adds it again.
 */
#include "menus/Rewards.h"

#include "core/Game.h"
#include "engine/base/Random.h"

namespace torvane {
namespace {

constexpr std::array commonPowerUps{&ItemValue::magnetNumber, &ItemValue::doubleCoinNumber};
constexpr std::array rarePowerUps{&ItemValue::superTookanNumber, &ItemValue::slowMotionNumber,
                                  &ItemValue::invulnerableNumber};

bool isUnlocked(Zone zone) {
    return saved().zoneUnlockStat[zone] != e_zoneLocked;
}

void addIfAny(SaveSlot<int>& slot, int amount) {
    // A zero leaves the slot untouched.
    if (amount != 0)
        slot.add(amount);
}

} // namespace

int scaledByProgress(int coins) {
    // The sea is tested first, so it wins when both zones are open: 4000 coins become 16000, with
    // the jungle alone 8000, and with neither 4000.
    return coins * (isUnlocked(e_seaZone) ? 4 : isUnlocked(e_jungleZone) ? 2 : 1);
}

ItemValue drawRewardBundle(int coins) {
    ItemValue bundle{.coins = coins};
    if (randomInt(1, 2) == 1)
        bundle.*randomElement(commonPowerUps) = 2;
    else
        bundle.*randomElement(rarePowerUps) = 1;
    return bundle;
}

void grantBundle(const ItemValue& bundle) {
    addIfAny(saved().coins, bundle.coins);
    grantPowerUps(bundle);
}

void grantPowerUps(const ItemValue& bundle) {
    addIfAny(saved().doubleCoinNumber, bundle.doubleCoinNumber);
    addIfAny(saved().invulnerableNumber, bundle.invulnerableNumber);
    addIfAny(saved().magnetNumber, bundle.magnetNumber);
    addIfAny(saved().slowMotionNumber, bundle.slowMotionNumber);
    addIfAny(saved().superTookanNumber, bundle.superTookanNumber);
}

} // namespace torvane
