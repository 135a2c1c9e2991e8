#pragma once

#include "platform/GameServices.h"

#include <map>
#include <set>

namespace torvane {

/// An online games service with no network: one local player, whose achievements and scores last for the run.
class LocalGames : public GameServicesBuilder {
public:
    std::unique_ptr<GameServices> create(AuthStartedHandler onStarted, AuthFinishedHandler onFinished) override;

    /// How the next sign-in ends.
    AuthStatus signInStatus = AuthStatus::e_valid;
    /// Without one, fetching the player fails.
    std::optional<PlayerIdentity> player = PlayerIdentity{"local", "Player"};

    std::set<std::string> achievements;
    /// By leaderboard.
    std::map<std::string, std::uint64_t> bestScores;
};

} // namespace torvane
