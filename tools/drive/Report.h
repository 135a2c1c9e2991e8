#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace torvane {

/// What a run found out; docs/driver.md explains each key.
struct Report {
    std::string outcome = "stopped";
    std::string scene;
    double seconds = 0;
    std::optional<double> levelCompleteAt;
    std::map<std::string, int> spawned;
    int coins = 0;
    int stars = 0;
    std::optional<std::map<int, int>> plays;
    /// Campaign only: the stars held at the end, and by level, game seconds to completion of its first win.
    std::optional<int> totalStars;
    std::map<int, double> winSeconds;
    /// Campaign only: by level, the coins that each won play of it collected, in the order played.
    std::map<int, std::vector<int>> wonCoins;
    std::vector<std::string> missingAssets;
    int leakedNodes = 0;
    int leakedBodies = 0;
    double preloadMs = 0;
    double startMs = 0;
    std::vector<float> tickMs;
    std::vector<float> frameMs;
    int drawCallsMax = 0;
    double unansweredSeconds = 0;
    int backgrounds = 0;
    int lostInBackground = 0;
    /// Rows of the save still waiting to be written when the run ended.
    int unsavedRows = 0;
    std::uint64_t stateHash = 0;

    /// One line.
    std::string toJson() const;
};

} // namespace torvane
