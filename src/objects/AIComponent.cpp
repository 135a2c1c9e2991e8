/*
 * Sets up an enemy's movement from its entry, keeps its picture turned the right way, and watches
 * its position through timers. `init` starts the pattern first and the facing second; both run as
 * actions on the owner that share `movementTag`. One timer removes the owner or its whole group
 * outside the play area, another opens and closes the shooting window. `onRemove` ends the timers
 * and tagged actions, because their callbacks hold a plain `this`, and then takes the owner out of
 * its group.
 */
#include "objects/AIComponent.h"

#include "engine/files/Value.h"
#include "engine/scene/Director.h"
#include "objects/QueueManager.h"
#include "objects/Stage.h"
#include "objects/SwarmManager.h"

namespace torvane {
namespace {

constexpr const char* playAreaKey = "removeTimePosition";
constexpr float playAreaInterval = 5;
constexpr float removalDelay = 10;

constexpr const char* shootingKey = "shootingCallBack";
constexpr float shootingInterval = 0.1f;

constexpr int checkRepeats = 1000;
constexpr float turnOverDuration = 0.2f;

} // namespace

void AIComponent::init(GameObject* owner, std::string_view name) {
    bind(owner, name);
    // Needed before `startPattern`, because the patterns convert their heights with it.
    heightRatio = visibleSize().height / stage::designHeight;
    // The pattern must come before the facing: its `start` stops an action with `movementTag`, and
    // would hit the facing action if that were already running.
    startPattern(owner->entry(name));
    startFacing(owner->entry(name));
    // The key belongs to the owner's timers, so a further component on the same owner leaves a
    // running check in place.
    if (!owner->timers().isScheduled(playAreaKey))
        owner->timers().schedule(
            playAreaKey, [this] { checkPlayArea(); }, playAreaInterval, checkRepeats, removalDelay);
}

void AIComponent::onRemove() {
    object().timers().unschedule(playAreaKey);
    stopShootingCallBack();
    // A new action that captures `this` needs one of these tags, or it would go on calling a
    // removed component. The tween in `turnOver` captures just the node and can do without.
    for (const int tag : {movementTag, lifeTimeTag, queueTag, swarmTag})
        object().stopAllActionsByTag(tag);
    // The mark is a child of the owner's parent, so it would stay in the scene after the owner has
    // gone.
    if (exitMark)
        exitMark->removeFromParent();

    // The type decides, not the manager: an owner that merely called `bindToQueue` does not go
    // through `leaveQueue`.
    if (movementType == MovementType::swarmHoming)
        swarmManager->removeMember(getOwner());
    else if (movementType == MovementType::queueHoming)
        leaveQueue();
}

void AIComponent::checkPlayArea() {
    const Vec2 position = object().getPosition();
    if (position.x >= removalMinX && position.x <= removalMaxX && position.y >= removalMinY &&
        position.y <= removalMaxY)
        return;

    // As in any timer, what is removed here, this component included, is freed only afterwards.
    if (queueManager) {
        // One part outside is enough to end the whole snake.
        queueManager->unregisterAllParts();
    } else if (swarmManager) {
        // Loops over a copy, because removing a member runs its `onRemove`, which calls
        // `removeMember` on this same manager.
        for (Node* member : std::vector(swarmManager->members))
            if (member)
                member->removeFromParent();
    } else {
        object().removeFromParent();
    }
}

void AIComponent::initShootingCallBack(std::function<void(bool)> callback) {
    const Value& entry = object().entry(getName());
    const float startX = entry["startShootingX"].asFloat();
    const float endX = entry["endShootingX"].asFloat();
    if (object().timers().isScheduled(shootingKey))
        return;

    // The start must be the larger x, as for a flight to the left. With a start of 1000 and an end
    // of 200, x = 999 reports true and x = 199 reports false; exactly 1000 or 200 changes nothing.
    const auto check = [this, startX, endX, callback = std::move(callback)] {
        const float x = object().getPositionX();
        if (!isShooting && x > endX && x < startX) {
            isShooting = true;
            callback(true);
        } else if (isShooting && (x > startX || x < endX)) {
            isShooting = false;
            stopShootingCallBack();
            callback(false);
        }
    };
    object().timers().schedule(shootingKey, check, shootingInterval, checkRepeats);
}

void AIComponent::stopShootingCallBack() {
    object().timers().unschedule(shootingKey);
}

void AIComponent::startFacing(const Value& entry) {
    const bool isFixedAngle = entry["isFixedAngle"].asInt() != 0;
    const bool isFliping = entry["isFliping"].asInt() != 0;
    // A positive cosine means a course to the right. The sign of the vertical scale is flipped and
    // its size kept.
    if (std::cos(object().angle) > 0) {
        facing = 1;
        object().setScaleY(-object().getScaleY());
    }

    if (!isFixedAngle)
        makeTangentToPath();
    if (isFliping && isFixedAngle)
        makeFaceDirection();
    else if (isFliping)
        makeHeadUp();
}

void AIComponent::makeTangentToPath() {
    run(everyFrame([this](float) {
        const Vec2 displacement = object().getDisplacement();
        // Without a displacement there is no direction to take, so an owner at rest keeps its last
        // rotation.
        if (displacement != Vec2{})
            object().setRotation(mirrorHeading(toDegrees(displacement.angle())));
    }));
}

void AIComponent::makeHeadUp() {
    run(everyFrame([this](float) {
        if (object().getDisplacement().x * static_cast<float>(facing) < 0)
            turnOver(-facing, true);
    }));
}

void AIComponent::makeFaceDirection() {
    // `facing` is relative to the start here. An owner that starts to the right has 1 * 1, so its
    // first step right sets `facing` to -1 and leaves scaleX at 1; a later step left sets it to 1
    // and scaleX to -1.
    run(everyFrame([this, initialFacing = facing](float) {
        if (object().getDisplacement().x * static_cast<float>(initialFacing * facing) > 0)
            turnOver(-facing, false);
    }));
}

void AIComponent::turnOver(int direction, bool vertically) {
    // Set at once and not after the tween, so that the checks in the next frames do not start the
    // same turn again.
    facing = direction;
    Node* node = getOwner();
    const float from = vertically ? node->getScaleY() : node->getScaleX();
    const auto setScale = vertically ? &Node::setScaleY : &Node::setScaleX;
    // Facing -1 ends at scale 1, and facing 1 at scale -1.
    node->runAction(tween(turnOverDuration, from, static_cast<float>(-direction),
                          [node, setScale](float scale) { (node->*setScale)(scale); }));
}

void AIComponent::start(const ActionPtr& action) {
    object().stopActionByTag(movementTag);
    run(action);
}

void AIComponent::run(const ActionPtr& action) {
    object().runAction(action, movementTag);
}

} // namespace torvane
