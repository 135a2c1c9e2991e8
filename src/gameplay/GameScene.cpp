/*
 * Sets up one play of the current level and steps its physics. Building it first resets the shared
 * game state, then records the play in the save, preloads, and adds the scenery, flock, actors and
 * foreground as named children. The level has to be chosen beforehand, as the zone is derived from
 * it.
 */
#include "gameplay/GameScene.h"

#include "core/Game.h"
#include "gameplay/Entities.h"
#include "gameplay/scenery/Background.h"
#include "gameplay/scenery/Foreground.h"
#include "objects/Stage.h"
#include "player/Player.h"

#include <box2d/b2_world.h>

namespace torvane {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

} // namespace

Scene* GameScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(GameScene::create(), stage::gameLayerName);
    return scene;
}

GameScene::GameScene() {
    // Clears what an earlier play may have left before init adds any children.
    game().waveEnemiesRemaining.clear();
}

void GameScene::init() {
    // Has to come first: it sets currentZone, which is saved below and decides the weather that
    // Entities adds.
    resetLevelState();
    saved().lastPlayedZone.store(game().currentZone);
    saved().totalNumberOfGames.add(1);
    game().preloadGame();

    addChild(Background::create(), stage::backgroundName);
    addChild(Player::create(), stage::flockName);
    addChild(Entities::create(), stage::entitiesName);
    addChild(Foreground::create(), stage::foregroundName);

    // Last, so that the world steps after the flock has moved and before whatever is spawned in play.
    scheduleUpdate();
}

void GameScene::resetLevelState() {
    GameManager& state = game();
    state.isMemoryGame = false;
    state.previousScene = PreviousScene::e_game;
    state.currentZone = getZoneForOverallLevel(state.currentLevel);
    state.isBossLevel = false;
    state.enemiesKilled = 0;
    state.hasFinishedLevel = false;
    state.scrollSpeedFactor = 1;
    state.levelCoins = 0;
    state.isTookanSelectionTutorialShown = false;
}

int GameScene::getZoneForOverallLevel(int level) {
    return game().zoneOfLevel(level);
}

void GameScene::onEnterFinished() {
    const int zone = game().currentZone;
    // The jungle and the undersea zone share one track, and all other zones the other.
    playMusic(zone == e_jungleZone || zone == e_underSeaZone ? "level_2_music" : "level_1_music");
}

void GameScene::onExitStarted() {
    sounds().stopAll();
}

void GameScene::update(float dt) {
    // Steps by the frame's own time, so the length of a physics step varies with the frame rate.
    game().physicsWorld->Step(dt, velocityIterations, positionIterations);
}

} // namespace torvane
