#include "core/GPGManager.h"

#include "core/GPGSdk.h"
#include "core/ServiceManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "platform/Platform.h"

namespace torvane {

void GPGManager::initSdk() {
    GPGSdk::InitServices(ServiceManager::getInstance()->platform.onlineGames(), {},
                         [this](AuthOperation, AuthStatus) { updateConnectionStatus(); });
    services = GPGSdk::GetGameServices();
    if (GPGSdk::isSignedIn)
        updateConnectionStatus();
    else
        GPGSdk::SignIn();
}

void GPGManager::updateConnectionStatus() {
    // No screen shows the connection, so the news goes no further than the game thread.
    if (services)
        director().post([isSignedIn = services->isAuthorized()] { logDebug("signed {}", isSignedIn ? "in" : "out"); });
}

} // namespace torvane
