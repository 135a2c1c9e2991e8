#include "menus/LevelTile.h"

#include "core/Game.h"
#include "menus/MainScene.h"
#include "ui_kit/Buttons.h"

namespace torvane {

void LevelTile::initTile(int tileLevel, bool isPlayable, bool isBoss) {
    level = tileLevel;
    const std::string stem = isPlayable ? "sublevel_button_normal" : "sublevel_button_locked_normal";
    Button::init(stem + (isBoss ? "_boss.png" : ".png"));
    setTouchEnabled(isPlayable);
    onClick(this, [this] { start(); });
}

void LevelTile::start() {
    // A second finger, let go on another tile, must not change the level that the map is already leaving for.
    MainScene* map = MainScene::running();
    if (!map || map->isLeaving())
        return;
    const Event<Vec2> departure = choose();
    saved().isMainFirstTime.store(false);
    map->addSwallower(0);
    dispatch(departure, convertToWorldSpace(getContentSize().center()));
}

} // namespace torvane
