#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace torvane {

enum class AuthOperation { e_signIn = 1, e_signOut = 2 };

/// How an authorisation ended. A service may report other values; all but `e_valid` mean "not signed in".
enum class AuthStatus { e_valid = 1, e_notAuthorized = -3 };

using AuthStartedHandler = std::function<void(AuthOperation)>;
using AuthFinishedHandler = std::function<void(AuthOperation, AuthStatus)>;

/// The player signed in to the online games service.
struct PlayerIdentity {
    std::string id;
    std::string name;
};

/// A connection to the online games service: sign-in, the player, achievements and leaderboards.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual bool isAuthorized() const = 0;
    virtual void startAuthorizationUI() = 0;
    virtual void signOut() = 0;
    /// The handler gets nothing when the fetch fails.
    virtual void fetchSelf(std::function<void(const std::optional<PlayerIdentity>&)> handler) = 0;

    virtual void unlockAchievement(const std::string& achievementId) = 0;
    virtual void showAchievements() = 0;
    virtual void submitScore(const std::string& leaderboardId, std::uint64_t score) = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
};

/// Makes connections to the online games service, configured for this device.
class GameServicesBuilder {
public:
    virtual ~GameServicesBuilder() = default;

    /// The handlers are called at the start and at the end of every sign-in and sign-out.
    virtual std::unique_ptr<GameServices> create(AuthStartedHandler onStarted, AuthFinishedHandler onFinished) = 0;
};

} // namespace torvane
