// The intro's close-up of the clipboard: four chicks are ticked off, and the fifth is not there.

#include "story/IntroScene.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/LoadingBar.h"
#include "story/IntroBackgroundLayer.h"
#include "story/StoryEvents.h"
#include "ui_kit/Localized.h"

namespace torvane {
namespace {

constexpr int boxCount = 5;
// One fewer than the boxes, so the last box stays empty and the ticking stops there.
constexpr std::size_t chicksPresent = 4;

/// The row of boxes runs along the tilted sheet, from the right.
constexpr Vec2 rowOrigin{-60, 640};
constexpr float sheetTilt = 24;
// Box 0 lies at 500 and box 4 at 500 - 4 * 77 = 192, before the row is doubled in size and tilted.
constexpr float firstBoxX = 500;
constexpr float boxSpacing = 77;

// Distance covered in one time factor.
constexpr float penSpeed = 1500;
/// From a box's centre to where its tick begins, and the flick that draws it.
constexpr Vec2 strokeStart{-110, -40};
constexpr Vec2 stroke{500, 100};

constexpr Vec2 missingChickOnForm{318, 712};
constexpr int gloom = 150;

} // namespace

// Prepares the whole close-up out of sight, so that raiseForm only has to show and move it. This
// has to happen before the opening dispatches the event that is listened for at the end.
void IntroScene::addClipboardNode() {
    const Size screen = visibleSize();
    clipboardNode = addChild(Node::create(), "clipboardNode");
    clipboardNode->setVisible(false);
    clipboardNode->addChild(Sprite::create("grass_background.png", screen.center()))->setScale(4);

    // The form waits a full height below the screen's lower edge. The rise of 1.5 heights in
    // raiseForm brings it to half the height, the middle.
    form = clipboardNode->addChild(Sprite::create("form.png", {screen.width / 2, -screen.height}), "clipBoard");
    Sprite* content = form->addChild(Sprite::create(localizedPicture("form_content")));
    content->setPosition(content->getContentSize().center());
    form->addChild(Sprite::create("pemma_hand.png", {0, 100}))->setScale(2);

    Node* row = form->addChild(Node::create(), "tickBoxes");
    row->setScale(2);
    row->setRotation(sheetTilt);
    row->setPosition(rowOrigin);
    for (int box = 0; box < boxCount; ++box) {
        // At zero progress nothing of the tick shows; drawing it means raising the progress to
        // 100.
        tickBoxes.push_back(row->addChild(LoadingBar::create("tik.png", 0)));
        tickBoxes.back()->setPositionX(firstBoxX - boxSpacing * static_cast<float>(box));
    }

    // Added after the form, to darken it. The copy of the portrait is added later still and so
    // stays bright above the fader.
    fader = clipboardNode->addChild(Sprite::create("solid.png"), "chickFader");
    fader->setContentSize(screen);
    fader->setAnchorPoint(0, 0);
    fader->setColor(colors::black);
    fader->setOpacity(0);
    fader->setVisible(false);

    listen(events::startTikAnimation, [this] { raiseForm(); });
}

void IntroScene::raiseForm() {
    clipboardNode->setVisible(true);
    // The landscape stays hidden during the close-up, until putFormAway brings it back.
    for (IntroBackgroundLayer* layer : layers)
        layer->setVisible(false);
    runAction(sequence(targeted(form, easeBackOut(moveBy(timeFactor, {0, 1.5f * visibleSize().height}))),
                       after(0.5f * timeFactor, [this] { tikBoxNumber(0, addPen()); })));
}

Node* IntroScene::addPen() {
    Node* pen = clipboardNode->addChild(Node::create());
    pen->setScale(2);
    pen->setPosition(visibleSize().width, visibleSize().height / 2);
    // With the feather's lower left corner on the pen's origin, moving the pen means moving that
    // tip.
    pen->addChild(Sprite::create("intro_feather.png"))->setAnchorPoint(0, 0);
    Sprite* hand = pen->addChild(Sprite::create("pemma_hand.png", {100, 0}));
    hand->setScaleX(-1);
    hand->setAnchorPoint(0.7f, 0.7f);
    return pen;
}

// Ticks one box and then calls itself for the next, from the end of the pen's action. The same pen
// is handed on, so each trip starts where the last flick ended.
void IntroScene::tikBoxNumber(std::size_t index, Node* pen) {
    LoadingBar* box = tickBoxes[index];
    const Vec2 target = box->getWorldPosition() + strokeStart;
    // The time follows the distance, which keeps the pace even: 750 takes half a time factor.
    const float travelTime = pen->getPosition().distanceTo(target) * timeFactor / penSpeed;
    // The tick fills in a tenth of the flick's time. The flick is eased to be fastest at its
    // start, so pen and tick seem to move as one.
    pen->runAction(sequence(
        easeSineOut(moveTo(travelTime, target)), call([] { playSound("tik"); }),
        parallel(easeQuinticOut(moveBy(0.5f * timeFactor, stroke)), targeted(box, progressTo(0.05f * timeFactor, 100))),
        call([this, index, pen] {
            // After index 3 the next would be 4, which is not below 4, so the fifth box is passed
            // over.
            if (index + 1 < chicksPresent)
                tikBoxNumber(index + 1, pen);
            else
                revealMissingChick();
        })));
}

/// The view snaps closer, and all grows dark but a copy of the missing chick's portrait.
void IntroScene::revealMissingChick() {
    // Converted from the form's space to that of the clipboard node, so the copy covers the
    // portrait wherever the form now stands.
    const Vec2 portrait = clipboardNode->convertToNodeSpace(form->convertToWorldSpace(missingChickOnForm));
    Sprite* chick = clipboardNode->addChild(Sprite::create("yellow_chick.png", portrait));
    chick->setOpacity(0);
    chick->setRotation(3);
    chick->setScale(1.03f);

    const float snapTime = 0.75f * timeFactor;
    const float dimmingTime = 0.3f * timeFactor;
    // Doubling the node's size would push the portrait away, so the node is moved along with it.
    // On a screen 768 high the downward part is 425.
    const Vec2 shift{-350, -850.0f / 1536 * visibleSize().height};
    const IntervalPtr shock =
        parallel(after(0.25f, [] { playSound("susp"); }),
                 targeted(clipboardNode, easeElasticOut(parallel(scaleBy(snapTime, 2), moveBy(snapTime, shift)))),
                 targeted(fader, sequence(show(), fadeTo(dimmingTime, gloom))), targeted(chick, fadeIn(dimmingTime)));
    // Run by the scene and not by the clipboard node, because its last step removes that node.
    runAction(sequence(delay(timeFactor), shock, after(timeFactor, [this] { putFormAway(); })));
}

void IntroScene::putFormAway() {
    for (IntroBackgroundLayer* layer : layers)
        layer->setVisible(true);
    // The boxes, the form and the fader are children of the clipboard node, so the pointers to
    // them are dropped before it is removed.
    tickBoxes.clear();
    form = fader = nullptr;
    std::exchange(clipboardNode, nullptr)->removeFromParent();
    dispatch(events::startSearchAnimation);
    // The nest is back in view. The search, just started, turns the sound off again later, by a
    // delayed action.
    chickSoundEnabled = true;
}

} // namespace torvane
