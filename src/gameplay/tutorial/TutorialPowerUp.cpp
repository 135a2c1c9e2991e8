// The lesson of the first level with power-ups: catch a magnet, read what all five do, and spend one.

#include "gameplay/tutorial/Tutorial.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "gameplay/hud/HUD.h"
#include "gameplay/hud/PowerUpSlots.h"
#include "objects/Motion.h"
#include "objects/SlowMotionAction.h"
#include "objects/Stage.h"
#include "player/pickups/PowerUp.h"
#include "player/pickups/PowerUpList.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"

namespace torvane {
namespace events {
// Sent by the OK button of the explanation, and leads on to pointAtMagnetButton.
constexpr Event<> startPowerupTutorial{"startPowerupTutorial"};
} // namespace events

namespace {

constexpr Vec2 aboveTheMagnet{0, 50};

// The list of power-ups on the panel.
constexpr float firstRowY = 30;
constexpr float rowSpacing = 80;

} // namespace

void Tutorial::showPowerupTutorial() {
    // Nothing is asked of the player for the two seconds before the magnet appears.
    request = {Request::watch};
    runAction(after(2, [this] { dropMagnet(); }));
}

void Tutorial::dropMagnet() {
    const Size screen = visibleSize();
    // The magnet lands on the other side from the flock, so the player has to fly to it. On a
    // screen 2000 wide, a flock at x = 1200 puts it at 500, and one at 800 puts it at 1500. A
    // flock exactly in the middle counts as on the right.
    const bool isFlockOnTheRight = stage::flockPosition().x >= screen.width / 2;
    const Vec2 spot{screen.width * (isFlockOnTheRight ? 0.25f : 0.75f), screen.height / 2};

    // The Ref keeps the magnet alive for the check below, which still reads isAcquired after the
    // pickup may have left its layer.
    const Ref<Magnet> magnet = stage::layer(stage::Layer::stuffOver)->addChild(Magnet::create(), "tutorialMagnet");
    magnet->scrollsWithLevel = false;
    magnet->setPosition(spot);

    Sprite* sign = addChild(Sprite::create(localizedPicture("grab_it"), spot + aboveTheMagnet));
    // The sign's lower right corner is what sits above the magnet, so the picture extends up and
    // to the left.
    sign->setAnchorPoint(1, 0);
    sign->runAction(beckon());
    sign->runAction(everyFrame([this, sign, magnet](float) {
        if (!magnet->isAcquired) {
            // The sign is a child of the tutorial and follows the magnet's place on the screen,
            // while the request gives its position within its own layer. Both are renewed every
            // frame in case the magnet moves.
            sign->setPosition(magnet->getWorldPosition() + aboveTheMagnet);
            request = {Request::flyTo, magnet->getPosition()};
            return;
        }
        // Stops the blinking, which would fight the fade, and this check too, so the explanation
        // opens once.
        sign->stopAllActions();
        sign->runAction(realTime(sequence(fadeOut(0.5f), removeSelf())));
        explainPowerUps();
    }));

    addChild(createPoofParticle())->setPosition(spot);
    playSound("pop");
}

void Tutorial::explainPowerUps() {
    // The button drops further here than in the bird lesson, as the panel also has to hold the
    // list of power-ups.
    MessageNode* panel = addExplanation("tutorial_powerup", events::startPowerupTutorial, 250);
    Label& message = *panel->messageLabel;
    message.setFontSize(ByLanguage<float>{50, 0.6f * message.getFontSize()}.current());
    message.setPositionY(message.getPositionY() + ByLanguage<float>{70, 60}.current());

    addPowerUpHelp(*panel, firstRowY, rowSpacing);
    listen(events::startPowerupTutorial, [this] { pointAtMagnetButton(); });
}

void Tutorial::pointAtMagnetButton() {
    request = {Request::watch};
    // The hand comes from above the upper right corner, half a screen height out of sight.
    addHand({visibleSize().width, 1.5f * visibleSize().height});
    hand->setRotation(120);
    const Widget& button = *hud->getPowerUpButton(slotOf(PowerUpCode::e_magnet));
    const Size size = button.getContentSize();
    // The shift to the left uses the height and the shift upwards the width: for a button 120 wide
    // and 100 high the hand aims 50 to the left of its position and 60 above.
    tapHandOnButton(button.getWorldPosition() + Vec2{-size.height / 2, size.width / 2}, 0);

    // Listened for only after the magnet has been caught and explained, so anything earlier does
    // not count. The handler does not ask which power-up it was.
    listen(events::powerUpAcquired, [this] {
        if (std::exchange(isPowerupAcquired, true))
            return;
        request = {};
        dispatch(events::dispatchEnemies);
        // This also drops a glide still under way, whose last step would otherwise set the request
        // back to a tap after the lesson is over.
        hand->stopAllActions();
        hand->runAction(sequence(fadeOut(0.5f), removeSelf()));
    });
}

// The result has no parent yet; the caller adds and places it. It removes itself when done, as
// dropMagnet keeps no pointer to it.
ParticleSystem* Tutorial::createPoofParticle() {
    return ParticleSystem::create("smoke_white.png", {.total = 100,
                                                      .duration = 0.02f,
                                                      .rate = 1000,
                                                      .life = 0.5f,
                                                      .angle = {0, 360},
                                                      .speed = {200, 50},
                                                      .positionVariance = {50, 50},
                                                      .startSize = {100, 10},
                                                      .endSize = {200, 50},
                                                      .startColor = opaqueWhite,
                                                      .endColor = {1, 1, 1, 0},
                                                      .startSpin = {0, 180},
                                                      .endSpin = {0, 180},
                                                      .space = ParticleSpace::relative,
                                                      .autoRemove = true});
}

} // namespace torvane
