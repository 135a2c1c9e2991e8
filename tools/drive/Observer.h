#pragma once

#include "drive/Report.h"
#include "engine/input/Events.h"

#include <optional>
#include <vector>

namespace torvane {

class Scene;

/// Watches the game and writes what happens into the report.
class Observer {
public:
    explicit Observer(Report& report);

    /// Called after each tick.
    void watch();
    /// Whether a level's win or lose screen is up and has played out.
    bool hasLevelSettled() const;
    /// Levels begun since the run began.
    int playCount() const { return plays; }

private:
    void beginLevel();
    void endLevel(const char* outcome);
    void timeTheAnswers(bool isNewScene);
    void hashState();
    void hash(std::uint64_t value);

    Report& report;
    std::vector<Ref<EventListener>> listeners;
    WeakRef<Scene> watchedScene;
    double timelineSeconds = 0;
    std::size_t birdsLost = 0;
    std::optional<double> levelEndedAt;
    bool areCoinsJudged = false;
    int plays = 0;
    std::uint64_t touchesBegun = 0;
    std::uint64_t touchesAnswered = 0;
    double lastAnsweredAt = 0;
};

} // namespace torvane
