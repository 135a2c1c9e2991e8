// How a bird's stats and their prices grow with each upgrade.

#include "core/GameManager.h"

#include "engine/files/Plist.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace torvane {

namespace {

constexpr float valueGrowth = 1.4f;
constexpr float priceGrowth = 1.6f;
// Counted as the curve's argument: from 10 on, the price stays at about 110 times the first one.
constexpr int lastDearerLevel = 10;
constexpr float specialPriceGrowth = 5;

/// Each bird's third stat is its own speciality, and grows by a fixed step.
struct Speciality {
    const char* tookanName;
    float step;
};

constexpr Speciality specialities[] = {
    {"parsia", 4}, {"nokBala", 40}, {"sorkheSavar", 1}, {"gholChomagh", 10}, {"sabzeGhaba", 0.005f}, {"ghatreTala", 10},
};

// Level 0 gives the base itself. A base of 100 with a growth of 1.6 gives 160 at level 1 and 256
// at level 2. Levels above lastLevel count as lastLevel; the default never limits.
GameManager::StatCurve geometric(float base, float growth, int lastLevel = std::numeric_limits<int>::max()) {
    return [=](int level) { return base * std::pow(growth, static_cast<float>(std::min(level, lastLevel))); };
}

GameManager::StatCurve linear(float base, float step) {
    return [=](int level) { return base + step * static_cast<float>(level); };
}

} // namespace

// The curves of a bird stand in stat order, so stat1 is at index 0. The price curve at 0 gives
// "price1", the cost of going from level 0 to level 1. The curves copy their numbers, so they
// outlive the plist read here.
void GameManager::populateStatValueAndPriceFunctions() {
    const Value tookans = readPlist("tookans.plist");
    for (const auto& [name, step] : specialities) {
        const Value& tookan = tookans[name];
        const auto value = [&](const char* stat) { return tookan[stat]["value0"].asFloat(); };
        const auto price = [&](const char* stat) { return static_cast<float>(tookan[stat]["price1"].asInt()); };

        statValueFunctions[name] = {geometric(value("stat1"), valueGrowth), geometric(value("stat2"), valueGrowth),
                                    linear(value("stat3"), step)};
        statPriceFunctions[name] = {geometric(price("stat1"), priceGrowth, lastDearerLevel),
                                    geometric(price("stat2"), priceGrowth, lastDearerLevel),
                                    geometric(price("stat3"), specialPriceGrowth)};
    }
}

} // namespace torvane
