/*
 * Shows a message about an update as soon as the layer is initialised, unless the update state is
 * e_noUpdate, and answers the goToIntroScene event by moving to the intro screen.
 */
#include "story/UpdateMessageScene.h"

#include "core/Game.h"
#include "core/Screens.h"
#include "engine/widgets/Button.h"
#include "objects/Stage.h"
#include "story/StoryEvents.h"

namespace torvane {

Scene* UpdateMessageScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(create(), stage::gameLayerName);
    return scene;
}

void UpdateMessageScene::init() {
    if (game().updateState != e_noUpdate)
        showUpdateMessage();
}

void UpdateMessageScene::onExitStarted() {
    sounds().stopAll();
}

void UpdateMessageScene::showUpdateMessage() {
    showMessage("update_game_message", events::goToIntroScene, [] { services().gotoGamePage(); });
    // A required update leaves just the OK choice. Otherwise the other button stays and gets its
    // own picture.
    if (game().updateState == e_updateRequired)
        leaveOnlyOk();
    else
        noButton->setNormalPicture("button_badan.png");
    listen(events::goToIntroScene, [] { goToScreen(Screen::intro); });
}

} // namespace torvane
