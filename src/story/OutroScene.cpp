/*
 * Plays the story's end: the birds fly in, the hero drops the gold chick into the nest, and the
 * flock dances until the view closes in on the chick and the map opens. Only the flight is started
 * by init; the hero's arrival releases the chick, and that starts the timeline of music, dance and
 * fade. The dances pick their birds by role, so flyHome has to add them in the order of the enum.
 */
#include "story/OutroScene.h"

#include "core/Game.h"
#include "core/Screens.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/Motion.h"
#include "objects/Stage.h"
#include "story/IntroChick.h"

namespace torvane {
namespace {

/// Indices into `birds`, along the arch from the right.
enum Role { e_engineer, e_rifleman, e_hero, e_tank, e_medic, e_sniper };

constexpr float archRadius = 600;
// Keeps the chick out of sight until the carrying action first places it.
constexpr Vec2 offStage{10000, 10000};
constexpr Vec2 belowHero{0, -300};
// Lets releaseChick stop the carrying action alone.
constexpr int carryTag = 2020;
constexpr float seatHeight = 150;
constexpr Vec2 toChickFace{0, 180};

/// One beat of the music.
constexpr float beat = 0.56f;
constexpr Vec3 facingRight{0, 0, 0};
constexpr Vec3 facingLeft{0, 180, 0};
constexpr Vec3 leaningRight{0, 0, -30};
constexpr Vec3 leaningLeft{0, 180, 30};

IntervalPtr hopOnTheSpot() {
    // At one hop a beat, 500 of them last 280 seconds.
    constexpr int hops = 500;
    return jumpBy(hops * beat, {}, 100, hops);
}

IntervalPtr whipRound(Vec3 facing) {
    return easeElasticOut(rotateTo(beat, facing));
}

void hopToAndFro(Node* bird) {
    constexpr float side = 300;
    // Two beats: straight up by 300 while turning, then across and down in a curve. The hops to
    // the right and left cancel out, so the loop does not drift.
    const auto hop = [](Vec3 facing, float across) {
        return sequence(parallel(easeBackOut(moveBy(beat, {0, side})), whipRound(facing)),
                        parallel(moveBy(beat, {across, 0}), easeCircleOut(moveBy(beat, {0, -side}))));
    };
    bird->runAction(sequence(moveTo(1, {visibleSize().width / 8, bird->getPositionY()}),
                             forever(sequence(hop(facingRight, side), hop(facingLeft, -side)))));
}

void boundAcross(Node* bird) {
    constexpr int bounds = 8;
    const float way = 0.35f * visibleSize().width;
    const auto cross = [](Vec3 leaning, float across) {
        // Eight bounds of one beat each take 4.48 seconds, and the next crossing covers the same
        // way back.
        return parallel(whipRound(leaning), jumpBy(bounds * beat, {across, 0}, 150, bounds));
    };
    bird->runAction(sequence(moveTo(1, {visibleSize().width / 4, bird->getPositionY() - 300}),
                             forever(sequence(cross(leaningRight, way), cross(leaningLeft, -way)))));
}

void leapAndSpin(Node* bird) {
    // One full turn a beat: 36000 degrees in 56 seconds.
    constexpr float turns = 100;
    const auto sway = [](float across) { return easeSineInOut(moveBy(2 * beat, {across, 0})); };
    // Started only after the leap, as the sway would pull against the jump. The sway changes the
    // position and the spin the rotation, so the two can run together.
    const auto spin = [bird, sway] {
        bird->runAction(forever(sequence(sway(400), sway(-400))));
        bird->runAction(rotateBy(turns * beat, Vec3{0, turns * 360, 0}));
    };
    const Vec2 top{bird->getPositionX(), 0.75f * visibleSize().height};
    // The half turn takes one beat, the first half of the leap, and the bird stays upside down for
    // the spin.
    bird->runAction(sequence(parallel(easeBounceOut(jumpTo(2 * beat, top, 500, 1)), rotateBy(beat, 180)), call(spin)));
}

void rockOnTheSpot(Node* bird) {
    bird->runAction(forever(sequence(rotateTo(beat, leaningLeft), rotateTo(beat, leaningRight))));
    bird->runAction(hopOnTheSpot());
}

} // namespace

Scene* OutroScene::createScene() {
    Scene* outer = Scene::create();
    outer->addChild(create(outer), stage::gameLayerName);
    return outer;
}

void OutroScene::init(Scene* outer) {
    sounds().stopAll();
    addVillage(outer);
    goldChick = IntroChick::create("gold", false);
    goldChick->setName("goldChick");
    goldChick->setPosition(offStage);
    // Undoes the random size and mirroring that the chick was given when it was created.
    goldChick->setScale(1);
    flyHome();
    carryChick();
    addNest(goldChick);
    addOverlay();
    runAction(openOnVillage());
    playSound("birds");
    scheduleUpdate();
}

void OutroScene::flyHome() {
    addBird("enginier_level0", 0.4f);
    addBird("rifleman_level0", 0.17f);
    addBird("soldier_level0", 0.08f)->setName("hero");
    addBird("tank_level1", 0.36f);
    addBird("medic_level1", 0.36f);
    addBird("sniper_level0", 0.5f);

    // The hero alone stops over the nest, after 10 time factors, and then takes 5 seconds to its
    // place in the arch. The others fly straight home in 15 time factors.
    const Vec2 overNest{visibleSize().width / 2, 0.666f * visibleSize().height};
    for (std::size_t role = 0; role < birds.size(); ++role) {
        const Vec2 home = archPlace(role, archRadius);
        if (role == e_hero)
            birds[role]->runAction(sequence(easeSineOut(moveTo(10 * timeFactor, overNest)),
                                            call([this] { releaseChick(); }), easeSineOut(moveTo(5, home))));
        else
            birds[role]->runAction(easeSineOut(moveTo(15 * timeFactor, home)));
    }
}

/// The chick belongs to the nest all along, so that it will sink behind the rim.
void OutroScene::carryChick() {
    const auto dangle = [this](float) {
        // The parent is looked up at each step, because init starts this action before it hands
        // the chick to the nest.
        goldChick->setPosition(goldChick->getParent()->convertToNodeSpace(birds[e_hero]->getPosition() + belowHero));
    };
    goldChick->runAction(everyFrame(dangle), carryTag);
}

void OutroScene::releaseChick() {
    // The carrying action sets the position on every frame and would override the fall.
    goldChick->stopActionByTag(carryTag);
    // A jump of no height is a plain drop to the seat, and the easing makes the chick wobble as it
    // lands.
    goldChick->runAction(easeElasticOut(jumpTo(3.5f * timeFactor, {goldChick->getPositionX(), seatHeight}, 0, 1)));
    // The waits add up: music after 5 time factors, the dance after 6.3 and the fade after 31.3.
    runAction(sequence(after(5 * timeFactor, [] { playMusic("bahar"); }),
                       after(1.3f * timeFactor, [this] { startDance(); }),
                       after(25 * timeFactor, [this] { startFadeOut(); })));
}

void OutroScene::startDance() {
    startPairDance();
    hopToAndFro(birds[e_sniper]);
    boundAcross(birds[e_hero]);
    leapAndSpin(birds[e_rifleman]);
    rockOnTheSpot(birds[e_engineer]);
}

/// The tank and the medic hop face to face on a turntable, which swaps their sides.
void OutroScene::startPairDance() {
    Node* turntable = addChild(Node::create());
    turntable->setPosition(visibleSize().width / 4, 0.8f * visibleSize().height);
    for (const Role role : {e_tank, e_medic}) {
        // The reference keeps the bird alive between leaving its old parent and joining the
        // turntable.
        const Ref<Node> partner = birds[role];
        partner->removeFromParent();
        // Subtracting the turntable's place leaves the bird where it was on the screen, so it does
        // not jump when its parent changes.
        partner->setPosition(partner->getPosition() - turntable->getPosition());
        turntable->addChild(partner);
    }

    const float reach = visibleSize().width / 8;
    birds[e_medic]->runAction(sequence(easeSineInOut(moveTo(1, {-reach, 0})), hopOnTheSpot()));
    birds[e_tank]->runAction(
        sequence(easeSineInOut(moveTo(1, {reach, 0})), easeElasticOut(rotateTo(1, facingLeft)), hopOnTheSpot()));
    // A rest of two beats and a half turn of four make a round of 3.36 seconds.
    turntable->runAction(forever(sequence(delay(2 * beat), easeSineInOut(rotateBy(4 * beat, Vec3{0, 180, 0})))));
}

void OutroScene::startFadeOut() {
    runAction(easeCircleIn(zoomIn(10, goldChick->getWorldPosition() + toChickFace, 10)));
    // The overlay is hidden until now, and its opacity is only raised after 5 seconds.
    overlay->setVisible(true);
    // The wait of 5 seconds and the fade of 5 match the zoom's 10, so picture and music are gone
    // when the map is opened.
    overlay->runAction(sequence(delay(5), parallel(fadeIn(5), tween(5, 1, 0, setMusicFade)), call([] {
                                    sounds().stopAll();
                                    goToScreen(Screen::map);
                                })));
}

} // namespace torvane
