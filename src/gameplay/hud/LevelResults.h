#pragma once

#include "core/GameTypes.h"

#include <array>
#include <string_view>

namespace torvane {

/// The bookkeeping at the end of the running level: what a win, a loss or leaving writes into the save record, and
/// tells the analytics.
class LevelResults {
public:
    static constexpr std::string_view incomplete = "Incomplete";
    static constexpr std::string_view won = "complete";
    static constexpr std::string_view lost = "Fail";

    /// Opens the next level, and awards the stars and their bonus.
    void recordWin();
    void recordLoss();
    /// Saves what has been caught since the last record, whether or not the level was decided.
    void recordLeaving() const;

    bool isDecided() const { return levelState != incomplete; }
    /// The coins for the level's stars that the map has not shown yet: a star that it has shown pays no more.
    static int getLevelBonus();
    static int countStarsHeld();
    static bool isFirstWinOfLevel() { return countStarsHeld() == 0; }

    static int getZoneForOverallLevel(int level);
    /// Within a zone, levels count from 0.
    static int getLocalLevelFromOverallLevel(int level);
    static int getOverallLevelFromLocallLevel(int local, int zone);

    std::string_view levelState = incomplete;
    bool isFirstWin = false;

private:
    static void countFinishedLevel();
    /// For each star, what this run has earned less what the level's record holds.
    std::array<int, starsPerLevel> getLevelStarAward();
    void awardLevelStarAndBonus();
    void sendFirebaseEvents() const;
};

} // namespace torvane
