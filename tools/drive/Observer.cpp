/*
 * Builds up the report from two sides: listeners note events as the game raises them, and watch
 * polls the rest after each tick. A change of scene is handled first, so that a new level starts
 * with fresh tallies before its coins are read. The clock for endings and touches is
 * report.seconds, which is read here but not advanced, so it must be current before watch is
 * called.
 */
#include "drive/Observer.h"

#include "core/Events.h"
#include "core/Game.h"
#include "core/Screens.h"
#include "desktop/Thumbs.h"
#include "engine/base/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gameplay/hud/HUD.h"
#include "levels/LevelEvents.h"
#include "objects/GameObject.h"
#include "objects/PhysicsBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <bit>

namespace torvane {
namespace {

/// Long enough for the stars to land and the bonus to be counted up.
constexpr double settlingSeconds = 10;

} // namespace

Observer::Observer(Report& target) : report(target) {
    listeners = {
        subscribe(events::timelineStarted, [this] { timelineSeconds = 0; }),
        subscribe(events::enemySpawned, [this](std::string_view name) { ++report.spawned[std::string(name)]; }),
        subscribe(events::levelComplete,
                  [this] { report.levelCompleteAt = report.levelCompleteAt.value_or(timelineSeconds); }),
        subscribe(events::showWinScreen, [this] { endLevel("won"); }),
        subscribe(events::tookanDied,
                  [this] {
                      // The level is lost with the last bird: with three healths listed, at the
                      // third death.
                      if (++birdsLost == game().tookanNormalizedHps.size())
                          endLevel("lost");
                  }),
    };
}

void Observer::watch() {
    const bool isNewScene = watchedScene != director().getRunningScene();
    if (isNewScene) {
        watchedScene = director().getRunningScene();
        if (runningScreen() == Screen::game)
            beginLevel();
        if (runningScreen() == Screen::outro && report.plays)
            report.outcome = "finished";
    }
    timeTheAnswers(isNewScene);
    // Timeline time follows the game's pace: a time scale of 0.5 adds half a frame interval, and a
    // pause adds nothing.
    if (!director().isPaused())
        timelineSeconds += director().getFrameInterval() * director().getFrameTimeScale();
    // The stars are judged when the results are decided; pickups that arrive after that count no more.
    if (runningScreen() == Screen::game && !levelEndedAt && !areCoinsJudged) {
        // Copied before the check, so the tick on which the results are first seen as decided
        // still counts its coins.
        report.coins = game().levelCoins;
        const HUD* hud = Thumbs::hud();
        areCoinsJudged = hud && hud->getResults().isDecided();
    }
    if (report.plays)
        report.totalStars = saved().stars.value;
    hashState();
}

// False until a level has ended; one that ended at 40 seconds has settled from 50 on.
bool Observer::hasLevelSettled() const {
    return levelEndedAt && report.seconds >= *levelEndedAt + settlingSeconds;
}

// The outcome stays "stopped" unless an ending replaces it. The timeline is not reset here but by
// its own event.
void Observer::beginLevel() {
    ++plays;
    if (report.plays)
        ++(*report.plays)[game().currentLevel + 1];
    birdsLost = 0;
    areCoinsJudged = false;
    levelEndedAt.reset();
    report.levelCompleteAt.reset();
    report.outcome = "stopped";
    report.stars = 0;
}

void Observer::endLevel(const char* outcome) {
    // The first ending stands, so birds that die after a win cannot turn it into a loss.
    if (levelEndedAt)
        return;
    levelEndedAt = report.seconds;
    report.outcome = outcome;
    if (!areCoinsJudged)
        report.coins = game().levelCoins;
    // The stars are worked out from report.coins, so the coins have to be settled above first.
    if (report.outcome == "won")
        report.stars = game().starsFor(game().currentLevel, report.coins);
    if (!report.plays || report.outcome != "won")
        return;
    // The time of a level's first win is kept and later ones are ignored, whereas the coins of
    // each win are appended.
    if (report.levelCompleteAt)
        report.winSeconds.try_emplace(game().currentLevel + 1, *report.levelCompleteAt);
    report.wonCoins[game().currentLevel + 1].push_back(report.coins);
}

void Observer::timeTheAnswers(bool isNewScene) {
    const TouchDispatcher& touches = director().touches();
    const bool hasBegun = std::exchange(touchesBegun, touches.countBegun()) != touchesBegun;
    const bool isAnswered = std::exchange(touchesAnswered, touches.countAnswered()) != touchesAnswered;
    // An answer or a new scene restarts the wait. Otherwise only a newly begun touch can raise the
    // longest wait: with the last answer at 10 seconds, an unanswered touch at 14 records 4.
    if (isNewScene || isAnswered)
        lastAnsweredAt = report.seconds;
    else if (hasBegun)
        report.unansweredSeconds = std::max(report.unansweredSeconds, report.seconds - lastAnsweredAt);
}

// Folds the state after each tick into one running value, so two runs match only if they agreed
// all the way, barring collisions. The bodies go in by list order, which therefore matters too.
void Observer::hashState() {
    hash(randomFingerprint());
    hash(static_cast<std::uint32_t>(saved().coins.value));
    hash(static_cast<std::uint32_t>(game().levelCoins));
    for (b2Body* body = game().physicsWorld->GetBodyList(); body; body = body->GetNext()) {
        // Both coordinates go in as exact bits, so even the smallest difference in a position
        // shows.
        hash(std::bit_cast<std::uint64_t>(std::array{body->GetPosition().x, body->GetPosition().y}));
        if (const GameObject* owner = PhysicsBody::ownerOf(body))
            hash(std::bit_cast<std::uint32_t>(owner->hp));
    }
    if (runningScreen() == Screen::game)
        for (const float* health : game().tookanNormalizedHps)
            hash(std::bit_cast<std::uint32_t>(*health));
}

void Observer::hash(std::uint64_t value) {
    // Multiplying wraps at 64 bits, and the odd factor loses nothing, so different hashes given
    // the same value stay different. The rotation brings high bits down to where the next
    // multiplication can spread them.
    report.stateHash = std::rotl((report.stateHash ^ value) * 0x9e3779b97f4a7c15, 31);
}

} // namespace torvane
