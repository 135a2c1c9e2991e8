// The intro's second half: the medic finds a clue, guesses the thief and calls the flock, which sets off.

#include "story/IntroScene.h"

#include "core/Game.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/Motion.h"
#include "story/IntroBackgroundLayer.h"
#include "story/StoryEvents.h"
#include "ui_kit/Localized.h"

namespace torvane {
namespace {

constexpr const char* headBone = "bone12";
constexpr int propsTrack = 1;
// A track of its own lets the shooting be faded out without touching the props animation.
constexpr int shootingTrack = 2;

constexpr Vec2 markOverHead{20, 150};
constexpr Vec2 thoughtOverHead{50, 150};
constexpr Vec2 bossInThought{750, 280};
constexpr Color alarmRed{255, 50, 50};

// Shared by the camera's climb and the flight of the birds, which start together and so arrive
// together.
constexpr float gatheringTime = 10;
/// From the middle of the screen to the first bird of the row.
constexpr float rowReach = 750;
// Six birds take five gaps, 1500 in all, so the row reaches equally far to both sides of the
// middle.
constexpr float rowSpacing = 300;
/// Brings the medic, who was drawn large for her scenes, to the size of the others.
constexpr float medicRowScale = 0.72202164f;

IntervalPtr sound(const char* name) {
    return call([name] { playSound(name); });
}

// The mark starts at scale zero and stays unseen until an action of the caller makes it grow.
Sprite* addMark(Node* holder, std::string_view picture) {
    Sprite* mark = holder->addChild(Sprite::create(picture));
    mark->setScale(0);
    mark->setOpacity(200);
    return mark;
}

} // namespace

// Repositions the follower on every frame, as a bone moves with the animation and the medic with
// her walk. The bone is looked up once and held by reference, so the medic has to outlive the
// follower's action.
void IntroScene::followMedic(Node* follower, Vec2 offset) {
    follower->runAction(everyFrame([this, follower, offset, &head = medic->getBone(headBone)](float) {
        // In the story's own space, which a zoom leaves alone.
        follower->setPosition(convertToNodeSpace(medic->convertToWorldSpace(head.getWorldPosition())) + offset);
    }));
}

// A single sequence carries the scene: the question mark comes and goes, the medic and the camera
// move on, and the exclamation mark leads to the zoom.
void IntroScene::search() {
    const Size screen = visibleSize();
    // The height is scaled from a screen 1536 high: on one of 768 the feather lies at 100.
    const Vec2 featherPlace{1.72f * screen.width, 200.0f / 1536 * screen.height};
    layers[e_near]->addFollowerChild(Sprite::create("intro_feather_patouc.png", featherPlace), 2)->setScale(0.5f);
    Node* marks = addChild(Node::create());
    Sprite* question = addMark(marks, "question_mark.png");
    // Beside the cap, where the other mark is drawn.
    question->setAnchorPoint(-0.25f, 0.7f);
    Sprite* exclamation = addMark(marks, "exclamation_mark.png");
    followMedic(marks, markOverHead);
    // This falls during the walk. The first delay and the question mark take 2.7 time factors, so
    // 2.3 of the walk's 5 have passed.
    runAction(after(5 * timeFactor, [this] { chickSoundEnabled = false; }));
    playSound("birds");

    // Called once for each mark, so that their sequences share no action. The mark vanishes by
    // stretching to five times its width while its height shrinks to nothing.
    const auto lingerAndVanish = [this] {
        return sequence(delay(timeFactor), easeSineIn(scaleTo(0.2f * timeFactor, 5, 0)));
    };
    const IntervalPtr wonder = sequence(sound("pop"), easeBackOut(scaleTo(0.5f * timeFactor, 1)), lingerAndVanish());
    // The targets are worked out now, while the sequence is being built. Moving the medic or the
    // camera before the walk starts would not shift them.
    const IntervalPtr lookAround =
        easeSineInOut(parallel(targeted(medic, moveTo(5 * timeFactor, {screen.width / 3, medic->getPositionY() + 100})),
                               moveCameraTo(5 * timeFactor, cameraNode->getPosition() + Vec2{screen.width, 0})));
    // The zoom runs as an action of the scene, so it goes on while the mark lingers and vanishes.
    const IntervalPtr startle = sequence(
        sound("alert"),
        parallel(easeBackOut(scaleTo(0.2f * timeFactor, 1)), easeQuinticOut(tintTo(0.2f * timeFactor, alarmRed))),
        after(0.25f * timeFactor, [this] { zoomOnFeather(); }), lingerAndVanish());
    runAction(sequence(delay(timeFactor), targeted(question, wonder), lookAround, targeted(exclamation, startle)));
}

// The next part is announced only after the zoom is undone, so the thought cloud opens in the
// normal view.
void IntroScene::zoomOnFeather() {
    const IntervalPtr closer = easeBounceOut(zoomIn(0.2f * timeFactor, visibleSize().center(), 5));
    // The clouds go while nobody can see them, to leave a clear sky for the title.
    runAction(sequence(closer, after(timeFactor, [this] { removeChildByName(cloudsName); }), zoomOut(1),
                       call([] { dispatch(events::startFreakAnimation); })));
}

void IntroScene::suspectBoss() {
    Sprite* thought = addChild(Sprite::create("thought_cloud.png"), "thoughtCloud");
    thought->setAnchorPoint(0, 0.95f);
    thought->setScale(0);
    // As a child of the cloud, the boss grows, shrinks and is removed with it.
    SkeletonNode* boss = thought->addChild(SkeletonNode::create("boss_level1", 1.5f));
    boss->play(0, "idle", PlayMode::loop);
    boss->setPosition(bossInThought);

    playSound("pop");
    thought->runAction(sequence(easeElasticOut(scaleTo(2 * timeFactor, 1)), delay(timeFactor),
                                easeBackIn(scaleTo(timeFactor, 0)), removeSelf(), call([this] { callToArms(); })));
    followMedic(thought, thoughtOverHead);
}

// Two timelines run side by side. The gun is cocked at 2.2 seconds, shots start at 3, the birds
// gather at 8 and the title drops at 18, when the camera has finished its climb.
void IntroScene::callToArms() {
    medic->play(propsTrack, "put_back_clipboard");
    // Queued rather than played, so that the clipboard is put away before the gun comes out.
    medic->queue(propsTrack, "take_out_gun");
    runAction(sequence(delay(2.2f), sound("gun_cock")));

    const auto openFire = [this] {
        layers[e_near]->removeChildByName(smokeName);
        playSound("charge");
        medic->play(shootingTrack, "shoot", PlayMode::loop);
    };
    // Two screen heights above where the camera is now, not where it is when the climb starts.
    const Vec2 sky = cameraNode->getPosition() + Vec2{0, 2 * visibleSize().height};
    runAction(sequence(after(3, openFire), after(5, [this] { gatherBirds(); }),
                       easeSineInOut(moveCameraTo(gatheringTime, sky)), call([this] { dropTitle(); })));
}

void IntroScene::gatherBirds() {
    playSound("valk2");
    // The shooting loops, so it would go on in the row if it were not ended here.
    medic->fadeOutTrack(shootingTrack, 0);
    // On a screen 2048 wide the places run 1774, 1474, 1174, 874, 574 and 274. The medic is fifth
    // and gets 574.
    Vec2 place{visibleSize().width / 2 + rowReach, visibleSize().height / 3};
    for (Node* bird : birds) {
        bird->setVisible(true);
        bird->runAction(easeSineInOut(moveTo(gatheringTime, place)));
        place.x -= rowSpacing;
    }
    // Runs beside her move and takes as long, so she reaches her place and her final size
    // together.
    medic->runAction(easeSineInOut(scaleBy(gatheringTime, medicRowScale)));
}

void IntroScene::dropTitle() {
    const Size screen = visibleSize();
    // The title hangs by its lower edge 20 above the screen. Falling half a height leaves that
    // edge 20 above the middle.
    Sprite* title =
        addChild(Sprite::create(localizedPicture("game_title"), {screen.width / 2, screen.height + 20}), "title");
    title->setAnchorPoint(0.5f, 0);
    // The title sets off at 0.5 seconds, so the sound comes half a second into its fall.
    runAction(sequence(delay(1), sound("title_land")));
    title->runAction(sequence(delay(0.5f), easeBounceOut(moveBy(2, {0, -screen.height / 2})),
                              after(1, [this, title] { depart(title); })));
}

void IntroScene::depart(Node* title) {
    // If a tap has already left the intro, leaveIntro returns at once and the map is not opened
    // again.
    const auto theEnd = [this] {
        saved().hasShownIntro.store(true);
        leaveIntro();
    };
    const auto fadeToBlack = [this, title, theEnd] {
        title->runAction(easeBackIn(moveBy(3, {0, visibleSize().height / 2})));
        // The overlay has to be shown before it can fade in. Its fade ends at 4.5 seconds, after
        // the title's 3, so the map opens from full black.
        runAction(sequence(delay(0.5f), targeted(overlay, sequence(show(), fadeIn(4))), call(theEnd)));
    };

    float wait = 0;
    // Each bird waits half a second longer than the one before. The sixth starts at 2.5 seconds
    // and is gone at 4, and it alone carries the call that begins the fade.
    for (Node* bird : birds) {
        const IntervalPtr dash = sequence(delay(wait), easeBackIn(moveBy(1.5f, {1.5f * visibleSize().width, 0})));
        bird->runAction(bird == birds.back() ? sequence(dash, call(fadeToBlack)) : dash);
        wait += 0.5f;
    }
}

} // namespace torvane
