#pragma once

namespace torvane {

class GameServices;

/// Starts the online games service, signs the player in and follows the connection.
/// The service keeps calling back, so keep the manager in `ServiceManager::gpgManager`.
class GPGManager {
public:
    void initSdk();
    void updateConnectionStatus();

private:
    GameServices* services = nullptr;
};

} // namespace torvane
