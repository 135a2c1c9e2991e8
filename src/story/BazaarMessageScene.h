#pragma once

#include "story/StartMessage.h"

namespace torvane {

/// Asks the player to install the store's app, and goes on to the intro.
class BazaarMessageScene : public StartMessage {
public:
    static Scene* createScene();
    static BazaarMessageScene* create() { return make<BazaarMessageScene>(); }
    void init() { showInstallBazaarMessage(); }

private:
    void showInstallBazaarMessage();
};

} // namespace torvane
