/*
 * Animates a card and carries out the verdict on a try. When a flip ends, a first tile has no
 * verdict and waits; a second one fetches the first through the scene's endTry and makes both turn
 * back or stabilize. The event that reopens the buttons asks the tiles' state, so the flags must
 * be up to date before it is sent.
 */
#include "story/memory/MemoryTileNode.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "story/memory/MemoryEvents.h"
#include "story/memory/MemoryScene.h"
#include "ui_kit/CoinParticle.h"

#include <utility>

namespace torvane {
namespace {

constexpr std::string_view avatarName = "avatar";
constexpr float faceUpAngle = 180;
constexpr float secondsToEdge = 0.25f;

constexpr int sparks = 20;
constexpr ColorF sparkColor{1, 0.85f, 0, 1};
constexpr int flyingCoins = 20;

/// Half a turn about the horizontal axis. The avatar comes or goes while the card is seen edge on.
IntervalPtr flip(float toAngle, IntervalPtr onEdge, float secondsToSettle) {
    return sequence(easeSineIn(rotateTo(secondsToEdge, Vec3{toAngle / 2, 0, 0})), std::move(onEdge),
                    easeElasticOut(rotateTo(secondsToSettle, Vec3{toAngle, 0, 0})));
}

} // namespace

void MemoryTileNode::init(int pair, Node* avatar) {
    pairId = pair;
    setCascadeOpacityEnabled(true);
    addChild(Sprite::create(picture));

    // Upside down, so that it reads upright once the card has turned over.
    avatar->setRotation3D({faceUpAngle, 0, 0});
    avatar->setVisible(false);
    addChild(avatar, avatarName);
}

void MemoryTileNode::setRadioButtonEnabled(bool enabled) {
    // The cast is unchecked: the tile must already be a child of its button.
    static_cast<Widget*>(getParent())->setEnabled(enabled);
}

void MemoryTileNode::turn() {
    isTurned = true;
    setRadioButtonEnabled(false);
    runAction(
        sequence(flip(faceUpAngle, targeted(getChildByName(avatarName), show()), 0.5f), call([this] { endTurn(); })));
}

void MemoryTileNode::endTurn() {
    if (!shouldTurnBack && !shouldStabilize)
        return;
    // The turn-back flag is cleared because this tile may be chosen again. A matched tile stays
    // face up, so its flag can remain.
    const auto verdict = std::exchange(shouldTurnBack, false) ? &MemoryTileNode::turnBack : &MemoryTileNode::stabilize;
    for (MemoryTileNode* tile : {this, getGameScene()->endTry()})
        if (tile)
            (tile->*verdict)();
}

void MemoryTileNode::turnBack() {
    isTurned = false;
    isTurningBack = true;
    dispatch(events::enableAllMemoryButtons);
    runAction(sequence(flip(-faceUpAngle, targeted(getChildByName(avatarName), hide()), 0.25f),
                       call([this] { endTurnBack(); })));
}

void MemoryTileNode::endTurnBack() {
    isTurningBack = false;
    // This tile was not yet face down when turnBack sent the enabling event, so it opens its own
    // button. If a held button or a comparison forbids that now, the event sent when that is over
    // will do it.
    if (getGameScene()->mayTurn(*this))
        setRadioButtonEnabled(true);
    dispatch(events::emptySelectedMemoryButton);
}

void MemoryTileNode::stabilize() {
    isStabilized = true;
    playSound("memory_correct");
    addChild(CoinParticle::create(sparks, sparks, true, sparkColor, "circle.png"));
    setRadioButtonEnabled(false);
    // Both tiles of a pair come here, so 40 coins fly, while judgeTry has already paid the real
    // ones. The button's position is used because the tile's own is relative to the button.
    getGameScene()->addCoin(flyingCoins, getParent()->getPosition());
    dispatch(events::enableAllMemoryButtons);
    dispatch(events::updateResourceNode);
}

} // namespace torvane
