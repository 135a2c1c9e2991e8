/*
 * Shows the install message with its OK button alone, which fades the panel out and then opens the
 * intro.
 */
#include "story/BazaarMessageScene.h"

#include "core/Screens.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "objects/Stage.h"
#include "ui_kit/MessageNode.h"

namespace torvane {

Scene* BazaarMessageScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(create(), stage::gameLayerName);
    return scene;
}

void BazaarMessageScene::showInstallBazaarMessage() {
    showMessage("bazaar_install_message", {}, [this] {
        // A second tap during the half second before the change would ask for the intro again.
        okButton->setTouchEnabled(false);
        panel->fadeAndRemove();
        runAction(after(0.5f, [] { goToScreen(Screen::intro); }));
    });
    leaveOnlyOk();
}

} // namespace torvane
