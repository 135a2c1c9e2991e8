/*
 * Hands out connections that answer at once from memory, calling their handlers before the call
 * returns. A connection keeps only its handlers and its sign-in status; the player, achievements
 * and scores live in LocalGames, so connections share them, and LocalGames must outlive each one.
 */
#include "desktop/services/LocalGames.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace torvane {

namespace {

class LocalConnection : public GameServices {
public:
    LocalConnection(LocalGames& games, AuthStartedHandler onStarted, AuthFinishedHandler onFinished)
        : games(games), onStarted(std::move(onStarted)), onFinished(std::move(onFinished)) {}

    bool isAuthorized() const override { return status == AuthStatus::e_valid; }
    // The outcome is read at the time of the call, so a change to signInStatus counts from the
    // next sign-in on.
    void startAuthorizationUI() override { authorize(AuthOperation::e_signIn, games.signInStatus); }
    void signOut() override { authorize(AuthOperation::e_signOut, AuthStatus::e_notAuthorized); }
    // Does not depend on being signed in; the handler gets an empty optional when no player is
    // set.
    void fetchSelf(std::function<void(const std::optional<PlayerIdentity>&)> handler) override {
        handler(games.player);
    }

    void unlockAchievement(const std::string& achievementId) override { games.achievements.insert(achievementId); }

    void showAchievements() override {
        for (const std::string& achievement : games.achievements)
            logInfo("achievement: {}", achievement);
    }

    void submitScore(const std::string& leaderboardId, std::uint64_t score) override {
        // A leaderboard seen for the first time starts at 0. After 300, a score of 200 leaves 300
        // in place.
        std::uint64_t& best = games.bestScores[leaderboardId];
        best = std::max(best, score);
    }

    void showLeaderboard(const std::string& leaderboardId) override {
        logInfo("best score on {}: {}", leaderboardId, games.bestScores[leaderboardId]);
    }

private:
    // The status changes between the two handlers, so isAuthorized still gives the old state in
    // onStarted and the new one in onFinished. A sign-in that fails overwrites the status too.
    void authorize(AuthOperation operation, AuthStatus outcome) {
        onStarted(operation);
        status = outcome;
        onFinished(operation, outcome);
    }

    LocalGames& games;
    AuthStartedHandler onStarted;
    AuthFinishedHandler onFinished;
    AuthStatus status = AuthStatus::e_notAuthorized;
};

} // namespace

std::unique_ptr<GameServices> LocalGames::create(AuthStartedHandler onStarted, AuthFinishedHandler onFinished) {
    return std::make_unique<LocalConnection>(*this, std::move(onStarted), std::move(onFinished));
}

} // namespace torvane
