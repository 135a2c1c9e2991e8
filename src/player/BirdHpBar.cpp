/*
 * Tints and shrinks a loading bar, then adds its frame at the centre of the content size.
 */
#include "player/BirdHpBar.h"

#include "engine/scene/Sprite.h"

namespace torvane {

void BirdHpBar::init() {
    LoadingBar::init("hp_bar.png");
    setColor(healthGreen);
    setScale(barScale);
    hpBarFrame = addChild(Sprite::create("hp_bar_frame.png", getContentSize().center()), "hpBarFrame");
}

} // namespace torvane
