/*
 * Builds the intro and plays its first part, up to the medic taking out her clipboard. From there
 * the story runs as a chain: the end of one part dispatches an event or calls the method of the
 * next. The listeners are in place before the opening's delayed dispatch can reach them. A skip
 * and the story's own end both go through leaveIntro, which opens the map.
 */
#include "story/IntroScene.h"

#include "core/Game.h"
#include "core/Screens.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Button.h"
#include "objects/Stage.h"
#include "story/StoryEvents.h"
#include "ui_kit/Localized.h"

#include <array>

namespace torvane {
namespace {

struct CastMember {
    std::string_view skeleton;
    float baseScale;
};

/// In the order of their row, from the right. The nameless one is the medic, who is there from the start.
constexpr std::array cast{CastMember{"soldier_level0", 0.08f},
                          CastMember{"enginier_level0", 0.4f},
                          CastMember{"rifleman_level0", 0.17f},
                          CastMember{"tank_level1", 0.36f},
                          CastMember{"", 0.36f},
                          CastMember{"sniper_level0", 0.5f}};

constexpr Vec2 medicStart{-300, 550};
constexpr float skipMargin = 20;

} // namespace

Scene* IntroScene::createScene() {
    Scene* outer = Scene::create();
    outer->addChild(create(outer), stage::gameLayerName);
    return outer;
}

void IntroScene::init(Scene* outer) {
    addVillage(outer);
    addCast();
    addNest();
    addOverlay();
    playOpening();
    addClipboardNode();
    listen(events::startSearchAnimation, [this] { search(); });
    listen(events::startFreakAnimation, [this] { suspectBoss(); });
    playMusic("morning_song");
    playSound("birds");
    addSkipButton();
    scheduleUpdate();
}

void IntroScene::addCast() {
    medic = addChild(SkeletonNode::create("medic_level0_intro"), "medic");
    medic->play(0, "idle_intro", PlayMode::loop);
    medic->setPosition(medicStart);
    // The order matters, because the birds later line up and depart in it. The medic therefore
    // enters the list at her own slot, although her node is made first.
    for (const auto& [skeleton, baseScale] : cast) {
        if (skeleton.empty())
            birds.push_back(medic);
        else
            addBird(skeleton, baseScale)->setVisible(false);
    }
}

void IntroScene::playOpening() {
    // Runs beside the sequence below, which switches the sound off again when the form is due.
    runAction(after(8 * timeFactor, [this] { chickSoundEnabled = true; }));
    // The medic walks from x = -300 by half the width less 200. On a screen 2048 wide that is 824,
    // which leaves her at 524.
    runAction(sequence(openOnVillage(), delay(timeFactor),
                       targeted(medic, easeSineOut(moveBy(5 * timeFactor, {visibleSize().width / 2 - 200, 0}))),
                       call([this] { medic->queue(1, "take_out_clipboard"); }), after(2.5f, [this] {
                           chickSoundEnabled = false;
                           dispatch(events::startTikAnimation);
                       })));
}

void IntroScene::addSkipButton() {
    // On a first viewing the button is neither seen nor touchable, and no listener is added, so
    // the story has to run to its end.
    const bool maySkip = saved().hasShownIntro;
    Button* skip = addChild(Button::create(localizedPicture("button_next")), "skipButton");
    skip->setAnchorPoint(1, 1);
    skip->setPosition(visibleSize().width - skipMargin, visibleSize().height - skipMargin);
    skip->setTapHandler([this] { leaveIntro(); });
    skip->setVisible(maySkip);
    skip->setTouchEnabled(maySkip);
    if (maySkip)
        listenToTouches({.ended = [this](const Touch&) { leaveIntro(); }, .swallows = true});
}

void IntroScene::leaveIntro() {
    // Two fingers lifted in one frame would otherwise build the map twice.
    if (std::exchange(isLeaving, true))
        return;
    // Already true when the intro was seen before or has just played out, so the save is written
    // only at a first change.
    if (!saved().hasShownIntro)
        saved().hasShownIntro.store(true);
    sounds().stopAll(e_music);
    sounds().stopAll(e_sfx);
    goToScreen(Screen::map);
}

} // namespace torvane
