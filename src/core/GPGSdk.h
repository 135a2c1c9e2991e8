#pragma once

#include "platform/GameServices.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace torvane {

/// The game's one connection to the online games service, and what is known of the player signed in to it.
/// Achievements, leaderboards and signing out do nothing unless a player is signed in.
class GPGSdk {
public:
    GPGSdk() = delete;

    /// Only the first call connects; the handlers of later ones are dropped. Either handler may be empty.
    static void InitServices(GameServicesBuilder& configuration, AuthStartedHandler onAuthStarted,
                             AuthFinishedHandler onAuthFinished);
    /// Null before `InitServices`.
    static GameServices* GetGameServices() { return gameServices.get(); }
    /// Drops the connection and forgets the player, as the game ends.
    static void ReleaseServices();

    static void SignIn();
    static void SignOut();
    static void UnlockAchievement(const char* achievementId);
    static void SubmitHighScore(const char* leaderboardId, std::uint64_t score);
    static void ShowAchievements();
    static void ShowLeaderboard(const char* leaderboardId);

    static inline std::atomic<bool> isSignedIn = false;
    static inline std::atomic<bool> isAuthInProgress = false;
    static inline std::string PlayerID;
    static inline std::string PlayerName;

private:
    static void finishAuthorization(AuthOperation operation, AuthStatus status);

    static inline std::unique_ptr<GameServices> gameServices;
};

/// Handlers for `GPGSdk::InitServices` that only write to the log.
void OnAuthActionStarted(AuthOperation operation);
void OnAuthActionFinished(AuthOperation operation, AuthStatus status);

} // namespace torvane
