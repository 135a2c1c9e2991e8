/*
 * Keeps the bar over the flock and turns the bird's health into signals. HUD::update calls follow,
 * which sets the place and the fill and starts or stops the heartbeat. Hits arrive separately, as
 * events, and tint the bar for a moment. Each effect runs under its own tag, by which it is found
 * again.
 */
#include "gameplay/hud/HealthBar.h"

#include "core/Events.h"
#include "core/Game.h"
#include "core/SpecialLevels.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "objects/SlowMotionAction.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr Vec2 aboveTheBird{0, 120};
/// Kept clear between the bar and the top of the screen, where a bird flying high would push it out of sight.
constexpr float topMargin = 12;
constexpr Vec2 outOfSight{-1000, -1000};
constexpr float dangerBelow = 0.2f;

constexpr int flushTag = 35;
constexpr int heartbeatTag = 36;

} // namespace

void HealthBar::init() {
    BirdHpBar::init();
    setPosition(outOfSight);
    addDangerBlinkerAction();
    listen(events::tookanDamaged, [this] {
        // A hit during a running flush, which lasts 1.1 seconds, does not restart it.
        if (!getActionByTag(flushTag))
            runAction(realTime(sequence(tintTo(0.1f, colors::red), tintTo(1, healthGreen))), flushTag);
    });
    if (game().currentLevel == bossRushLevel)
        addFadeListeners();
}

void HealthBar::addDangerBlinkerAction() {
    // A round takes one second. Its factors multiply to about 0.9998 rather than 1, so follow
    // resets the scale when the beating stops.
    dangerBlinker = forever(sequence(call([] { playSound("heartBeat"); }), scaleBy(0.1f, 1.5f), scaleBy(0.1f, 0.6666f),
                                     scaleBy(0.1f, 1.5f), scaleBy(0.7f, 0.6666f)));
}

/// The bar keeps out of the final boss's cut scenes.
void HealthBar::addFadeListeners() {
    listen(events::fadeHpBarOut, [this] {
        // The children fade along only while opacity cascades, so it is switched on before the
        // fade out and off once the fade in is done.
        setCascadeOpacityEnabled(true);
        runAction(fadeOut(1));
    });
    listen(events::fadeHpBarIn,
           [this] { runAction(sequence(fadeIn(1), call([this] { setCascadeOpacityEnabled(false); }))); });
}

void HealthBar::follow(Vec2 flockPosition, float health) {
    const float highest = visibleSize().height - getContentSize().height * barScale / 2 - topMargin;
    const Vec2 place = flockPosition + aboveTheBird;
    setPosition(place.x, std::min(place.y, highest));
    setPercent(100 * health);

    const bool isInDanger = health < dangerBelow;
    // The exchange stores the new state and yields the old one, so the rest runs only at a change.
    // Otherwise a new heartbeat would start at every update.
    if (std::exchange(isHpBarBlinking, isInDanger) == isInDanger)
        return;
    if (isInDanger) {
        runAction(realTime(dangerBlinker), heartbeatTag);
    } else {
        stopActionByTag(heartbeatTag);
        setScale(barScale);
    }
}

} // namespace torvane
