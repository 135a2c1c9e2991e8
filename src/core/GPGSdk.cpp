/*
 * Holds the connection in static state and passes requests to it. `InitServices` wraps the
 * caller's handlers, so each start or finish of an authorization updates the flags here before the
 * caller hears of it. A valid result also asks the service for the player's id and name.
 */
#include "core/GPGSdk.h"

#include "engine/base/Log.h"

namespace torvane {

namespace {

void note(std::string_view line) {
    logInfo("gpg: {}", line);
}

// Asks the service itself instead of reading `isSignedIn`, and answers false while there is no
// connection.
bool isAuthorized() {
    return GPGSdk::GetGameServices() && GPGSdk::GetGameServices()->isAuthorized();
}

} // namespace

void GPGSdk::InitServices(GameServicesBuilder& configuration, AuthStartedHandler onAuthStarted,
                          AuthFinishedHandler onAuthFinished) {
    note("Initializing Services");
    if (!gameServices) {
        note("Uninitialized services, so creating");
        // The handlers are captured by value because the service calls them after this function
        // has returned.
        gameServices = configuration.create(
            [onAuthStarted](AuthOperation operation) {
                isAuthInProgress = true;
                if (onAuthStarted)
                    onAuthStarted(operation);
            },
            [onAuthFinished](AuthOperation operation, AuthStatus status) {
                finishAuthorization(operation, status);
                if (onAuthFinished)
                    onAuthFinished(operation, status);
            });
    }
    note("Created");
}

void GPGSdk::finishAuthorization(AuthOperation operation, AuthStatus status) {
    note(fmt::format("Sign {} finished with a result of {}", operation == AuthOperation::e_signIn ? "in" : "out",
                     static_cast<int>(status)));
    isAuthInProgress = false;
    // Id and name come through a callback, so `isSignedIn` may turn true before they are filled
    // in. An empty answer leaves both as they were.
    if (status == AuthStatus::e_valid)
        gameServices->fetchSelf([](const std::optional<PlayerIdentity>& player) {
            if (player) {
                PlayerID = player->id;
                PlayerName = player->name;
            }
        });
    isSignedIn = status == AuthStatus::e_valid;
}

void GPGSdk::ReleaseServices() {
    // With the pointer null again, a later `InitServices` would create a new connection.
    gameServices.reset();
    isSignedIn = false;
    isAuthInProgress = false;
    PlayerID.clear();
    PlayerName.clear();
}

void GPGSdk::SignIn() {
    // The connection is tested separately because `isAuthorized` is also false when there is none.
    if (!gameServices || isAuthorized())
        return;
    note("StartAuthorizationUI");
    gameServices->startAuthorizationUI();
}

void GPGSdk::SignOut() {
    if (!isAuthorized())
        return;
    note("SignOut");
    gameServices->signOut();
}

void GPGSdk::UnlockAchievement(const char* achievementId) {
    if (!isAuthorized())
        return;
    note("Achievement unlocked");
    gameServices->unlockAchievement(achievementId);
}

void GPGSdk::SubmitHighScore(const char* leaderboardId, std::uint64_t score) {
    // Nothing is queued: a score offered while signed out is dropped.
    if (!isAuthorized())
        return;
    note("High score submitted");
    gameServices->submitScore(leaderboardId, score);
}

void GPGSdk::ShowAchievements() {
    if (!isAuthorized())
        return;
    note("Show achievement");
    gameServices->showAchievements();
}

void GPGSdk::ShowLeaderboard(const char* leaderboardId) {
    if (!isAuthorized())
        return;
    note("Show achievement");
    gameServices->showLeaderboard(leaderboardId);
}

void OnAuthActionStarted(AuthOperation operation) {
    note("OnAuthActionStarted");
    note(operation == AuthOperation::e_signIn ? "Signing In" : "Signing Out");
}

void OnAuthActionFinished(AuthOperation, AuthStatus) {
    note("OnAuthActionFinished");
}

} // namespace torvane
