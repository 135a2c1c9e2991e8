/*
 * Movement, blasts and hit point display that boss fights share. The idle motions repeat until
 * stopped through the tag that each runs under, while the entry flight is only handed back, for
 * the caller to run.
 */
#include "bosses/Boss.h"

#include "engine/scene/Director.h"
#include "objects/Frames.h"

namespace torvane {
namespace {

constexpr Vec2 hoverLift{0, 50};
constexpr float hoverStroke = 1.9f;
constexpr float rockingDegrees = 10;
constexpr float rockingStroke = 0.425f;
constexpr float blastFrameDelay = 0.05f;

} // namespace

void Boss::setObjectHp(float value) {
    // Set first, because the bar is given the boss himself and not the new value.
    hp = value;
    hpBar.showHitPoints(*this);
}

void Boss::stopTags(std::initializer_list<int> tags) {
    for (const int actionTag : tags)
        stopAllActionsByTag(actionTag);
}

Vec2 Boss::restPoint() {
    return {0.75f * visibleSize().width, visibleSize().height / 2};
}

IntervalPtr Boss::flyIn() {
    return sequence(delay(0.1f), easeSineOut(moveTo(2, restPoint())));
}

void Boss::startIdleHover() {
    // Up by 50 in 1.9 seconds and down again in as many, so a lap leaves the height unchanged.
    runAction(forever(sequence(easeSineInOut(moveBy(hoverStroke, hoverLift)),
                               easeSineInOut(moveBy(hoverStroke, -hoverLift)))),
              hoverTag);
}

void Boss::startIdleRotation() {
    // Starting at -5 degrees, the swing of 10 reaches 5 and returns, which centres the rocking on
    // level.
    setRotation(-rockingDegrees / 2);
    runAction(forever(sequence(easeSineInOut(rotateBy(rockingStroke, rockingDegrees)),
                               easeSineInOut(rotateBy(rockingStroke, -rockingDegrees)))),
              rockingTag);
}

Sprite* Boss::createBlast(Vec2 where, BlastLength length) {
    auto frames = collectFrames("%d.png");
    // A single frame is kept, so that shortening never empties the animation.
    if (length == BlastLength::withoutLastFrame && frames.size() > 1)
        frames.pop_back();
    return createOneShot(frames, blastFrameDelay, where);
}

void Boss::handOver(Event<> summons) {
    hpBar.leave();
    dispatch(summons);
}

} // namespace torvane
