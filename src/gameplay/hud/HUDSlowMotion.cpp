// While time is slowed the music stops, and the magazine and the pause button come out.

#include "gameplay/hud/HUD.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "gameplay/hud/BirdMagazine.h"
#include "objects/SlowMotionAction.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr float musicRampSeconds = 1.5f;
constexpr float pauseButtonDropSeconds = 0.1168f;

} // namespace

void HUD::addSlowMotionListeners() {
    listen(events::sloMoActivated, [this] { onSlowMotionStarted(); });
    listen(events::sloMoDeactivated, [this] { onSlowMotionEnded(); });
}

void HUD::onSlowMotionStarted() {
    stopMusicRamp();
    playSound("music_slow_down");
    std::ranges::for_each(sounds().getGameSound(e_music), &GameSound::pause);
    isFirstSloMoEnd = false;

    if (magazineNode)
        magazineNode->swingIn();
    menuButton->stopAllActions();
    menuButton->runAction(
        realTime(easeBounceOut(moveTo(pauseButtonDropSeconds, {menuButton->getPositionX(), pauseButtonY()}))));
}

void HUD::onSlowMotionEnded() {
    // The level's first touch ends a slow motion that never began.
    if (!std::exchange(isFirstSloMoEnd, false)) {
        playSound("music_speed_up");
        std::ranges::for_each(sounds().getGameSound(e_music), &GameSound::resume);
        stopActionByTag(musicRampTag);
        // The volume is read at every step, as it may be changed in a pause meanwhile.
        const auto swell = [this](float share) { sounds().setTypeVolume(e_music, share * musicVolume); };
        runAction(realTime(tween(musicRampSeconds, 0, 1, swell)), musicRampTag);
    }

    if (magazineNode)
        magazineNode->swingOut();
    const float wholeWay = 8 * hudMargin;
    const Vec2 offScreen{menuButton->getPositionX(), pauseButtonY() + wholeWay};
    menuButton->stopAllActions();
    menuButton->runAction(
        realTime(easeSineIn(moveTo((offScreen.y - menuButton->getPositionY()) / wholeWay, offScreen))));
}

void HUD::stopMusicRamp() {
    stopActionByTag(musicRampTag);
    sounds().setTypeVolume(e_music, musicVolume);
}

float HUD::pauseButtonY() {
    return visibleSize().height - 4 * hudMargin;
}

} // namespace torvane
