/*
 * Lets the player choose a bird from the level's squad by buttons on a drum that rotates into
 * view. Buttons, avatars and health bars are built together in squad order, so one index serves
 * for all of them. A choice travels from the radio group to the select handler, which announces
 * the new bird and then recolours the avatars. Whether a button is enabled records whether its
 * bird lives, and the shading, the touch switch and the search for a successor all go by it.
 */
#include "gameplay/hud/BirdMagazine.h"

#include "core/Events.h"
#include "core/Game.h"
#include "core/SpecialLevels.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/RadioButton.h"
#include "engine/widgets/RadioGroup.h"
#include "objects/SlowMotionAction.h"
#include "player/TookanAvatar.h"
#include "ui_kit/ShaderEffect.h"

namespace torvane {
namespace {

/// From the corner of the screen.
constexpr std::array<Vec2, 3> sockets{{{-331, 101}, {-245, 250}, {-97, 335}}};
constexpr Size buttonSize{196, 196};
constexpr Vec2 hpBarOffset{0, 69.2f};
/// At its usual width a bar would run into the next bird.
constexpr float hpBarWidth = 140;
constexpr float waitingDarkness = 2;

// The drum rests upside down and hidden at this angle, and is fully shown at 0.
constexpr float stowedAngle = -180;
/// Both for the whole half turn.
constexpr float swingInSeconds = 0.125f;
constexpr float swingOutSeconds = 1;

const std::vector<std::string>& squad() {
    return game().levelSquads.at(game().currentLevel);
}

} // namespace

void BirdMagazine::init() {
    setPosition(visibleSize().width, 0);
    setRotation(stowedAngle);
    setVisible(false);
    addChild(Sprite::create("tookan_magazine_hud.png"), "magazine")->setAnchorPoint(1, 0);

    magazineGroup = addChild(RadioGroup::create());
    for (int index = 0; index < std::ssize(squad()); ++index) {
        RadioButton* button = addChild(RadioButton::create(buttonSize), 1, "tookan" + std::to_string(index + 1));
        // There are three sockets, and at() throws for a fourth bird instead of reading past the
        // end.
        button->setPosition(sockets.at(index));
        magazineGroup->addButton(button);
        initTookanAvatar(index, *button);
    }
    if (game().currentLevel == birdSwitchLesson)
        setButtonsTouchable(false);

    // Shades the avatars for the first bird without announcing a change.
    showChoice(0);
    addTookanMagazineListener();
}

void BirdMagazine::addTookanMagazineListener() {
    magazineGroup->setSelectHandler([this](int index) {
        dispatch(events::tookanChanged, index);
        showChoice(index);
    });
}

void BirdMagazine::initTookanAvatar(int index, Node& button) {
    const std::string& birdName = squad()[index];
    TookanAvatar* avatar = button.addChild(TookanAvatar::createWithName(birdName, "idle"));
    avatar->setPosition(buttonSize.center());
    avatars.push_back(avatar);

    LoadingBar* bar = addChild(avatar->createHpBar(index));
    // The bar is a child of the drum and not of the button, so the button's position has to be
    // added.
    bar->setPosition(button.getPosition() + hpBarOffset);
    // A bar 200 wide gets a scale of 0.7.
    bar->setScaleX(hpBarWidth / bar->getContentSize().width);
}

void BirdMagazine::showChoice(int chosen) {
    for (int index = 0; index < std::ssize(avatars); ++index) {
        // A dead bird that is not chosen matches neither case and so stays black.
        if (index == chosen)
            ShaderEffect::clearEffect(avatars[index]);
        else if (getButton(index)->isEnabled())
            ShaderEffect::darken(avatars[index])->glProgramState->setUniform(ShaderEffect::darkness, waitingDarkness);
    }
}

void BirdMagazine::swingIn() {
    if (!game().isTookanSelectionTutorialShown)
        setButtonsTouchable(true);
    // Stops a swing out that is still running, which would otherwise turn the drum back and hide
    // it at its end.
    stopAllActions();
    setVisible(true);
    // The time shrinks with the angle left, to keep the pace: from -90 it takes 0.125 * 0.5 =
    // 0.0625 seconds. It runs in real time, as play is slowed while the drum is out.
    runAction(realTime(easeSineOut(rotateTo(swingInSeconds * getRotation() / stowedAngle, 0))));
}

void BirdMagazine::swingOut() {
    setButtonsTouchable(false);
    stopAllActions();
    // Here the way left is the part not yet turned back: from 0 it takes the full second, from -90
    // half of it.
    const float seconds = swingOutSeconds * (1 - getRotation() / stowedAngle);
    runAction(realTime(sequence(easeSineIn(rotateTo(seconds, stowedAngle)), hide())));
}

void BirdMagazine::setButtonsTouchable(bool touchable) {
    // Switching touches on passes over the dead birds, whose buttons are disabled.
    for (int index = 0; index < std::ssize(avatars); ++index)
        getButton(index)->setTouchEnabled(touchable && getButton(index)->isEnabled());
}

void BirdMagazine::strikeOut(int index) {
    ShaderEffect::createBlack(avatars.at(index));
    avatars[index]->clearTracks();
    // Disabled before a successor is sought, so that findLivingBird cannot return the bird that
    // has just died.
    getButton(index)->setEnabled(false);
    // This also cancels the press of a finger that is on it already.
    getButton(index)->setTouchEnabled(false);
    // With no bird left the selection stays as it is, since findLivingBird would give -1.
    if (index == getCurrentTookanIndex() && hasLivingBird())
        magazineGroup->select(findLivingBird());
}

int BirdMagazine::findLivingBird() const {
    for (int index = 0; index < std::ssize(avatars); ++index)
        if (getButton(index)->isEnabled())
            return index;
    return -1;
}

int BirdMagazine::getCurrentTookanIndex() const {
    return magazineGroup->getSelectedIndex();
}

Widget* BirdMagazine::getButton(int index) const {
    return magazineGroup->getButton(index);
}

} // namespace torvane
