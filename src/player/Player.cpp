/*
 * Builds the flock for the level, steers it and ramps the game's time scale. init() hatches the
 * squad, of which the first bird flies and the others wait parked, then sets up layers, controls
 * and listeners. update() moves the whole node, either towards steerTarget or by a velocity
 * smoothed from steerDelta, and clamps the result last. Slowing and speeding time share one tagged
 * action on this node, so a new ramp replaces the old one.
 */
#include "player/Player.h"

#include "core/Events.h"
#include "core/Game.h"
#include "core/SpecialLevels.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "objects/Motion.h"
#include "objects/Stage.h"
#include "player/birds/GhatreTala.h"
#include "player/birds/GholChomagh.h"
#include "player/birds/NokBala.h"
#include "player/birds/Parsia.h"
#include "player/birds/SabzeGhaba.h"
#include "player/birds/SorkheSavar.h"

#include <algorithm>
#include <map>

namespace torvane {
namespace {

constexpr float startX = 512;
constexpr float screenMargin = 100;
constexpr Vec2 parkingSpot{10000, 10000};

constexpr float directFollowRate = 0.09f;
/// The share of the finger's move that enters the velocity in a frame.
constexpr float steeringResponse = 0.05f;
constexpr float whirlpoolReach = 50;
constexpr float whirlpoolPull = 0.3f;

constexpr float slowedTimeScale = 0.01f;
/// Time scale a real second: from full speed to slowed in half a second.
constexpr float rampRate = 1.98f;
constexpr int rampTag = 14;

template <class Bird>
Tookan* hatch() {
    return Bird::create();
}

Tookan* createTookan(std::string_view name) {
    static const std::map<std::string_view, Tookan* (*)()> birds{
        {"parsia", hatch<Parsia>},         {"gholChomagh", hatch<GholChomagh>}, {"sorkheSavar", hatch<SorkheSavar>},
        {"ghatreTala", hatch<GhatreTala>}, {"sabzeGhaba", hatch<SabzeGhaba>},   {"nokBala", hatch<NokBala>}};
    return birds.at(name)();
}

/// How many times as far as the finger the flock glides: 1 to 7.
float steeringGain() {
    // A setting of 0 gives 1, 50 gives 4 and 100 gives 7.
    return (game().currentSensivity / 100 - 0.5f) * 6 + 4;
}

} // namespace

void Player::init() {
    addChild(Node::create(), "playerUnder");
    initializeAllTookans();
    getFlyingTookan()->isFlying = true;
    particleLayer = addChild(Node::create(), particleLayerName);
    overLayer = addChild(Node::create(), overLayerName);

    setPosition(startX, visibleSize().height / 2);
    // The target starts at the flock's own place, or direct control would at once pull it
    // elsewhere.
    steerTarget = getPosition();

    const int level = game().currentLevel;
    isSlowMotionEnabled = level > birdSwitchLesson;
    canShoot = level != sniperLesson;

    initPowerUps();
    initTouches();
    if (level == birdSwitchLesson || level == sniperLesson || level == bossRushLevel)
        addLockListeners();
    addEventListenerTookanChanged();
    addEventListenerLevelComplete();
    if (game().currentZone == e_underSeaZone)
        addBubble();
    scheduleUpdate();
}

void Player::initializeAllTookans() {
    // The list holds pointers into the birds, so those of an earlier level must go before new ones
    // are added.
    game().tookanNormalizedHps.clear();
    const Vec2 origin = convertToWorldSpace({});
    for (const std::string& birdName : game().levelSquads.at(game().currentLevel)) {
        Tookan* bird = addChild(createTookan(birdName));
        bird->tookanNumber = static_cast<int>(tookans.size());
        bird->createBody(origin.x, origin.y);
        if (!tookans.empty()) {
            bird->setPosition(parkingSpot);
            bird->setVisible(false);
            bird->setInvulnerable(true);
        }
        tookans.push_back(bird);
        game().tookanNormalizedHps.push_back(&bird->normalizedHp);
    }
}

void Player::addBubble() {
    bubble = overLayer->addChild(Node::create(), "bubbleNode");
    Sprite* skin = bubble->addChild(Sprite::create("bubble.png"));
    skin->setOpacity(150);
    skin->setScale(1.05f, 0.95f);
    skin->runAction(
        forever(sequence(easeSineInOut(scaleTo(0.5f, 0.95f, 1.05f)), easeSineInOut(scaleTo(0.5f, 1.05f, 0.95f)))));
}

void Player::update(float dt) {
    if (!isLevelRunning || !canMove)
        return;

    // The slow-motion power-up halves the world's pace, but not the flock's.
    const float frames = dt * 60 / normalTimeScale;
    if (game().isDirectControl) {
        setPosition(mix(getPosition(), steerTarget, directFollowRate * frames));
    } else {
        glide(frames);
        if (game().currentLevel == seaBossLevel || game().currentLevel == bossRushLevel)
            followWhirlpool(frames);
    }
    // This comes after steering and whirlpool, so neither can carry the flock out. min(max())
    // stays defined even for a height under 200, where std::clamp would get its bounds reversed.
    setPosition(std::clamp(getPositionX(), screenMargin, stage::width - screenMargin),
                std::min(std::max(getPositionY(), screenMargin), visibleSize().height - screenMargin));
}

Vec2 Player::dragFor(Vec2 velocity) const {
    // Solves glide() backwards for the drag that yields this velocity in one update. From rest
    // with a gain of 4, a velocity of 10 needs 10 * 20 / 4 = 50, which glide() turns back into 50
    // * 4 * 0.05 = 10. The factor is 20, so mix() has to extrapolate.
    return mix(steerVelocity, velocity, 1 / steeringResponse) / steeringGain();
}

void Player::glide(float frames) {
    steerVelocity = mix(steerVelocity, steerDelta * steeringGain(), steeringResponse);
    // The drag is used up here. Without a new one the velocity shrinks by 5% per update, and the
    // flock coasts to a stop.
    steerDelta = {};
    setPosition(getPosition() + steerVelocity * frames);
}

void Player::followWhirlpool(float frames) {
    const Node* background = stage::background();
    const Node* whirlpool = background ? background->getChildByName("whirlpool") : nullptr;
    if (!whirlpool)
        return;
    logDebug("{:f}, {:f}", whirlpool->getPositionX(), whirlpool->getPositionY());
    const Vec2 toEye = whirlpool->getPosition() - getPosition();
    // From 50 pixels out the pull is a steady 15 pixels a frame. Nearer in it fades, to 6 at 20
    // pixels, so the flock settles into the eye.
    const float pull = std::min(toEye.length(), whirlpoolReach) * whirlpoolPull;
    setPosition(getPosition() + toEye.normalized() * (pull * frames));
}

void Player::slowTimeDown() {
    slowed = true;
    dispatch(events::sloMoActivated);
    setSlowMotionTo(slowedTimeScale);
}

void Player::speedTimeUp() {
    slowed = false;
    dispatch(events::sloMoDeactivated);
    setSlowMotionTo(normalTimeScale);
}

void Player::setSlowMotionTo(float target) {
    stopAllActionsByTag(rampTag);
    if (director().getTimeScale() == target)
        return;

    const auto approach = [this, target](float dt) {
        // dt is already scaled, so dividing by the frame's scale gives real time; otherwise the
        // climb back from 0.01 would crawl. A real sixtieth of a second moves the scale by 0.033.
        const float reach = rampRate * dt / director().getFrameTimeScale();
        const float scale = director().getTimeScale();
        // The target is clamped to what this frame can reach, so the last step lands on it exactly
        // and the equality test below holds.
        director().setTimeScale(std::clamp(target, scale - reach, scale + reach));
        if (director().getTimeScale() == target)
            stopAllActionsByTag(rampTag);
    };
    runAction(everyFrame(approach), rampTag);
}

} // namespace torvane
