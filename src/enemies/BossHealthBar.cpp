/*
 * Drives a loading bar in the HUD through a boss fight. `arrive` runs its timing as actions of the
 * boss, and the other calls act on the bar that `build` has made. The bar belongs to the HUD and
 * is held weakly here, so each use tests it first.
 */
#include "enemies/BossHealthBar.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/LoadingBar.h"
#include "objects/GameObject.h"
#include "objects/Stage.h"

namespace torvane {
namespace {

constexpr float arrivalDelay = 0.1f;
constexpr float fillDuration = 2;
/// It waits this far above the top edge, and comes to rest as far below it.
constexpr float margin = 100;

} // namespace

void BossHealthBar::arrive(GameObject& boss, std::function<void(float)> whileFilling) {
    const auto fill = [this, whileFilling = std::move(whileFilling)](float percent) {
        if (bar)
            bar->setPercent(percent);
        // The listener hears the percentages even when there is no HUD and so no bar.
        if (whileFilling)
            whileFilling(percent);
    };
    boss.runAction(sequence(after(arrivalDelay, [this] { build(); }), tween(fillDuration, 0, 100, fill)));
}

void BossHealthBar::build() {
    Node* hud = stage::hud();
    if (!hud)
        return;
    bar = hud->addChild(LoadingBar::create("hp_bar.png", 0), "bossHpBar");
    bar->setColor(colors::red);
    bar->setPosition(visibleSize().width / 2, visibleSize().height + margin);
    bar->addChild(Sprite::create("hp_bar_frame.png", bar->getContentSize().center()), "bossHpBarFrame");
    bar->runAction(easeSineOut(moveBy(1, {0, -2 * margin})));
}

// Scales to percent: 30 of 120 hit points show as 25.
void BossHealthBar::showHitPoints(const GameObject& boss) {
    if (bar)
        bar->setPercent(boss.hp * 100 / boss.maxHp);
}

void BossHealthBar::retreat() {
    if (bar)
        bar->runAction(easeSineIn(moveBy(1, {0, 2 * margin})));
}

// Once `removeSelf` has taken the bar out of the HUD, the weak reference no longer holds it, and
// `build` can make another.
void BossHealthBar::leave() {
    if (bar)
        bar->runAction(sequence(easeBackOut(moveBy(2, {0, visibleSize().height / 4})), removeSelf()));
}

} // namespace torvane
