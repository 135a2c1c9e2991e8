/*
 * Builds a tablet with two hands and a magazine, and plays one gesture on them. Both gestures use
 * the same two poses, and a script says which is the start and which the end. The left hand and
 * the magazine are set to the start pose and then run to the other, each after its own wait, while
 * the right hand stays still.
 */
#include "gameplay/tutorial/TabletDemonstration.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "objects/SlowMotionAction.h"

namespace torvane {
namespace {

// From the middle of the tablet.
constexpr Vec2 rightHand{230, -150};
constexpr Vec2 screenCorner{175, -100};

/// How the left hand and the magazine stand.
struct Pose {
    Vec2 handPosition;
    float handRotation;
    float handScale;
    float magazinePercent;
    float magazineRotation;
};

constexpr Pose holding{{-212, -150}, 0, 1, 0, -90};
constexpr Pose lifted{{-332, -150}, -30, 1.2f, 25, 0};

// The references point at the two constants above, which live as long as the program, so a script
// can be returned by value.
struct Script {
    const Pose& from;
    const Pose& to;
    float magazineWait;
};

Script scriptOf(TabletDemonstration::Gesture gesture) {
    return gesture == TabletDemonstration::Gesture::takeHandOff ? Script{holding, lifted, 2}
                                                                : Script{lifted, holding, 2.5f};
}

} // namespace

void TabletDemonstration::init(Gesture gesture) {
    const Script script = scriptOf(gesture);
    setPosition(visibleSize().center());
    // Lets a fade of the holder reach the pictures inside.
    setCascadeOpacityEnabled(true);
    addChild(Sprite::create("tablet.png"));
    addMagazine(gesture);

    // Both layers get the same pose and timing, or the thumb would come apart from the fingers.
    for (Node* layer : addHand(script.from.handPosition, 1)) {
        layer->setRotation(script.from.handRotation);
        // This sets the horizontal scale too and would undo the mirroring of a hand with side -1;
        // the left hand has side 1.
        layer->setScale(script.from.handScale);
        // The hand moves from second 1 to 2.5, and its scale changes in the last second of that.
        const auto motion = parallel(easeSineInOut(moveTo(1.5f, script.to.handPosition)),
                                     easeSineInOut(rotateTo(1.5f, script.to.handRotation)),
                                     sequence(delay(0.5f), easeSineIn(scaleTo(1, script.to.handScale))));
        layer->runAction(realTime(sequence(delay(1), motion)));
    }
    addHand(rightHand, -1);
}

void TabletDemonstration::addMagazine(Gesture gesture) {
    const Script script = scriptOf(gesture);
    ProgressTimer* magazine = addChild(ProgressTimer::create("tutorial_magazine.png"));
    magazine->setPosition(screenCorner);
    magazine->setScaleX(-1);
    magazine->setPercent(script.from.magazinePercent);
    magazine->setRotation(script.from.magazineRotation);
    const auto swing =
        parallel(progressTo(0.5f, script.to.magazinePercent), rotateTo(0.5f, script.to.magazineRotation));
    // When the hand is taken off, the magazine swings from second 2 to 2.5, as the hand finishes.
    // When it is put back, it swings from 2.5 to 3, after the hand has landed. Both end before the
    // 3.5 seconds of the whole show.
    magazine->runAction(realTime(sequence(delay(script.magazineWait), easeBounceOut(swing))));
}

std::vector<Node*> TabletDemonstration::addHand(Vec2 place, float side) {
    std::vector<Node*> layers{addChild(Sprite::create("tablet_hand_bottom.png", place), -1),
                              addChild(Sprite::create("tablet_hand_top.png", place))};
    for (Node* layer : layers)
        layer->setScaleX(side);
    return layers;
}

} // namespace torvane
