// Aids that no lesson uses at present.

#include "gameplay/tutorial/Tutorial.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"

namespace torvane {
namespace {

constexpr std::string_view titleName = "tutorialTitle";
constexpr float swallowerOverlap = 10;

/// `side` is 0 for the left half and 1 for the right.
Node* makeSwallower(float side) {
    Node* swallower = makeVeil(0, {side * visibleSize().width, 0});
    swallower->setScaleX(visibleSize().width / 2 + swallowerOverlap);
    swallower->setAnchorPoint(side, 0);
    return swallower;
}

IntervalPtr glideTo(Vec2 place, float scale) {
    return parallel(easeSineInOut(moveTo(0.5f, place)), scaleTo(0.5f, scale));
}

} // namespace

void Tutorial::disableMove() {
    addChild(makeSwallower(0), "moveSwallower");
}

void Tutorial::disableShoot() {
    addChild(makeSwallower(1), "shootSwallower");
}

void Tutorial::addTitle() {
    const Size screen = visibleSize();
    Sprite* title = addChild(Sprite::create("tutorial.png"), titleName);
    // Kept because showTutorialFinishedMessage brings the title back here. With a height of 640
    // and a title 100 high, y is 565.
    titlePosition = {screen.width / 2, screen.height - title->getContentSize().height + 25};
    title->setPosition(titlePosition);
    title->setOpacity(0);

    // The turns add up to zero (5, twice -10 and 10, then -5), so the title ends upright.
    const auto wobble = sequence(rotateBy(0.03f, 5), repeat(sequence(rotateBy(0.06f, -10), rotateBy(0.06f, 10)), 2),
                                 rotateBy(0.03f, -5));
    // Never ends, so it must come last in the sequence below.
    const auto glow = forever(sequence(easeSineIn(fadeTo(0.7f, 100)), easeSineOut(fadeIn(0.7f))));
    title->runAction(sequence(delay(0.5f), fadeIn(1), wobble, delay(0.25f), glideTo({400, screen.height - 120}, 0.5f),
                              delay(1), glow));
}

// Needs addTitle first: the title and its position come from there.
void Tutorial::showTutorialFinishedMessage() {
    Node* title = getChildByName(titleName);
    title->stopAllActions();
    // The glow may have been stopped half faded.
    title->setOpacity(255);
    Sprite* finished = addChild(Sprite::create(localizedPicture("finished")), -1);
    finished->setPosition(visibleSize().width / 2, visibleSize().height + finished->getContentSize().height);

    const Vec2 belowTitle = titlePosition + Vec2{0, 20 - title->getContentSize().height};
    // The sequence runs on the title, with `targeted` passing some steps to the other sprite, so
    // the title may remove itself only at the very end.
    title->runAction(sequence(delay(2), glideTo(titlePosition, 1),
                              targeted(finished, easeBounceOut(moveTo(1, belowTitle))), delay(1.5f),
                              parallel(fadeOut(1), targeted(finished, fadeOut(1))), targeted(finished, removeSelf()),
                              call([this] { setVisible(false); }), removeSelf()));
}

} // namespace torvane
