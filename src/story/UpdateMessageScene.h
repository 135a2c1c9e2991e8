#pragma once

#include "story/StartMessage.h"

namespace torvane {

/// Tells of a newer version. The player may put it off and go on to the intro, unless the update is required.
class UpdateMessageScene : public StartMessage {
public:
    static Scene* createScene();
    static UpdateMessageScene* create() { return make<UpdateMessageScene>(); }
    void init();

    void onExitStarted() override;

private:
    void showUpdateMessage();
};

} // namespace torvane
