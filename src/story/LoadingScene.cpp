/*
 * Shows a looping merry-go-round for two seconds and then opens the game screen. The birds are
 * children of its skeleton, but the bones do not carry them: update copies the position of each
 * seat to its bird. One table gives both init and update the names and seats, so the two cannot
 * disagree.
 */
#include "story/LoadingScene.h"

#include "core/Screens.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"

#include <array>

namespace torvane {
namespace {

struct Rider {
    const char* name;
    const char* seatBone;
    const char* skeleton;
    float scale;
};

constexpr std::array riders{
    Rider{"tookan1", "slot1", "tank_level1", 0.2f}, Rider{"tookan2", "slot2", "sniper_level1", 0.2f},
    Rider{"tookan3", "slot3", "medic_level1", 0.2f}, Rider{"tookan4", "slot4", "enginier_level1", 0.2f},
    Rider{"tookan5", "slot5", "soldier_level1", 0.04f}};

constexpr float loadingSeconds = 2;

} // namespace

Scene* LoadingScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(make<LoadingScene>());
    return scene;
}

void LoadingScene::init() {
    loadingSkeleton = addChild(SkeletonNode::create("loading_skeleton"), "loadingSkeleton");
    loadingSkeleton->setPosition(visibleSize().center());
    loadingSkeleton->play(0, "loading", PlayMode::loop);
    for (const Rider& rider : riders)
        loadingSkeleton->addChild(SkeletonNode::create(rider.skeleton, rider.scale), rider.name)
            ->play(0, "idle", PlayMode::loop);

    timers().scheduleOnce("goToGameScene", goToGameScene, loadingSeconds);
    // Without this update would not be called, and the birds would all stay at the skeleton's
    // origin.
    scheduleUpdate();
}

void LoadingScene::update(float) {
    // A bone's world position is in the space of its skeleton, which is also that of the birds, so
    // it needs no conversion.
    for (const Rider& rider : riders)
        loadingSkeleton->getChildByName(rider.name)
            ->setPosition(loadingSkeleton->getBone(rider.seatBone).getWorldPosition());
}

void LoadingScene::goToGameScene() {
    goToScreen(Screen::game);
}

} // namespace torvane
