// The sniper's lesson, twice over: fly to where the targets line up, and pierce them all with one shot.

#include "gameplay/tutorial/Tutorial.h"

#include "core/Events.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/LoadingBar.h"
#include "gameplay/hud/HUD.h"
#include "objects/Motion.h"
#include "objects/SlowMotionAction.h"
#include "objects/Stage.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"

namespace torvane {
namespace {

// Lets parkFlock stop the check without touching the tutorial's other actions.
constexpr int arrivalCheckTag = 23;
constexpr float arrivalRadius = 100;
constexpr float parkingOffset = 50;

} // namespace

struct Tutorial::SniperStage {
    /// 1 where the line of fire climbs to the upper right corner, and -1 where it falls to the lower.
    float slope;
    // Seconds before the line starts to grow.
    float lineWait;
    std::string_view markPicture;
    bool isLast;

    // On a screen 1000 high, slope 1 gives y = 1000 and slope -1 gives 0.
    Vec2 corner() const { return {visibleSize().width, visibleSize().height * (1 + slope) / 2}; }
    // A quarter of the way along the same diagonal: with a height of 1000, y is 250 for slope 1
    // and 750 for slope -1.
    Vec2 spot() const { return {visibleSize().width / 4, visibleSize().height * (2 - slope) / 4}; }
};

void Tutorial::showSniperTutorial() {
    // Static because the actions and handlers of a stage keep references to it long after this
    // function has returned.
    static constexpr SniperStage first{.slope = 1, .lineWait = 1, .markPicture = "move_here", .isLast = false};
    static constexpr SniperStage second{.slope = -1, .lineWait = 3, .markPicture = "move_here_2", .isLast = true};
    request = {Request::watch};
    // Stage one is started from outside with the number 1; awaitShot sends 2 when its shot has
    // been fired.
    listen(events::startSniperTutorial, [this](int number) { startSniperStage(number == 1 ? first : second); });
}

void Tutorial::startSniperStage(const SniperStage& lesson) {
    request = {Request::watch};
    LoadingBar* line = stage::entities()->addChild(LoadingBar::create("dotted_line.png", 0), "dottedLine");
    line->setScale(2);
    line->setAnchorPoint(0, 0.5f);
    line->setPosition(lesson.corner());
    // Turns the line from its corner back through the middle of the screen. At 1920 by 1080 the
    // diagonal has an angle of about 29.4 degrees, which gives 150.6 for slope 1 and 209.4 for
    // slope -1.
    line->setRotation(180 - lesson.slope * toDegrees(visibleSize().center().angle()));

    Sprite* mark = stage::entities()->addChild(Sprite::create(localizedPicture(lesson.markPicture), lesson.spot()));
    // The sign hangs below the spot in the first stage and stands above it in the second, clear of
    // the line.
    mark->setAnchorPoint(0, lesson.slope > 0 ? 1 : 0);
    mark->setOpacity(0);

    // The line takes 1 second to grow, then the sign blinks for 1 second before arrival counts.
    // That makes 3 seconds in the first stage and 5 in the second.
    line->runAction(sequence(delay(lesson.lineWait), progressTo(1, 100), call([mark] { mark->runAction(beckon()); }),
                             after(1, [this, &lesson] {
                                 isMoveTargetReady = true;
                                 request = {Request::flyTo, lesson.spot()};
                             })));
    runAction(everyFrame([this, &lesson, line, mark](float) {
                  // The flag keeps a flock that is already near the spot from being parked before
                  // the sign has been seen.
                  if (isMoveTargetReady && stage::flockPosition().distanceTo(lesson.spot()) < arrivalRadius)
                      parkFlock(lesson, line, mark);
              }),
              arrivalCheckTag);
}

void Tutorial::parkFlock(const SniperStage& lesson, Node* line, Node* mark) {
    // Cleared so that the second stage waits for its own sign.
    isMoveTargetReady = false;
    request = {Request::watch};
    stopActionByTag(arrivalCheckTag);
    dispatch(events::disableMove);
    // Steering is off by now, so nothing pulls against this move. It ends 50 nearer to mid-height
    // than the spot: 300 instead of 250, or 700 instead of 750, on a screen 1000 high. It takes as
    // long as the sign's fade, so firing opens when the flock is in place.
    stage::flock()->runAction(realTime(easeSineOut(moveTo(1, lesson.spot() + Vec2{0, lesson.slope * parkingOffset}))));

    mark->stopAllActions();
    mark->runAction(
        realTime(sequence(fadeOut(1), removeSelf(), call([this, &lesson, line] { awaitShot(lesson, line); }))));
}

void Tutorial::awaitShot(const SniperStage& lesson, Node* line) {
    Node* hint = showShootButton();
    dispatch(events::enableShoot);
    request = {Request::shoot};

    // It notices the firing finger without keeping it from the flock.
    Button* catcher = hud->addChild(makeVeil(0, {visibleSize().width, 0}), -1);
    // Half the width, held at the lower right corner, covers the firing side.
    catcher->setScaleX(catcher->getScaleX() / 2);
    catcher->setAnchorPoint(1, 0);
    catcher->setSwallowTouches(false);
    catcher->setTapHandler([this, &lesson, line, hint, catcher] {
        // Goes first, so that one tap ends the stage and a second finds nothing to trigger.
        catcher->removeFromParent();
        dispatch(events::disableShoot);
        if (lesson.isLast) {
            request = {};
            dispatch(events::enableShoot);
            dispatch(events::dispatchEnemiesAfterSniperTutorial);
        } else {
            // Comes back through the listener in showSniperTutorial and starts the second stage.
            dispatch(events::startSniperTutorial, 2);
        }
        hint->runAction(realTime(sequence(fadeOut(1), removeSelf())));
        // Steering returns only after the line has faded out, in both stages.
        line->runAction(
            realTime(sequence(fadeOut(1), removeSelf(), call([] { dispatch(events::enableMove, std::nullopt); }))));
    });
}

// Unlike the reminder's hint, this one stays until the caller fades it out, which happens after
// the shot.
Node* Tutorial::showShootButton() {
    Sprite* hint = addFireHint();
    hint->runAction(realTime(fadeIn(1)));
    hint->runAction(realTime(pulseTo(1.3f)));
    return hint;
}

} // namespace torvane
